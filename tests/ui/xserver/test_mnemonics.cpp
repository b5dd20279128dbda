// Every window's labels and buttons have a mnemonic of their own, Alt+letter reaches them on a
// shown window, and F1 opens the help topic of the window the user is in.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/document/defaults.h"
#include "core/exchange/import_run.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/editor_session.h"
#include "support/mnemonic_check.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/defaults_dialog.h"
#include "ui/app/help.h"
#include "ui/app/help_key.h"
#include "ui/app/help_window.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_commands.h"
#include "ui/editors/channels/channel_editor_dialog.h"
#include "ui/editors/channels/groups_dialog.h"
#include "ui/editors/channels/memory_list_dialog.h"
#include "ui/editors/settings/autodial_dialog.h"
#include "ui/editors/settings/prox_dialog.h"
#include "ui/editors/settings/setting_dialog.h"
#include "ui/editors/settings/wx_names_dialog.h"
#include "ui/exchange/import_dialog.h"
#include "ui/exchange/import_list_dialog.h"
#include "ui/link/send_dialog.h"
#include "xserver/real_input.h"

using namespace zq4;

namespace {

// The problems of the next modal dialog, which is then closed with Escape.
QStringList ProblemsOf(std::function<void()> open) {
  // The action is registered before open() runs, because open() blocks in the dialog's modal loop
  // until the action closes it. Title and problems are copied out while the dialog still exists.
  QStringList problems;
  QString title;
  test::OnDialog([&](QWidget* d) {
    QVERIFY(test::Activate(d));
    title = d->windowTitle();
    problems = test::MnemonicProblems(d);
    test::Key(d, Qt::Key_Escape);
    // Escape may leave the dialog open, for instance behind a question; without this reject() the
    // modal loop would go on and open() would not return.
    if (d->isVisible())
      static_cast<QDialog*>(d)->reject();
  });
  open();
  // An action still pending means that no dialog came up. The title is then still empty, so the
  // entry reads ": the dialog did not open".
  if (!test::ModalActionsDone())
    problems << QStringLiteral("the dialog did not open");
  for (QString& p : problems) p = title + ": " + p;
  return problems;
}

// Writes a header row and one data row. The QFile closes itself on return, so the text is on disk
// before the caller opens the path; the file lives only as long as `dir`.
QString ImportSample(const QTemporaryDir& dir) {
  const QString path = dir.filePath("list.csv");
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write("RX Frequency,Name,Comment\n146.52,CALL,Main\n");
  return path;
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a matching _data slot exists.
// Dialog tests register their action first, then open the dialog, and check the results after it
// has closed.
class TestMnemonics : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
    AddDisplayFont();
  }
  // Qt Test calls this before each test function and again before each data row.
  void init() { test::InstallSeamScript(); }

