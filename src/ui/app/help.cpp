#include "ui/app/help.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "ui/app/help_window.h"
#include "ui/app/resources.h"

namespace zq4 {

namespace {
struct Topic {
  int context;
  const char* file;
};

// One page per context number; the pages lie in the help folder.
constexpr Topic kTopics[] = {
    {kHelpReceive, "receive.html"},
    {kHelpSend, "send.html"},
    {kHelpSendDone, "send_done.html"},
    {kHelpMemoryList, "memory_list.html"},
    {kHelpChannelTable, "channel_table.html"},
    {kHelpChannelEditor, "channel_editor.html"},
    {kHelpAutodial, "autodial.html"},
    {kHelpCreateTemplate, "create_template.html"},
    {kHelpMerge, "merge.html"},
    {kHelpBandSlot, "vfo_home.html"},
    {kHelpProx, "prox.html"},
    {kHelpGroups, "groups.html"},
    {kHelpSettings, "settings.html"},
    {kHelpDefaults, "defaults.html"},
    {kHelpWxNames, "wx_names.html"},
    {kHelpIconSelect, "icon_select.html"},
    {kHelpImport, "import.html"},
    {kHelpImportMapping, "import_mapping.html"},
    {kHelpImportSelection, "import_selection.html"},
    {kHelpCableTest, "troubleshooting.html"},
};

QString& FolderOverride() {
  static QString folder;
  return folder;
}

QPointer<HelpWindowImpl>& Viewer() {
  static QPointer<HelpWindowImpl> viewer;
  return viewer;
}

// While a modal dialog is up, every other window is blocked; the viewer then becomes a window of
// that dialog so it can be read and scrolled. When the dialog hides, the viewer leaves it at once
// (a dialog on the stack is destroyed right after) and moves on to the modal dialog still up
// under it, if any, or stays a window of its own.
void MoveViewer(HelpWindowImpl* v, QWidget* host);

class ModalHost : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && Viewer() && Viewer()->parentWidget() == watched) {
      watched->removeEventFilter(this);
      MoveViewer(Viewer(), nullptr);
      QTimer::singleShot(0, Viewer(), [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (Viewer() && modal != nullptr && modal != Viewer()->parentWidget())
          MoveViewer(Viewer(), modal);
      });
    }
    return false;
  }
};

ModalHost& Host() {
  static ModalHost* host = new ModalHost(qApp);
  return *host;
}

void MoveViewer(HelpWindowImpl* v, QWidget* host) {
  const QRect geometry = v->geometry();
  const bool visible = v->isVisible();
  v->setParent(host, Qt::Window);
  v->setGeometry(geometry);
  if (host != nullptr)
    host->installEventFilter(&Host());
  if (visible)
    v->show();
}

HelpWindowImpl* ShowViewer(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr && owner != nullptr && owner->window()->isModal())
    modal = owner->window();
  HelpWindowImpl* v = Viewer();
  if (v == nullptr) {
    // Closed by the user it only hides, and the next request shows it again; QuitHelp ends it.
    v = new HelpWindowImpl(nullptr);
    Viewer() = v;
  }
  if (modal != nullptr && v->parentWidget() != modal)
    MoveViewer(v, modal);
  v->show();
  v->raise();
  v->activateWindow();
  return v;
}
}  // namespace

QString HelpTopicFile(int context) {
  for (const Topic& t : kTopics) {
    if (t.context == context)
      return QString::fromLatin1(t.file);
  }
  return {};
}

QList<int> HelpContexts() {
  QList<int> out;
  for (const Topic& t : kTopics) out << t.context;
  std::sort(out.begin(), out.end());
  return out;
}

void SetHelpFolder(const QString& folder) {
  FolderOverride() = folder;
}

QString HelpFolder() {
  if (!FolderOverride().isEmpty())
    return FolderOverride();
  return QDir(ResourceFolder()).filePath(QStringLiteral("help"));
}

QWidget* HelpWindow() {
  return Viewer();
}

void OpenHelpContext(QWidget* owner, int context) {
  HelpWindowImpl* v = ShowViewer(owner);
  const QString file = HelpTopicFile(context);
  if (file.isEmpty())
    v->showMissingTopic(context);
  else
    v->showPage(file);
}

void OpenHelpContents() {
  ShowViewer(nullptr)->showPage(QString::fromLatin1(kHelpContentsPage));
}

void OpenHelpSearch() {
  HelpWindowImpl* v = ShowViewer(nullptr);
  if (v->browser()->source().isEmpty())
    v->showPage(QString::fromLatin1(kHelpContentsPage));
  v->showIndex(QString());
}

void OpenHelpOnHelp() {
  ShowViewer(nullptr)->showPage(QString::fromLatin1(kHelpOnHelpPage));
}

void QuitHelp() {
  if (HelpWindowImpl* v = Viewer()) {
    Viewer() = nullptr;
    v->close();
    delete v;
  }
}

}  // namespace zq4
