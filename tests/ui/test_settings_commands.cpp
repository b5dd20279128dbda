// The settings editors' menu commands on the program's document: OK commits only a real change,
// Cancel nothing; every editor finds the main view's edits in the document already; the
// Use...Defaults flags; Save Defaults writes "zq4.def".
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "core/document/default_image.h"
#include "core/document/defaults.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/view/main_view.h"

using namespace zq4;

namespace {

// A change the user makes in each editor, and the image byte it lands in.
struct Edit {
  // Runs inside the open dialog, before the test clicks OK, Cancel or Save Defaults.
  std::function<void(QWidget*)> make;
  // Counted from the start of the image, not of the file: the byte's place in the file is
  // body::kImage plus this.
  std::size_t offset;
};

// An edit must change exactly one byte, at its offset, because okCommitsOnlyARealChange compares
// the rest of the file with the old bytes. A command without a case of its own gets the icon edit.
Edit EditOf(int command) {
  switch (command) {
    case Id(Command::Settings):
      return {[](QWidget* d) {
                auto* c = test::Named<QComboBox>(d, "squelch");
                // Picks an index other than the current one, 4 when it is 3 and 3 otherwise, so
                // the edit is a real change whatever value the dialog opened with.
                c->setCurrentIndex(c->currentIndex() == 3 ? 4 : 3);
                // Qt emits activated for a user's choice and not for setCurrentIndex, so the
                // signal is sent by hand.
                emit c->activated(c->currentIndex());
              },
              7442};
    case Id(Command::Prox):
      return {[](QWidget* d) { test::Named<QCheckBox>(d, "proxOn")->click(); }, 7147};
    case Id(Command::Autodial):
      return {
          [](QWidget* d) { QTest::keyClicks(test::Named<QLineEdit>(d, "autodialMemory1"), "7"); },
          7192};
    case Id(Command::WxNames):
      return {[](QWidget* d) { QTest::keyClicks(test::Named<QLineEdit>(d, "wxName1"), "W"); },
              7054};
    default:
      return {[](QWidget* d) { test::Named<QListWidget>(d, "icon1")->setCurrentRow(20); }, 7165};
  }
}

// Returns a reference into the program's settings, so a test sets the flag by assigning to the
// result.
bool& UseDefaultsFlag(int command) {
  DefaultsFlags& f = App().settings.flags;
  switch (command) {
    case Id(Command::Settings):
      return f.useSettingDefaults;
    case Id(Command::Prox):
      return f.useProxDefaults;
    case Id(Command::Autodial):
      return f.useDialDefaults;
    case Id(Command::WxNames):
      return f.useWxNamesDefaults;
    default:
      return f.useIconDefaults;
  }
}

// Shared by the _data functions: a test then runs once per row, with init and cleanup around each
// run.
void AddCommandRows() {
  QTest::addColumn<int>("command");
  QTest::newRow("Settings") << Id(Command::Settings);
  QTest::newRow("PROX") << Id(Command::Prox);
  QTest::newRow("Autodial") << Id(Command::Autodial);
  QTest::newRow("WX Names") << Id(Command::WxNames);
  QTest::newRow("Icon Select") << Id(Command::Icons);
}

// A file that cannot be opened gives an empty array, so missing defaults fail at the caller's size
// check.
QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestSettingsCommands : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;
  std::unique_ptr<QWidget> window_;

 private slots:
  void init() {
    test::InstallSeamScript();
    ResetApp();
    ProgramState& st = App();
    InitDefaultImage(st.document.Image());
    // Both copies start equal, so a later difference comes from the steps of the test.
    st.workingCopy = st.document;
    st.defaultsPath = folder_.filePath("zq4.def").toStdString();
    // folder_ outlives a single row, so a file saved by an earlier row would still be there and
    // could pass for a new one.
    QFile::remove(QString::fromStdString(st.defaultsPath));
    // Built from the same image, the defaults agree with the document until a test changes them.
    BuildDefaultsFromImage(st.document.Image(), st.defaults);
    window_ = std::make_unique<QWidget>();
    CreateMainView(window_.get(), st, st);
    RefreshMainView();
  }
  // Destroys the window before the next init, which calls ResetApp ahead of building a new one.
  void cleanup() { window_.reset(); }

  void okCommitsOnlyARealChange_data() { AddCommandRows(); }
  void okCommitsOnlyARealChange() {
    QFETCH(int, command);
    ProgramState& st = App();
    RadioDataFile before = st.document;
    // The action is set up first because the dialog is modal: RunCommand comes back after the
    // action has closed it.
    test::WhenModalShown([](QWidget* d) { test::Click(d, "okButton"); });
    QVERIFY(RunCommand(command, window_.get()));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(st.document == before);
    QVERIFY(!st.doc.changed);

    Edit edit = EditOf(command);
    test::WhenModalShown([&](QWidget* d) {
      edit.make(d);
      test::Click(d, "okButton");
    });
    RunCommand(command, window_.get());
    QVERIFY(test::ModalActionsDone());
    QVERIFY(st.doc.changed);
    QVERIFY(st.document.Img(edit.offset) != before.Img(edit.offset));
    // Walks the whole file, not just the image, so a stray write anywhere outside the edited byte
    // fails the test.
    for (std::size_t i = 0; i < kFileSize; ++i) {
      if (i == body::kImage + edit.offset)
        continue;
      QCOMPARE(int(st.document.bytes[i]), int(before.bytes[i]));
    }
    // After OK the two copies must agree again, or the next editor would start from old data.
    QVERIFY(st.workingCopy == st.document);
  }

