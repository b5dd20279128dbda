// Start-up and the main window: the first run, a second start, the command-line file, the missing
// picture bundle, the menu, the Defaults dialog and the About box.
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/document/profile.h"
#include "core/document/settings.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/about_dialog.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/defaults_dialog.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "ui/app/startup.h"
#include "version_info.h"

using namespace zq4;

namespace {

// Expected when the settings name no template. Messages are compared whole, so the line breaks,
// title, icon and buttons count as well as the words.
const Message kTemplateReminder{
    "One of the first things you should do\nis create a template file.\nSelect Help|Contents "
    "for instructions.",
    kProgramTitle, Icon::None, Buttons::Ok};

// A settings folder of its own for one start.
struct ConfigDir {
  // Deleted with the struct, so the ConfigDir must stay in scope until the program has stopped.
  QTemporaryDir dir;
  // Must run before StartProgram. The variable belongs to the whole process, and a program started
  // through QProcess inherits it, so a second start finds the same settings.
  ConfigDir() { qputenv("ZQ4M_CONFIG_DIR", dir.path().toUtf8()); }
  QString Ini() const { return dir.filePath("Orvik.ini"); }
  // The file is closed when f goes out of scope, so the text is on disk before the caller starts
  // the program.
  void Write(const QByteArray& text) const {
    QFile f(Ini());
    if (f.open(QIODevice::WriteOnly))
      f.write(text);
  }
};

// Settings for a start that shows no dialog and no message: the flag keeps New from asking, and a
// TemplateFile entry, even one naming no real file, keeps the template reminder away.
QByteArray QuietSettings(const QString& dataDir) {
  return "[ZQ-4M Programmer]\nDataDir=" + dataDir.toUtf8() +
         "\nTemplateFile=/none.tpl\nUseDontAskDefaults=1\n";
}

// Gives one line per entry: "-" for a separator, the text and " >" for a submenu, otherwise the
// text and the command number, as in "&New 100". It does not go into submenus; the caller passes
// those in separately.
QStringList MenuLines(QMenu* menu) {
  QStringList lines;
  for (QAction* a : menu->actions())
    lines << (a->isSeparator() ? QString("-")
              : a->menu()      ? a->text() + " >"
                               : a->text() + " " + a->data().toString());
  return lines;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    test::InstallSeamScript();
    ResetApp();
    // The resource folder outlives a test, and the picture bundle test points it at an empty
    // folder, so it is set anew each time.
    SetResourceFolder(QString());
  }

  void firstRunShowsTheDefaultsDialogThenTheTemplateReminder() {
    ConfigDir config;
    // Starts at a value the test cannot expect, so an action that never ran is not taken for a
    // count of 0.
    std::size_t messagesWhenDialogShown = 99;
    QString dialogName;
    test::WhenModalShown([&](QWidget* w) {
      dialogName = w->objectName();
      // Counted while the dialog is still open: 0 here and one message afterwards proves that the
      // reminder comes second.
      messagesWhenDialogShown = test::Messages().size();
      test::Click(w, "cancelButton");
    });
    // An empty optional means the program is up and goes on running; a value is the exit code of a
    // start that ended.
    QCOMPARE(StartProgram({}), std::optional<int>());
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(dialogName, QString("defaultsDialog"));
    QCOMPARE(messagesWhenDialogShown, size_t(0));
    QCOMPARE(test::Messages(), std::vector<Message>{kTemplateReminder});
    QCOMPARE(test::ShownTitle(TheMainWindow()), QString("ZQ-4M Programmer - NONAME.RDF"));
    // The start itself must have written the data folder to the settings file, since the test
    // wrote none.
    auto dataDir = ReadProfileString(config.Ini().toStdString(), kProgramTitle, "DataDir");
    QVERIFY(dataDir && !dataDir->empty());
    QCOMPARE(App().doc.dataDir, *dataDir);
    QCOMPARE(App().settings.com, 0);
    StopProgram();
    // StopProgram must take the main window away, or the next start in this process would find the
    // old one.
    QVERIFY(!TheMainWindow());
  }

