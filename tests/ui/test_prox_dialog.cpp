// The PROX dialog: the identifier field keeps only what the radio shows, OK stores the code,
// a level no button stands for is left alone, and the defaults buttons store their own bytes.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/editors/settings/prox_dialog.h"

using namespace zq4;

namespace {
QLineEdit* Edit(QWidget* d, const char* name) {
  return test::Named<QLineEdit>(d, name);
}
// Returning the common base class lets one helper serve check boxes and radio buttons alike, since
// click() and isChecked() are declared there.
QAbstractButton* Check(QWidget* d, const char* name) {
  return test::Named<QAbstractButton>(d, name);
}
// Writes identifier codes into the 16 bytes from 7148 on. Filling all of them with 0xFF first ends
// a short list properly: {1, 2} leaves 1, 2 and fourteen 0xFF. The list may hold at most 16 codes,
// or the bytes after the identifier are overwritten.
void SetId(test::EditorFixture& f, std::initializer_list<std::uint8_t> codes) {
  for (int i = 0; i < 16; ++i) f.Img(7148 + i) = 0xFF;
  int i = 0;
  for (std::uint8_t c : codes) f.Img(7148 + i++) = c;
}
}  // namespace

// Each test sets bytes in a fixture, runs the dialog with a lambda that plays the user, then
// checks the bytes left behind. In the working copy 7145 is the level, 7147 the on switch, 7148 to
// 7163 the identifier and bit 0x08 of 7446 the role. The defaults keep the same fields at 587,
// 589, from 590 on, and in bit 0x08 of 798. Comparing whole images also catches a write to a byte
// that no field owns.
class TestProxDialog : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before every test function and every data row, so beeps are counted per row:
  // the row with 2 beeps is followed by one that expects 0.
  void init() { test::InstallSeamScript(); }

  void typedIdentifierIsUpperCaseAndOnlyRadioCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("lower case") << "abc"
                                << "ABC" << 0;
    // Each refused character costs one beep and the rest still goes in: the full stop and the hash
    // give 2.
    QTest::newRow("full stop and hash refused") << "a.b#c"
                                                << "ABC" << 2;
    QTest::newRow("signs of the set") << "w1aw (+-=*/)"
                                      << "W1AW (+-=*/)" << 0;
    // Of 19 letters the first 16 stay. The surplus is dropped without a beep, unlike a refused
    // character.
    QTest::newRow("at most 16") << "abcdefghijklmnopqrs"
                                << "ABCDEFGHIJKLMNOP" << 0;
  }
  void typedIdentifierIsUpperCaseAndOnlyRadioCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    test::EditorFixture f;
    test::RunEditor<ProxDialog>(f.session, [&](QWidget* d) {
      QLineEdit* e = Edit(d, "proxIdentifier");
      e->setFocus();
      QTest::keyClicks(e, typed);
      QCOMPARE(e->text(), shown);
      test::Click(d, "okButton");
    });
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(test::Beeps(), beeps);
    // A second dialog on the same session reads the identifier back, which shows that the codes
    // stored by OK decode to the same text. It closes with Cancel so that reading changes nothing.
    QString again;
    test::RunEditor<ProxDialog>(f.session, [&](QWidget* d) {
      again = Edit(d, "proxIdentifier")->text();
      test::Click(d, "cancelButton");
    });
    QCOMPARE(again, shown);
  }

  // A paste loses only the characters the radio cannot show, then is cut to the 16 that fit;
  // pasted into the middle, the pasted text gives way, not the text after the cursor.
  void pastedIdentifierIsFilteredBeforeItIsCut_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // Without the comma and the exclamation mark, "HELLO WORLD " takes 12 places and four digits
    // fill the rest. Cutting to 16 before filtering would leave only "HELLO WORLD 01".
    QTest::newRow("into an empty field") << "" << 0 << "hello, world! 0123456789xyz"
                                         << "HELLO WORLD 0123";
    // ABCD leaves 12 free places, just enough for "HELLO WORLD " with its trailing blank, and CD
    // stays behind it.
    QTest::newRow("into the middle") << "ABCD" << 2 << "hello, world! 0123456789xyz"
                                     << "ABHELLO WORLD CD";
    QTest::newRow("fits whole") << "W1" << 2 << "a.w!"
                                << "W1AW";
  }
  void pastedIdentifierIsFilteredBeforeItIsCut() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    test::EditorFixture f;
    test::RunEditor<ProxDialog>(f.session, [&](QWidget* d) {
      QLineEdit* e = Edit(d, "proxIdentifier");
      e->setFocus();
      // setText moves the cursor to the end, so the cursor position has to be set after it.
      e->setText(before);
      e->setCursorPosition(cursor);
      QGuiApplication::clipboard()->setText(pasted);
      QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(e->text(), shown);
      test::Click(d, "cancelButton");
    });
    QVERIFY(test::ModalActionsDone());
  }

  void okStoresTheFieldsAndLeavesOtherBits() {
    test::EditorFixture f;
    SetId(f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    f.Img(7145) = 0;
    f.Img(7147) = 0;
    // Every bit but 0x08 is set, so storing the role must add that one bit and would show up if it
    // cleared another.
    f.Img(7446) = 0xF7;
    // The expected image is copied after the setup, so that below only the bytes OK should change
    // need to be written.
    RadioDataFile want = f.state->workingCopy;
    int result = test::RunEditor<ProxDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Edit(d, "proxIdentifier")->text(), QString("123456789A"));
      Check(d, "proxOn")->click();
      // With the old text selected, the first key replaces all ten characters instead of adding to
      // them.
      Edit(d, "proxIdentifier")->selectAll();
      QTest::keyClicks(Edit(d, "proxIdentifier"), "xy");
      Check(d, "levelLong")->click();
      Check(d, "roleAnswering")->click();
      test::Click(d, "okButton");
    });
    // The editor returns 0 after OK and -1 after Cancel.
    QCOMPARE(result, 0);
    want.Img(7147) = 1;
    want.Img(7145) = 2;
    want.Img(7446) = 0xFF;
    // Digits are stored as their own value and letters follow from A = 10, so X is 10 + 23 = 33
    // and Y is 34. The places after the text are filled with 0xFF, which also wipes the rest of
    // the old identifier.
    want.Img(7148) = 33;
    want.Img(7149) = 34;
    for (int i = 2; i < 16; ++i) want.Img(7148 + i) = 0xFF;
    QVERIFY(f.state->workingCopy == want);
  }

  void levelNoButtonStandsForIsLeftAlone() {
    test::EditorFixture f;
    // The buttons cover no level 3. The byte is not touched in the expected image, so OK must
    // leave the 3 in place.
    f.Img(7145) = 3;
    SetId(f, {10, 0x50, 0xFF, 11});  // a code the radio cannot show, then the end
    RadioDataFile want = f.state->workingCopy;
    want.Img(7149) = 36;  // shown as a blank, stored as the blank's code
    // The 11 stood behind the end mark and was never shown. OK writes the whole field anew, so it
    // becomes 0xFF.
    want.Img(7151) = 0xFF;
    test::RunEditor<ProxDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Edit(d, "proxIdentifier")->text(), QString("A "));
      for (const char* level : {"levelShort", "levelMedium", "levelLong"})
        QVERIFY(!Check(d, level)->isChecked());
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
  }

  void cancelStoresNothing() {
    test::EditorFixture f;
    RadioDataFile before = f.state->workingCopy;
    int result = test::RunEditor<ProxDialog>(f.session, [](QWidget* d) {
      Check(d, "proxOn")->click();
      QTest::keyClicks(Edit(d, "proxIdentifier"), "abc");
      test::Click(d, "cancelButton");
    });
    QCOMPARE(result, -1);
    QVERIFY(f.state->workingCopy == before);
  }

  void defaultsButtons() {
    test::EditorFixture f;
    f.state->defaults[587] = 1;
    f.state->defaults[589] = 1;
    f.state->defaults[590] = 10;
    f.state->defaults[591] = 0xFF;
    f.state->defaults[798] = 0x08;
    f.Img(7145) = 7;  // no button: Save Defaults must keep DF 587
    RadioDataFile imageBefore = f.state->workingCopy;
    // Copied after the setup, so byte 587 is expected to stay 1, the medium level that Use
    // Defaults checks.
    DefaultsBuffer want = f.state->defaults;
    want[589] = 0;
    want[590] = 35, want[591] = 0xFF;
    want[798] = 0x00;
    test::RunEditor<ProxDialog>(f.session, [&](QWidget* d) {
      auto* use = test::Named<QPushButton>(d, "useDefaultsButton");
      auto* save = test::Named<QPushButton>(d, "saveDefaultsButton");
      QVERIFY(use->isEnabled() && save->isEnabled());
      test::Click(d, "useDefaultsButton");
      // Once the fields show the defaults, both buttons are disabled. The next change enables
      // them, and saving disables them again.
      QVERIFY(!use->isEnabled() && !save->isEnabled());
      QCOMPARE(Edit(d, "proxIdentifier")->text(), QString("A"));
      QVERIFY(Check(d, "proxOn")->isChecked());
      QVERIFY(Check(d, "levelMedium")->isChecked());
      QVERIFY(Check(d, "roleAnswering")->isChecked());
      // New values saved as the defaults; the level stays at Use Defaults' button.
      Check(d, "proxOn")->click();
      QVERIFY(use->isEnabled() && save->isEnabled());
      Edit(d, "proxIdentifier")->selectAll();
      QTest::keyClicks(Edit(d, "proxIdentifier"), "z");
      Check(d, "roleCalling")->click();
      test::Click(d, "saveDefaultsButton");
      QVERIFY(!use->isEnabled() && !save->isEnabled());
      test::Click(d, "helpButton");
      test::Click(d, "cancelButton");
    });
    // Use Defaults only fills the fields and Save Defaults only writes the defaults, so after
    // Cancel the working copy is as it was.
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    QVERIFY(f.savedFiles[0] == want);
    QCOMPARE(f.helpContexts, std::vector<int>{119});
  }

  // With level 9 no level button is checked, so there is no level to save and the stored default 2
  // has to survive.
  void noLevelCheckedSaveDefaultsKeepsTheDefault() {
    test::EditorFixture f;
    f.Img(7145) = 9;
    f.state->defaults[587] = 2;
    test::RunEditor<ProxDialog>(f.session, [](QWidget* d) {
      Check(d, "proxOn")->click();
      test::Click(d, "saveDefaultsButton");
      test::Click(d, "cancelButton");
    });
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    // QCOMPARE needs both sides of one type, and as an int the byte is printed as a number when
    // the check fails.
    QCOMPARE(int(f.savedFiles[0][587]), 2);
  }
};

// The moc include after this line is needed because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestProxDialog)
#include "test_prox_dialog.moc"