  // Each name must match a branch of the test below: an unmatched one would leave `open` empty,
  // and calling an empty std::function throws.
  void everyWindowHasItsOwnMnemonics_data() {
    QTest::addColumn<QString>("which");
    for (const char* w :
         {"Defaults", "Import", "Import Data", "Send done", "Settings", "PROX", "Autodial",
          "WX Names", "Memory list", "Channel editor", "VFO editor", "Groups", "Merge"})
      QTest::newRow(w) << QString::fromLatin1(w);
  }
  void everyWindowHasItsOwnMnemonics() {
    QFETCH(QString, which);
    test::AppFixture app;
    test::EditorFixture editors;
    QTemporaryDir dir;
    ImportOptions options;
    ImportFile file;
    FieldMap map;
    // The lambdas capture the locals above by reference, so `open` may only be called within this
    // function. Choosing a branch builds nothing yet; the dialog is created when ProblemsOf calls
    // `open`.
    std::function<void()> open;
    if (which == "Defaults")
      open = [&] { DefaultsDialog(App().settings, app.window()).Run(); };
    else if (which == "Import")
      open = [&] { ImportDialog(app.window(), App().settings, options).Run(); };
    else if (which == "Import Data")
      open = [&] {
        // A failing QVERIFY here leaves only the lambda: the list dialog is then never shown, and
        // ProblemsOf also reports that it did not open.
        options.path = ImportSample(dir).toStdString();
        options.title = "list.csv";
        options.headers = true;
        QVERIFY(OpenImportFile(options, file).ok);
        ImportListDialog(app.window(), file, options).Run(map);
      };
    else if (which == "Send done")
      open = [&] { SendDoneDialog(app.window()).exec(); };
    else if (which == "Settings")
      open = [&] { SettingDialog(app.window(), editors.session).Run(); };
    else if (which == "PROX")
      open = [&] { ProxDialog(app.window(), editors.session).Run(); };
    else if (which == "Autodial")
      open = [&] { AutodialDialog(app.window(), editors.session).Run(); };
    else if (which == "WX Names")
      open = [&] { WxNamesDialog(app.window(), editors.session).Run(); };
    else if (which == "Memory list")
      open = [&] { RunCommand(Id(Command::MemoryView), app.window()); };
    else if (which == "Channel editor")
      open = [&] {
        // The editor is built directly here instead of through RunCommand, so the working copy is
        // first set from the document by hand.
        App().workingCopy = App().document;
        ChannelEditorDialog(app.window(), App(), App(), 1, nullptr).Run();
      };
    else if (which == "VFO editor")
      open = [&] {
        // The same dialog class as for "Channel editor", given -6 in place of channel 1.
        App().workingCopy = App().document;
        ChannelEditorDialog(app.window(), App(), App(), -6, nullptr).Run();
      };
    else if (which == "Merge")
      open = [&] {
        // The file is written and queued as the scripted file choice before the command runs, so
        // the dialog that ProblemsOf handles is the merge one and not a file chooser.
        const QString other = dir.filePath("other.rdf");
        test::WriteDataFile(other);
        test::ScriptFiles({other});
        RunCommand(Id(Command::Merge), app.window());
      };
    else if (which == "Groups")
      open = [&] { RunCommand(Id(Command::MemoryGroup), app.window()); };
    const QStringList problems = ProblemsOf(open);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // The main window: its view's labels and buttons next to the menu bar's letters.
  void theMainWindowHasItsOwnMnemonics() {
    test::AppFixture app;
    QVERIFY(test::Activate(app.window()));
    QString menuLetters;
    // Takes the letter after the first '&' of each menu title: "&File" has it at 0 and gives 'F'.
    // A title without '&' gives -1 and is skipped.
    for (QAction* a : app.window()->menuBar()->actions()) {
      const int at = a->text().indexOf('&');
      if (at >= 0)
        menuLetters += a->text().at(at + 1).toUpper();
    }
    // Guards the check below: with no letters collected, a clash between the view and the menu bar
    // would go unnoticed.
    QVERIFY(menuLetters.contains('F') && menuLetters.contains('H'));
    const QStringList problems = test::MnemonicProblems(app.window(), menuLetters);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    // Alt+letter on the shown window: "Dial fast 8" is ticked by Alt+8, and the description
    // takes the focus with Alt+D.
    auto* dialFast = test::Named<QCheckBox>(app.window(), "dialFast");
    QVERIFY(dialFast);
    // The test looks for a change from this state, so it holds whether the box starts ticked or
    // not.
    const bool was = dialFast->isChecked();
    test::AltKey(app.window(), Qt::Key_8);
    QTRY_COMPARE_WITH_TIMEOUT(dialFast->isChecked(), !was, 20000);  // a mnemonic clicks animated
    test::AltKey(app.window(), Qt::Key_D);
    QCOMPARE(test::Focused(), test::Named<QLineEdit>(app.window(), "description"));
  }

  // In the Defaults dialog, Alt+N and Alt+D each reach their own box.
  void defaultsDialogLettersReachTheirBoxes() {
    test::AppFixture app;
    QCheckBox *newFile = nullptr, *dontAsk = nullptr;
    // A failed check inside the action returns only from the lambda, so these flags tell the code
    // after Run() how far it got.
    bool newTicked = false, dontAskTicked = false;
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      // The boxes are found by their text including the '&', and case matters: if the mark moves
      // to another letter, the pointer stays null and the check after the loop fails.
      for (QCheckBox* c : d->findChildren<QCheckBox*>()) {
        if (c->text().contains("&new"))
          newFile = c;
        if (c->text().contains("&Don't"))
          dontAsk = c;
      }
      QVERIFY(newFile && dontAsk);
      const bool newBefore = newFile->isChecked(), dontBefore = dontAsk->isChecked();
      test::AltKey(d, Qt::Key_N);  // a mnemonic clicks animated, after a moment
      QTRY_VERIFY_WITH_TIMEOUT(newFile->isChecked() != newBefore, 20000);
      newTicked = true;
      // Alt+N must leave the other box alone; Alt+D is then compared with the state from before
      // both keys.
      QCOMPARE(dontAsk->isChecked(), dontBefore);
      test::AltKey(d, Qt::Key_D);
      QTRY_VERIFY_WITH_TIMEOUT(dontAsk->isChecked() != dontBefore, 20000);
      dontAskTicked = true;
      static_cast<QDialog*>(d)->reject();
    });
    DefaultsDialog(App().settings, app.window()).Run();
    QVERIFY(test::ModalActionsDone());
    QVERIFY(newTicked);
    QVERIFY(dontAskTicked);
  }

  // F1 opens the topic of the active dialog (its Help button), or the contents over the main
  // window.
  void f1OpensTheTopicOfTheActiveWindow_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("topic");
    QTest::newRow("Defaults") << "Defaults" << kHelpDefaults;
    QTest::newRow("Import") << "Import" << kHelpImport;
    QTest::newRow("Channel table") << "Channel table" << kHelpChannelTable;
  }
  void f1OpensTheTopicOfTheActiveWindow() {
    QFETCH(QString, which);
    QFETCH(int, topic);
    SetHelpFolder(QStringLiteral(ZQ4M_BIN_DIR "/help"));
    test::AppFixture app;
    InstallHelpKey();
    // Gives the bare file name of the page on show, without its folder. With no help window it
    // gives an empty string.
    auto shown = [] {
      auto* viewer = static_cast<HelpWindowImpl*>(HelpWindow());
      return viewer ? QFileInfo(viewer->browser()->source().toLocalFile()).fileName() : QString();
    };
    // Kept from inside the action, because the second F1 below moves the viewer on to the contents
    // page.
    QString inDialog;
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      test::Key(d, Qt::Key_F1);
      inDialog = shown();
      // Help must open beside the dialog without closing it. The help window may have become the
      // active one, so the dialog is activated again before it is closed.
      QVERIFY(d->isVisible());
      QVERIFY(test::Activate(d));
      static_cast<QDialog*>(d)->reject();
    });
    ImportOptions options;
    if (which == "Defaults")
      DefaultsDialog(App().settings, app.window()).Run();
    else if (which == "Import")
      ImportDialog(app.window(), App().settings, options).Run();
    else
      RunCommand(kChannelTableCommand, app.window());
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(inDialog, HelpTopicFile(topic));
    // F1 goes by the active window, so the main window has to be active before the key is sent.
    QVERIFY(test::Activate(app.window()));
    test::Key(app.window(), Qt::Key_F1);
    QCOMPARE(shown(), QString::fromLatin1(kHelpContentsPage));
    // Comes last, since shown() reads the page from the help window.
    QuitHelp();
  }
};

QTEST_MAIN(TestMnemonics)
#include "test_mnemonics.moc"