  void cancelLeavesTheDocument_data() { AddCommandRows(); }
  void cancelLeavesTheDocument() {
    QFETCH(int, command);
    ProgramState& st = App();
    RadioDataFile before = st.document;
    Edit edit = EditOf(command);
    test::WhenModalShown([&](QWidget* d) {
      edit.make(d);
      test::Click(d, "cancelButton");
    });
    RunCommand(command, window_.get());
    QVERIFY(test::ModalActionsDone());
    QVERIFY(st.document == before);
    QVERIFY(st.workingCopy == before);
    QVERIFY(!st.doc.changed);
  }

  // The edit is in the document before the editor opens, and its Cancel does not take it back.
  void mainViewEditsAreInTheDocumentBeforeEveryEditor_data() { AddCommandRows(); }
  void mainViewEditsAreInTheDocumentBeforeEveryEditor() {
    QFETCH(int, command);
    ProgramState& st = App();
    auto* backlight = test::Named<QComboBox>(MainView(), "autoPowerOff");
    std::uint8_t before = st.document.Img(7180);
    // Chooses 3 when the byte is 2 and 2 otherwise, so the selection is a change from any starting
    // value.
    backlight->setCurrentIndex(before == 2 ? 3 : 2);
    const std::uint8_t edited = st.document.Img(7180);
    QVERIFY(edited != before);
    QVERIFY(st.doc.changed);
    test::WhenModalShown([&](QWidget* d) {
      QCOMPARE(st.workingCopy.Img(7180), edited);  // what the editor edits
      test::Click(d, "cancelButton");
    });
    RunCommand(command, window_.get());
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(st.document.Img(7180), edited);
    QVERIFY(st.doc.changed);
    QVERIFY(st.workingCopy == st.document);
  }

  void opensWithTheDefaultsWhenItsFlagIsSet_data() { AddCommandRows(); }
  void opensWithTheDefaultsWhenItsFlagIsSet() {
    QFETCH(int, command);
    Edit edit = EditOf(command);
    // A defaults buffer that differs from the document in the editor's byte.
    App().defaults[edit.offset - 6558 <= 788 ? edit.offset - 6558 : 794 + (edit.offset - 7442)] ^=
        1;
    // The order matters: the pass without the flag must leave the document unchanged, and the pass
    // with it then sets doc.changed, which nothing here clears again.
    for (bool flag : {false, true}) {
      UseDefaultsFlag(command) = flag;
      bool enabled = !flag;
      test::WhenModalShown([&](QWidget* d) {
        // With the flag set the dialog already shows the defaults, so the button has nothing left
        // to do and is disabled.
        enabled = test::Named<QPushButton>(d, "useDefaultsButton")->isEnabled();
        test::Click(d, "okButton");
      });
      RunCommand(command, window_.get());
      QVERIFY(test::ModalActionsDone());
      QCOMPARE(enabled, !flag);
      // OK right away stores what was shown: the document's own value, or the default.
      QCOMPARE(App().doc.changed, flag);
    }
  }

  void saveDefaultsWritesTheDefaultsFile_data() { AddCommandRows(); }
  void saveDefaultsWritesTheDefaultsFile() {
    QFETCH(int, command);
    ProgramState& st = App();
    // A copy from before the dialog, since Save Defaults changes st.defaults itself.
    DefaultsBuffer startup = st.defaults;
    Edit edit = EditOf(command);
    test::WhenModalShown([&](QWidget* d) {
      edit.make(d);
      test::Click(d, "saveDefaultsButton");
      // Cancel after saving shows that the two are separate: the defaults keep the edit and the
      // document does not get it.
      test::Click(d, "cancelButton");
    });
    RunCommand(command, window_.get());
    QVERIFY(test::ModalActionsDone());
    QByteArray file = FileBytes(st.defaultsPath);
    QCOMPARE(file.size(), qsizetype(kDefaultsSize));
    // Turns an image offset into a place in the defaults buffer. WX Names: 7054 - 6558 = 496, used
    // as it is. Settings: 7442 - 6558 = 884, above 788, so 794 + 0 = 794. The offsets are
    // unsigned, so one below 6558 would wrap to a huge number and take the second branch.
    std::size_t k = edit.offset - 6558 <= 788 ? edit.offset - 6558 : 794 + (edit.offset - 7442);
    for (std::size_t i = 0; i < kDefaultsSize; ++i) {
      // The file must match the buffer in memory, and the buffer may differ from its start-up
      // state at k alone.
      QCOMPARE(std::uint8_t(file[qsizetype(i)]), st.defaults[i]);
      if (i != k)
        QCOMPARE(int(st.defaults[i]), int(startup[i]));
    }
    QVERIFY(st.defaults[k] != startup[k]);
    QVERIFY(!st.doc.changed);
  }
};

QTEST_MAIN(TestSettingsCommands)
#include "test_settings_commands.moc"
