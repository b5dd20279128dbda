// The Settings dialog through its buttons: what OK stores into the WorkingCopy, that Cancel stores
// nothing, the defaults buttons with their enabling rule and "zq4.def", the symbol text field.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/editors/settings/setting_dialog.h"

using namespace zq4;

namespace {
QComboBox* Combo(QWidget* d, const char* name) {
  return test::Named<QComboBox>(d, name);
}
QLineEdit* Edit(QWidget* d, const char* name) {
  return test::Named<QLineEdit>(d, name);
}
QPushButton* Button(QWidget* d, const char* name) {
  return test::Named<QPushButton>(d, name);
}
// Chooses a list entry as the user does (the list reports it).
void Choose(QWidget* d, const char* name, int index) {
  QComboBox* c = Combo(d, name);
  c->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. Without
  // this line a dialog that listens to that signal would not notice the choice.
  emit c->activated(index);
}
// Types text as the keyboard does, one key at a time, any character (keyClicks takes ASCII only).
void TypeKeys(QWidget* w, const QString& text) {
  // The key code is left unknown because the line edit inserts the text carried by the event,
  // which can be any character.
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}
// Replaces the content of a field through key events, so that the input rules of the field apply,
// which setText would pass by.
void Type(QWidget* d, const char* name, const QString& text) {
  QLineEdit* e = Edit(d, name);
  e->selectAll();
  QTest::keyClicks(e, text);
}
}  // namespace

