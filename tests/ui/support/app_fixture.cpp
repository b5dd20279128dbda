/*
 * Brings up the program for one test, with its settings, defaults and data folder pointed into the
 * fixture's temporary directory. The seams are scripted before the window is built, so a message
 * box raised during start-up is already answered. The free helpers write a data file, read one
 * back and fetch a native title.
 */
#include "support/app_fixture.h"

#include <QAction>
#include <QFile>
#include <QWindow>
#include <QtTest>

#include "core/document/data_file_writer.h"
#include "core/document/defaults.h"
#include "core/document/new_document.h"
#include "core/model/channel_summaries.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/document_commands.h"
#include "ui/app/main_window.h"

namespace zq4::test {

AppFixture::AppFixture(DefaultsFlags flags) {
  InstallSeamScript();
  ResetApp();
  ProgramState& st = App();
  st.settings.path = SettingsPath();
  st.settings.flags = flags;
  st.settings.templateFile = "/nowhere/radio.tpl";
  st.defaultsPath = Path("zq4.def").toStdString();
  st.doc.dataDir = dir().toStdString();
  window_ = std::make_unique<MainWindow>(App());
  window_->show();
  auto fresh = std::make_unique<RadioDataFile>();
  InitNewDocument(*fresh);
  FillDefaults(st.defaultsPath, fresh->Image(), st.defaults);
  NewDocument(App());
}

AppFixture::~AppFixture() {
  // Destroys the window while the temporary folder still exists, since `dir_` goes only after this
  // body.
  window_.reset();
}

std::string AppFixture::SettingsPath() const {
  return Path("Orvik.ini").toStdString();
}

void AppFixture::Trigger(int id) {
  QAction* a = window_->CommandAction(id);
  // A failed check returns from Trigger() alone: the calling test records the failure but runs on.
  QVERIFY2(a, qPrintable(QString("no menu item %1").arg(id)));
  a->trigger();
}

void WriteDataFile(const QString& path, void (*edit)(RadioDataFile&)) {
  auto f = std::make_unique<RadioDataFile>();
  InitNewDocument(*f);
  if (edit)
    edit(*f);
  // Comes after `edit`, so the summaries in the file match the edited channels.
  RebuildChannelSummaries(*f);
  QVERIFY(WriteRadioDataFile(*f, path.toStdString()).ok);
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // An unreadable file gives the same empty array as an empty one.
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

QString ShownTitle(QWidget* window) {
  window->winId();  // the native window, which gets the title as shown
  return window->windowHandle()->title();
}

}  // namespace zq4::test