  void aSettingsFileAboveOneMebibyteIsNotReadAndSaysSoOnce() {
    ConfigDir config;
    QTemporaryDir data;
    // The settings at the front are good ones, and the filler belongs to one line that opens with
    // a semicolon. If the file were read, its data folder would apply and no dialog would come up,
    // so its size is what this test turns on.
    QByteArray text = QuietSettings(data.path()) + ";";
    // Two mebibytes of filler put the file well over the limit of one.
    text.append(QByteArray(2 * 1024 * 1024, 'x'));
    config.Write(text);
    // The defaults hold: the flags are off, so New asks with the Defaults dialog.
    int dialogs = 0;
    test::WhenModalShown([&](QWidget* w) {
      ++dialogs;
      test::Click(w, "cancelButton");
    });
    QCOMPARE(StartProgram({}), std::optional<int>());
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(dialogs, 1);
    // The message shows the path with the system's own separators, so the expected text is
    // converted too.
    const std::string ini = QDir::toNativeSeparators(config.Ini()).toStdString();
    // The order counts: the settings are read, and complained about, before the reminder is due.
    QCOMPARE(test::Messages(),
             (std::vector<Message>{SettingsTooLargeMessage(ini), kTemplateReminder}));
    QVERIFY(App().doc.dataDir != data.path().toStdString());
    QCOMPARE(QFileInfo(config.Ini()).size(), qint64(text.size()));  // left as it was
    StopProgram();
  }