// The lambdas act as the user on the open dialog, and the tests then compare three results: the
// working copy, the defaults in memory and the defaults files saved. The same field has a
// different place in the image and in the defaults, for example squelch at 7442 and 794, or
// contrast at 7134 and 576. Expected images are copied after the setup and changed only where a
// write is due, so a stray write anywhere fails the test.
class TestSettingDialog : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  // Loading the fields and storing them again must give the same bytes, and OK on its own must not
  // save a defaults file.
  void okWithoutChangesStoresTheSameImage() {
    test::EditorFixture f;
    RadioDataFile before = f.state->workingCopy;
    int result = test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      QVERIFY(Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(Button(d, "saveDefaultsButton")->isEnabled());
      test::Click(d, "okButton");
    });
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(result, 0);
    QVERIFY(f.state->workingCopy == before);
    QVERIFY(f.savedFiles.empty());
  }

  void okStoresEveryFieldAndNothingElse() {
    test::EditorFixture f;
    // Starts with the units bit clear, so that choosing imperial has to set it.
    f.Img(7445) = 0x00;
    RadioDataFile want = f.state->workingCopy;
    int result = test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      Choose(d, "squelch", 15);
      Choose(d, "smeterSquelch", 3);
      Choose(d, "contrast", 0);       // "1" is stored as 6
      Choose(d, "sensorDisplay", 4);  // Temp+Baro
      Choose(d, "timer", 144);        // 24:00
      // Comes before the typing below, because the text field takes no keys until this symbol is
      // chosen.
      Choose(d, "symbol", 6);         // Chr: the text field opens
      QVERIFY(Edit(d, "symbolText")->isEnabled());
      Type(d, "symbolText", "CQ");
      Type(d, "altimeterOffset", "999");
      Type(d, "barometerOffset", "-5");
      test::Named<QRadioButton>(d, "unitsImperial")->click();
      test::Click(d, "okButton");
    });
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(result, 0);
    want.Img(7442) = 15;
    want.Img(7443) = 3;
    want.Img(7134) = 6;
    want.Img(7164) = 4;
    want.Img(7182) = 144;
    want.Img(7183) = 6;
    // The text is padded with zeros to its full 8 bytes, so nothing of a longer earlier text
    // remains.
    const std::uint8_t text[8] = {'C', 'Q', 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) want.Img(7184 + i) = text[i];
    // Offsets are stored as two bytes with the high one first: 999 is 3 * 256 + 231, which gives
    // 0x03 and 0xE7.
    want.Img(7136) = 0x03, want.Img(7137) = 0xE7;
    // A negative offset is stored in two's complement, so -5 becomes 0xFFFB.
    want.Img(7138) = 0xFF, want.Img(7139) = 0xFB;
    want.Img(7445) = 0x40;
    QVERIFY(f.state->workingCopy == want);
  }

  void symbolTextOpensOnlyForTheFreeTextSymbolAndIsKept() {
    test::EditorFixture f;
    f.Img(7183) = 6;
    const char stored[8] = {'H', 'E', 'L', 'L', 'O', 0, 0, 0};
    for (int i = 0; i < 8; ++i) f.Img(7184 + i) = static_cast<std::uint8_t>(stored[i]);
    f.state->document = f.state->workingCopy;
    RadioDataFile want = f.state->workingCopy;
    // Only the symbol number is expected to change. The text bytes stay HELLO although the field
    // is disabled when OK is clicked.
    want.Img(7183) = 1;
    test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      QVERIFY(Edit(d, "symbolText")->isEnabled());
      QCOMPARE(Edit(d, "symbolText")->text(), QString("HELLO"));
      Choose(d, "symbol", 1);
      QVERIFY(!Edit(d, "symbolText")->isEnabled());
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
  }

  void symbolTextTakesOnlyRadioCharacters() {
    test::EditorFixture f;
    f.Img(7183) = 6;
    test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      Edit(d, "symbolText")->selectAll();
      // The euro sign has no radio byte, so it is left out with one beep. The letter after it
      // still goes in, and the last one is stored as its Latin-1 byte 0xC4.
      TypeKeys(Edit(d, "symbolText"), QString::fromUtf8("H\u20ACI\u00C4"));
      QCOMPARE(Edit(d, "symbolText")->text(), QString::fromUtf8("HI\u00C4"));
      test::Click(d, "okButton");
    });
    QCOMPARE(test::Beeps(), 1);
    const std::uint8_t want[8] = {'H', 'I', 0xC4, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) QCOMPARE(f.state->workingCopy.Img(7184 + i), want[i]);
  }

  // A value outside its list leaves the list without a selection, index -1. Contrast is stored as
  // index plus 6, so -1 + 6 gives back the 5 it had. Squelch has no such offset, and -1 becomes
  // 255 in a byte.
  void valuesTheListsCannotShowAreStoredBackAsBefore() {
    test::EditorFixture f;
    f.Img(7134) = 5;   // contrast below the first entry
    f.Img(7442) = 16;  // squelch past the last entry
    RadioDataFile want = f.state->workingCopy;
    want.Img(7442) = 255;  // no selection
    test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Combo(d, "contrast")->currentIndex(), -1);
      QCOMPARE(Combo(d, "squelch")->currentIndex(), -1);
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
  }

  void cancelStoresNothing() {
    test::EditorFixture f;
    RadioDataFile before = f.state->workingCopy;
    int result = test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      Choose(d, "squelch", 9);
      Type(d, "altimeterOffset", "123");
      test::Click(d, "cancelButton");
    });
    QCOMPARE(result, -1);
    QVERIFY(f.state->workingCopy == before);
  }

  void useDefaultsShowsTheDefaultsAndOkStoresThem() {
    test::EditorFixture f;
    // Contrast is the entry index plus 6 in the defaults too, so 15 selects index 9, the entry
    // "10".
    f.state->defaults[576] = 15;    // contrast "10"
    f.state->defaults[579] = 42;    // altimeter offset
    f.state->defaults[606] = 6;     // All
    f.state->defaults[797] = 0xBF;  // every bit but the units bit: metric
    f.Img(7445) = 0x40;
    DefaultsBuffer defaultsBefore = f.state->defaults;
    // Only the fields given new defaults above differ in the expected image. For the remaining
    // fields the test relies on the fixture's defaults agreeing with its working copy.
    RadioDataFile want = f.state->workingCopy;
    want.Img(7134) = 15;
    want.Img(7137) = 42;
    want.Img(7164) = 6;
    // The default has all seven other bits set, so copying the whole byte instead of the units bit
    // would give 0xBF.
    want.Img(7445) = 0x00;  // only bit 6 follows the defaults
    // Read before the dialog runs, to show later that Use Defaults discards the entry 2 chosen by
    // hand.
    const int smeterDefault = f.state->defaults[795];
    test::RunEditor<SettingDialog>(f.session, [&](QWidget* d) {
      Choose(d, "smeterSquelch", 2);  // a change enables the defaults buttons
      QVERIFY(Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(Button(d, "saveDefaultsButton")->isEnabled());
      test::Click(d, "useDefaultsButton");
      QVERIFY(!Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(!Button(d, "saveDefaultsButton")->isEnabled());
      QCOMPARE(Combo(d, "contrast")->currentText(), QString("10"));
      QCOMPARE(Edit(d, "altimeterOffset")->text(), QString("42"));
      QCOMPARE(Combo(d, "smeterSquelch")->currentIndex(), smeterDefault);
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
    QVERIFY(f.state->defaults == defaultsBefore);
    QVERIFY(f.savedFiles.empty());
  }

  void saveDefaultsWritesOnlyItsOwnBytes() {
    test::EditorFixture f;
    RadioDataFile imageBefore = f.state->workingCopy;
    DefaultsBuffer want = f.state->defaults;
    want[794] = 7;
    // Entry index 2 plus the offset of 6.
    want[576] = 6 + 2;
    want[580] = 0, want[581] = 77;
    // Only the units bit is added, and the other bits of this shared byte must be saved as they
    // were.
    want[797] = static_cast<std::uint8_t>(want[797] | 0x40);
    test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      Choose(d, "squelch", 7);
      Choose(d, "contrast", 2);
      Type(d, "barometerOffset", "77");
      test::Named<QRadioButton>(d, "unitsImperial")->click();
      test::Click(d, "saveDefaultsButton");
      QVERIFY(!Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(!Button(d, "saveDefaultsButton")->isEnabled());
      // Cancel drops the edits for the working copy but does not take back the defaults already
      // saved.
      test::Click(d, "cancelButton");
    });
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    QVERIFY(f.savedFiles[0] == want);
    // Saving must update the defaults in memory as well as the file, so that a later Use Defaults
    // shows the new values.
    QVERIFY(f.state->defaults == want);
  }

  void opensWithTheDefaultsWhenAsked() {
    test::EditorFixture f;
    // Has to be set before the dialog opens, as it decides whether the fields start from the
    // defaults or from the working copy.
    f.session.useDefaults = true;
    f.state->defaults[794] = 12;
    // Symbol 6 in the defaults makes the text field open for input. Its text starts at 626, and
    // the zero at 627 ends it after the Z.
    f.state->defaults[625] = 6;
    f.state->defaults[626] = 'Z';
    f.state->defaults[627] = 0;
    test::RunEditor<SettingDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Combo(d, "squelch")->currentIndex(), 12);
      QCOMPARE(Edit(d, "symbolText")->text(), QString("Z"));
      QVERIFY(Edit(d, "symbolText")->isEnabled());
      // The fields already show the defaults, so there is nothing to fetch or save until the first
      // edit enables both buttons.
      QVERIFY(!Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(!Button(d, "saveDefaultsButton")->isEnabled());
      Type(d, "altimeterOffset", "1");
      QVERIFY(Button(d, "useDefaultsButton")->isEnabled());
      QVERIFY(Button(d, "saveDefaultsButton")->isEnabled());
      test::Click(d, "helpButton");
      test::Click(d, "cancelButton");
    });
    // The help button reports exactly one request, with this dialog's own context number.
    QCOMPARE(f.helpContexts, std::vector<int>{121});
  }
};

// The tests send key events to real widgets, so they need the application object that this macro
// sets up.
QTEST_MAIN(TestSettingDialog)
#include "test_setting_dialog.moc"
