// The program's own start and end with its resources: the bundle and the display font come with
// the main window and go with it, the Help menu opens the help, and closing the program closes it.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/help.h"
#include "ui/app/help_window.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "ui/app/startup.h"

using namespace zq4;

namespace {
QString ShownFile() {
  auto* v = static_cast<HelpWindowImpl*>(HelpWindow());
  return v ? QFileInfo(v->browser()->source().toLocalFile()).fileName() : QString();
}
}  // namespace

class TestResourcesAtStartup : public QObject {
  Q_OBJECT

  QTemporaryDir config_;

 private slots:
  void init() {
    test::InstallSeamScript();
    qputenv("ZQ4M_CONFIG_DIR", config_.path().toUtf8());
    QFile ini(config_.filePath(QStringLiteral("Orvik.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // No Defaults dialog on New, no template reminder.
    ini.write("[ZQ-4M Programmer]\nTemplateFile=/none.tpl\nUseDontAskDefaults=1\nDataDir=" +
              config_.path().toUtf8() + "\n");
    ini.close();
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    SetHelpFolder(QStringLiteral(ZQ4M_BIN_DIR "/help"));
  }

  void cleanup() {
    if (TheMainWindow() != nullptr)
      StopProgram();
    QuitHelp();
  }

  void resourcesLiveAsLongAsTheMainWindow() {
    QCOMPARE(StartProgram({}), std::optional<int>());
    QVERIFY(TheMainWindow() != nullptr);
    QVERIFY(ResourceBundleLoaded());
    QVERIFY(DisplayFontAdded());
    QCOMPARE(QFontInfo(RadioDisplayFont()).family(), QStringLiteral("ZQ4"));
    QVERIFY(!ChannelPicture(0).isNull());
    // The windows carry the program's icon, in the icon theme's sizes.
    QCOMPARE(TheMainWindow()->windowIcon().availableSizes().size(), 8);
    QVERIFY(!TheMainWindow()->windowIcon().pixmap(QSize(32, 32)).isNull());

    // Search for Help on... opens the index with an empty search field beside the contents.
    TheMainWindow()->CommandAction(Id(Command::HelpSearch))->trigger();
    auto* viewer = static_cast<HelpWindowImpl*>(HelpWindow());
    QVERIFY(viewer != nullptr && viewer->isVisible());
    QCOMPARE(ShownFile(), QStringLiteral("contents.html"));
    QVERIFY(viewer->searchField()->isVisible());
    QVERIFY(viewer->searchField()->text().isEmpty());
    struct Case {
      int id;
      QString page;
    };
    for (const Case& c : {Case{Id(Command::HelpOnHelp), QStringLiteral("using_help.html")},
                          Case{Id(Command::HelpContents), QStringLiteral("contents.html")}}) {
      QAction* action = TheMainWindow()->CommandAction(c.id);
      QVERIFY(action != nullptr);
      action->trigger();
      QCOMPARE(HelpWindow(), viewer);  // the one window, on the page asked
      QCOMPARE(ShownFile(), c.page);
    }

    QVERIFY(TheMainWindow()->close());
    QVERIFY(HelpWindow() == nullptr);  // closing the program closes its help
    StopProgram();
    QVERIFY(!DisplayFontAdded());
    QVERIFY(!ResourceBundleLoaded());
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(test::Messages().empty());
  }

  void withoutTheBundleNothingElseStarts() {
    QTemporaryDir empty;
    SetResourceFolder(empty.path());
    QCOMPARE(StartProgram({}), std::optional<int>(0));
    QCOMPARE(test::Messages(), std::vector<Message>{ResourceBundleMissingMessage()});
    QVERIFY(TheMainWindow() == nullptr);
    QVERIFY(!DisplayFontAdded());
    QVERIFY(HelpWindow() == nullptr);
  }
};

QTEST_MAIN(TestResourcesAtStartup)
#include "test_resources_at_startup.moc"