  // The first start's data folder is one that exists: the documents folder, or the home folder
  // on a machine that has none.
  void firstRunDataFolderExists_data() {
    // The column says whether the home folder used for the run has a documents folder in it.
    QTest::addColumn<bool>("withDocuments");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
  }
  void firstRunDataFolderExists() {
    QFETCH(bool, withDocuments);
    ConfigDir config;
#ifdef _WIN32
    // The documents and home folders are the user profile's, not $HOME's: the test can neither
    // make nor take away its own.
    if (!withDocuments)
      QSKIP("On Windows the documents folder is the user profile's own");
    const QString expected = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!QFileInfo(expected).isDir())
      QSKIP("This Windows user has no documents folder");
    test::WhenModalShown([&](QWidget* w) { test::Click(w, "cancelButton"); });
    QCOMPARE(StartProgram({}), std::optional<int>());
#else
    // A home folder made for this run, so the result does not depend on the account the test runs
    // under.
    QTemporaryDir home;
    if (withDocuments)
      QVERIFY(QDir(home.path()).mkdir("Documents"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    test::WhenModalShown([&](QWidget* w) { test::Click(w, "cancelButton"); });
    // The result is kept and checked after HOME is restored. A failing QCOMPARE returns at once
    // and would leave HOME pointing at a folder that is about to be deleted.
    const auto started = StartProgram({});
    qputenv("HOME", oldHome);
    QCOMPARE(started, std::optional<int>());
    // Without a Documents folder the home folder itself is the fallback.
    const QString expected = withDocuments ? home.filePath("Documents") : home.path();
#endif
    QCOMPARE(App().doc.dataDir, expected.toStdString());
    // The same folder must be in the settings file, so that the next start uses it too.
    QCOMPARE(ReadProfileString(config.Ini().toStdString(), kProgramTitle, "DataDir"),
             expected.toStdString());
    StopProgram();
  }

  void aSecondStartRaisesTheFirstAndExits() {
    ConfigDir config;
    config.Write(QuietSettings(config.dir.path()));
    // This process plays the first instance, and the separate program started below is the second.
    QCOMPARE(StartProgram({}), std::optional<int>());
    QProcess second;
    second.start(QString(ZQ4M_BIN_DIR) + "/zq4m", {});
    QVERIFY(second.waitForStarted());
    // Waits with the event loop running, up to 20 seconds. The first instance lives in this
    // process and could not react to the second if the wait blocked it.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    // The program's -1, as the system hands it on.
#ifdef _WIN32
    QCOMPARE(second.exitCode(), -1);
#else
    // POSIX hands on the low eight bits of an exit code, so -1 arrives as 255.
    QCOMPARE(second.exitCode(), 255);
#endif
    QVERIFY(TheMainWindow()->isVisible());
    StopProgram();
  }

  void aNameLeftByACrashedProgramIsTakenOver() {
#ifdef _WIN32
    QSKIP("A crash leaves a socket file behind only where local servers are socket files");
#else
    ConfigDir config;
    config.Write(QuietSettings(config.dir.path()));
    // What a crash leaves: a bound socket under the name with no program behind it.
    const QByteArray stale = QDir::temp().filePath(SingleInstanceName()).toLocal8Bit();
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    // Zeroed first, and the copy below stops one byte short of the array, so the path ends in a
    // zero byte whatever its length.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, stale.constData(), sizeof addr.sun_path - 1);
    // Binding creates the socket file. Closing the descriptor does not remove it, and without a
    // listen call nothing answers there.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    // Makes sure the leftover is really there; otherwise the start below would prove nothing.
    QVERIFY(QFile::exists(QString::fromLocal8Bit(stale)));
    QCOMPARE(StartProgram({}), std::optional<int>());
    QProcess second;
    second.start(QString(ZQ4M_BIN_DIR) + "/zq4m", {});
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    // The second start has to find the first one, so the name was really taken over and not just
    // passed by.
    QCOMPARE(second.exitCode(), 255);
    StopProgram();
#endif
  }

  // Before the main window there is nothing to say which file is meant: the message names it.
  void aDamagedTemplateIsNamedAtStart() {
    ConfigDir config;
    const QString templ = config.dir.filePath("Mine.tpl");
    QFile f(templ);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length 8 keeps the zero byte and what follows it, where a plain literal would end after
    // TPL. Another 21282 - 8 = 21274 zero bytes fill the file up to 21282.
    f.write(QByteArray("TPL\0ZQ4M", 8) + QByteArray(21282 - 8, '\0'));
    f.close();
    // Like QuietSettings, but with a template that exists, so the start tries to load it.
    config.Write("[ZQ-4M Programmer]\nDataDir=" + config.dir.path().toUtf8() +
                 "\nTemplateFile=" + templ.toUtf8() + "\nUseDontAskDefaults=1\n");
    // A damaged template does not stop the start; the program reports it and runs on.
    QCOMPARE(StartProgram({}), std::optional<int>());
    QCOMPARE(test::Messages(),
             std::vector<Message>{StopMessage(
                 "Template file has invalid header\n\nTemplate file:\n" + templ.toStdString())});
    StopProgram();
  }

  void aFileThatFailsToLoadLeavesTheNewDocument() {
    ConfigDir config;
    config.Write(QuietSettings(config.dir.path()));
    // The name is passed without its extension. The file on disk has .rdf, and the expected
    // message shows that the program added it.
    const QString bad = config.dir.filePath("bad");
    QFile f(bad + ".rdf");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The explicit length writes the bytes after the zero as well; the last letter is what sets
    // this header apart.
    f.write("RDF\0ZQ4X", 8);
    f.close();
    // The "-x" in front must not be taken for a file name: one message comes, and it is about the
    // other argument.
    QCOMPARE(StartProgram({"-x", QFile::encodeName(bad).toStdString()}), std::optional<int>());
    // Checked before the element is read: a failing QCOMPARE returns, so an empty list is never
    // indexed.
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0],
             StopMessage("Not a radio data file:\n" + QDir::toNativeSeparators(bad).toStdString() +
                         ".rdf"));
    QCOMPARE(App().doc.name, std::string("NONAME.RDF"));
    QVERIFY(App().doc.untitled && !App().doc.changed);
    // The failed load must not leave part of its data in either copy.
    QVERIFY(App().workingCopy == App().document);
    StopProgram();
  }

  // A file name that is not valid UTF-8 reaches the reader as the bytes the system gave.
  void aCommandLineFileNameInAnyEncodingIsOpened() {
#ifdef _WIN32
    QSKIP("Windows file names are UTF-16: there are no bytes in another encoding");
#endif
    ConfigDir config;
    config.Write(QuietSettings(config.dir.path()));
    const std::string folder = QFile::encodeName(config.dir.path()).toStdString();
    // A hex escape runs on through every hex digit after it; here a blank and a dot end the two
    // escapes.
    const std::string name = "caf\xE9 \xFF.rdf";  // Latin-1 bytes, no UTF-8
    // A QString path cannot carry these bytes, so the file is written under a plain name and
    // renamed through the C library.
    test::WriteDataFile(config.dir.filePath("tmp.rdf"));
    QVERIFY(::rename((folder + "/tmp.rdf").c_str(), (folder + "/" + name).c_str()) == 0);
    QCOMPARE(StartProgram({folder + "/" + name}), std::optional<int>());
    QVERIFY(test::Messages().empty());
    QVERIFY(!App().doc.untitled);
    // Compared byte for byte: a trip through QString would have replaced the invalid bytes.
    QCOMPARE(App().doc.path, folder + "/" + name);
    QCOMPARE(App().doc.name, name);
    StopProgram();
  }

  void aFileOnTheCommandLineIsOpened() {
    ConfigDir config;
    QDir(config.dir.path()).mkdir("radio");
    config.Write(QuietSettings(config.dir.path()));
    test::WriteDataFile(config.dir.filePath("radio/club.rdf"));
    // Passed without .rdf; the title below shows that the extension was added.
    QCOMPARE(StartProgram({QFile::encodeName(config.dir.filePath("radio/club")).toStdString()}),
             std::optional<int>());
    QCOMPARE(test::ShownTitle(TheMainWindow()), QString("ZQ-4M Programmer - club.rdf"));
    QVERIFY(!App().doc.untitled);
    const std::string folder = QDir::toNativeSeparators(config.dir.filePath("radio")).toStdString();
    // Opening a file makes its folder the data folder, in place of the one in the settings, and
    // the new one is written back to the settings file.
    QCOMPARE(App().doc.dataDir, folder);
    QCOMPARE(ReadProfileString(config.Ini().toStdString(), kProgramTitle, "DataDir"), folder);
    StopProgram();
  }

  void withoutThePictureBundleTheProgramStopsWithItsMessage() {
    ConfigDir config;
    config.Write(QuietSettings(config.dir.path()));
    QTemporaryDir empty;
    SetResourceFolder(empty.path());
    // A value and not an empty optional: the start ended, with exit code 0. There is no
    // StopProgram call because nothing is left running.
    QCOMPARE(StartProgram({}), std::optional<int>(0));
    QCOMPARE(test::Messages(),
             (std::vector<Message>{{"An error occured while trying to load the resources\nError "
                                    "no. 32",
                                    "Error", Icon::Stop, Buttons::Ok}}));
    QVERIFY(!TheMainWindow());
  }

  // On Windows the desktop program is a window program, not a console program: started from
  // Explorer it opens no console window beside its own. The subsystem field of its PE header says
  // which it is. What it prints for --version still reaches a program that reads its output.
  void onWindowsTheProgramOpensNoConsoleWindow() {
#ifndef _WIN32
    QSKIP("Only Windows tells window programs and console programs apart");
#else
    QFile exe(QString(ZQ4M_BIN_DIR) + "/zq4m.exe");
    QVERIFY(exe.open(QIODevice::ReadOnly));
    // The first 4096 bytes are enough only if both headers lie within them, which the bounds check
    // below makes sure of.
    const QByteArray head = exe.read(4096);
    QVERIFY(head.startsWith("MZ"));
    const qsizetype pe = qFromLittleEndian<quint32>(head.constData() + 0x3c);  // e_lfanew
    // The 24 is the 4-byte signature plus the 20-byte file header, and the 70 is offset 68 plus
    // the two bytes of the field. The check must come before the reads, which go through a raw
    // pointer.
    QVERIFY(pe > 0 && pe + 24 + 70 <= head.size());
    QCOMPARE(head.mid(pe, 4), QByteArray("PE\0\0", 4));
    // The optional header follows the signature and the 20-byte file header; Subsystem is at
    // offset 68 of it.
    const quint16 subsystem = qFromLittleEndian<quint16>(head.constData() + pe + 24 + 68);
    const quint16 kWindowsGui = 2;  // IMAGE_SUBSYSTEM_WINDOWS_GUI; a console program has 3
    QCOMPARE(subsystem, kWindowsGui);
    QProcess asked;
    asked.start(exe.fileName(), {"--version"});
    QVERIFY(asked.waitForFinished(60000));
    QCOMPARE(asked.exitCode(), 0);
    // Trimmed because the line ending is part of the output.
    QCOMPARE(QString::fromLatin1(asked.readAllStandardOutput()).trimmed(),
             QString("zq4m %1").arg(version::kFileVersion));
#endif
  }

  void theMenuIsMainMenu() {
    test::AppFixture app;
    QMenuBar* bar = app.window()->menuBar();
    QCOMPARE(bar->objectName(), QString("MainMenu"));
    QStringList tops;
    for (QAction* a : bar->actions()) tops << a->text();
    QCOMPARE(tops, (QStringList{"&File", "&Edit", "&Radio", "&Memory", "&Other", "&Help"}));
    // Counts the top-level menus from 0, so menu(3) is Memory.
    auto menu = [&](int i) { return bar->actions()[i]->menu(); };
    QCOMPARE(
        MenuLines(menu(0)),
        (QStringList{"&New 100", "&Open... 101", "&Save 102", "Save &As... 103", "-",
                     "&Import... 149", "&Export... 150", "-", "&Print 104", "-", "E&xit 105"}));
    QCOMPARE(MenuLines(menu(1)), (QStringList{"&Undo 159", "&Redo 160"}));
    QCOMPARE(MenuLines(menu(2)),
             (QStringList{"&Get data from... 106", "&Send data to... 107", "&Com port setup... 108",
                          "Test &cable... 157", "-", "Create &Template... 109"}));
    QCOMPARE(MenuLines(menu(3)),
             (QStringList{"&View... 110", "&Group... 111", "Channel &Table... 158", "-",
                          "&Merge from... 112", "-", "&VFO A >", "&VFO B >", "Home >"}));
    QCOMPARE(MenuLines(menu(4)),
             (QStringList{"&Autodial... 144", "&Settings... 152", "P&ROX 153", "&WX Names... 155",
                          "&Icon Select 156", "-", "&Preferences... 154"}));
    QCOMPARE(MenuLines(menu(5)), (QStringList{"&Contents 147", "&Search for Help on... 146",
                                              "&How to Use Help 145", "-", "&About... 148"}));
    // Separators count as entries, so 7 is VFO B and 8 is Home. The bands run in tens: VFO A has
    // 113 to 122, VFO B 123 to 132 and Home 133 to 142.
    QCOMPARE(MenuLines(menu(3)->actions()[7]->menu()),
             (QStringList{"&MW... 123", "&SW... 124", "&FM... 125", "&TV... 126", "&6m... 127",
                          "&V Ham... 128", "&U Ham... 129", "&Air... 130", "Act&1... 131",
                          "Act&2... 132"}));
    QCOMPARE(MenuLines(menu(3)->actions()[8]->menu()).last(), QString("Act&2... 142"));
    // 143 is the first number after the bands and has no menu item, so the lookup gives null.
    QCOMPARE(app.window()->CommandAction(143), nullptr);
    QVERIFY(app.window()->layout()->sizeConstraint() == QLayout::SetFixedSize);
    QVERIFY(!(app.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  // The menu is made from the command table: every item of it has its handler and its action,
  // the band items included, and no handler waits for an item the menu lacks.
  void everyMenuItemRunsItsCommand() {
    test::AppFixture app;
    std::vector<int> shown;
    // Searches the window's whole object tree, so submenu items are found too. The filter drops
    // separators, the entries that open a submenu and actions that carry no number.
    for (QAction* a : app.window()->findChildren<QAction*>()) {
      if (!a->isSeparator() && !a->menu() && a->data().isValid())
        shown.push_back(a->data().toInt());
    }
    std::vector<int> wanted;
    for (const MenuItem& item : MenuItems()) {
      if (item.text)
        wanted.push_back(Id(item.command));
    }
    // The band items are added as a range, because the loop over the table does not supply them.
    for (int id = Id(Command::FirstBandItem); id <= Id(Command::LastBandItem); ++id)
      wanted.push_back(id);
    // Sorting takes the order out of the comparison but keeps duplicates, so an item that appears
    // twice still fails.
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    QCOMPARE(shown, wanted);
    for (int id : wanted) QVERIFY2(HasCommand(id), qPrintable(QString::number(id)));
    // The opposite direction: a handler in this range must have its menu item. The binary search
    // relies on the sort above.
    for (int id = Id(Command::New); id <= Id(Command::Redo); ++id) {
      if (HasCommand(id))
        QVERIFY2(std::binary_search(wanted.begin(), wanted.end(), id),
                 qPrintable(QString::number(id)));
    }
    QCOMPARE(app.window()->CommandAction(Id(Command::Import))->text(), QString("&Import..."));
  }

  void registeredCommandsRunWithTheirId() {
    test::AppFixture app;
    std::vector<int> ran;
    // Both ends belong to the range: 142, the last number, must reach the handler as well.
    RegisterCommand(CommandRange{113, 142}, [&](ProgramState&, QWidget* owner, int id) {
      // The cast is there because QCOMPARE wants both sides to have the same type.
      QCOMPARE(owner, static_cast<QWidget*>(app.window()));
      ran.push_back(id);
    });
    app.Trigger(127);
    app.Trigger(142);
    QCOMPARE(ran, (std::vector<int>{127, 142}));
    // A number without a handler is refused with false.
    QVERIFY(!RunCommand(151, app.window()));
  }

  void defaultsDialogFlags_data() {
    QTest::addColumn<QByteArray>("end");  // the button pressed, empty for the close box
    // OK and Cancel both return 0, so the result does not tell whether the flags were stored; only
    // the close box gives -1.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stored");
    QTest::newRow("ok") << QByteArray("okButton") << 0 << true;
    QTest::newRow("cancel") << QByteArray("cancelButton") << 0 << false;
    QTest::newRow("close box") << QByteArray() << -1 << false;
  }
  void preferencesThatCannotBeStoredSayItOnce() {
    test::AppFixture app;
    App().settings.path = app.Path("gone/Orvik.ini").toStdString();  // a folder not there
    test::WhenModalShown([](QWidget* w) {
      test::Named<QCheckBox>(w, "iconDefaults")->setChecked(true);
      test::Click(w, "okButton");
    });
    QCOMPARE(DefaultsDialog(App().settings, app.window()).Run(), 0);
    QVERIFY(test::ModalActionsDone());
    // One message in all, although the dialog stores several entries and each would meet the same
    // missing folder.
    QCOMPARE(test::Messages(),
             std::vector{StopMessage("Cannot create file:\n" + App().settings.path)});
    QVERIFY(App().settings.flags.useIconDefaults);  // held for the run
  }

  void defaultsDialogFlags() {
    QFETCH(QByteArray, end);
    QFETCH(int, result);
    QFETCH(bool, stored);
    test::AppFixture app;
    App().settings.flags = DefaultsFlags{};  // every flag off
    // Starts false, so the check after the dialog also fails if the action did not run.
    bool shownAsStored = false;
    test::WhenModalShown([&](QWidget* w) {
      shownAsStored = !test::Named<QCheckBox>(w, "dontAskDefaults")->isChecked();
      // Three boxes are ticked and others left alone, so a box tied to the wrong flag shows up in
      // the checks below.
      for (const char* name : {"dontAskDefaults", "proxDefaults", "mainDefaultsOpen"})
        test::Named<QCheckBox>(w, name)->setChecked(true);
      if (!end.isEmpty())
        test::Click(w, end.constData());
      else
        w->close();
    });
    // Kept in a variable so that the check that the action ran comes before the check of the
    // result.
    const int got = DefaultsDialog(App().settings, app.window()).Run();
    QVERIFY(test::ModalActionsDone());
    QVERIFY(shownAsStored);
    QCOMPARE(got, result);
    const DefaultsFlags& f = App().settings.flags;
    QCOMPARE(f.useDontAskDefaults, stored);
    QCOMPARE(f.useProxDefaults, stored);
    QCOMPARE(f.useMainDefaultsOpen, stored);
    QVERIFY(!f.useMainDefaultsNew && !f.useIconDefaults);
    const auto written = ReadProfileString(app.SettingsPath(), kProgramTitle, "UseDontAskDefaults");
    // Without OK the entry must be missing altogether, not written as 0.
    QCOMPARE(written, stored ? std::optional<std::string>("1") : std::nullopt);
    if (stored)
      QCOMPARE(ReadProfileString(app.SettingsPath(), kProgramTitle, "UseIconDefaults"),
               std::optional<std::string>("0"));
    // The next New shows the dialog only when the flag was stored.
    int shown = 0;
    // The action is set up only when a dialog is due, since one left waiting would fail the
    // ModalActionsDone check.
    if (!stored)
      test::WhenModalShown([&](QWidget* w) {
        ++shown;
        test::Click(w, "cancelButton");
      });
    app.Trigger(Id(Command::New));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(shown, stored ? 0 : 1);
  }

  void aboutShowsTheVersionInformation() {
    test::AppFixture app;
    QString version, description;
    test::WhenModalShown([&](QWidget* w) {
      version = test::LabelText(w, "version");
      description = test::LabelText(w, "description");
      test::Click(w, "okButton");
    });
    // OK in the About box returns 0.
    QCOMPARE(AboutDialog(app.window()).Run(), 0);
    QCOMPARE(version, QString("Version ") + version::kFileVersion);
    QCOMPARE(description, QString(version::kFileDescription));
  }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
