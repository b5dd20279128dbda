// The WX Names dialog: names shown without trailing blanks and up to a zero byte, stored blank
// padded, and the defaults buttons over exactly the ten names.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/editors/settings/radio_text_validator.h"
#include "ui/editors/settings/wx_names_dialog.h"

using namespace zq4;

namespace {
// Name n as the user counts them, from 1.
QLineEdit* Name(QWidget* d, int n) {
  // Builds the object name from n, so 1 gives "wxName1" and 10 gives "wxName10".
  return test::Named<QLineEdit>(d, qPrintable(QStringLiteral("wxName%1").arg(n)));
}
// Name n takes eight bytes from 7054 + 8 * (n - 1), so name 10 starts at 7126. The text must hold
// at least eight characters, padding included, because eight are read whatever its length.
void SetName(test::EditorFixture& f, int n, const std::string& bytes) {
  for (int i = 0; i < 8; ++i) f.Img(7054 + 8 * (n - 1) + i) = static_cast<std::uint8_t>(bytes[i]);
}
// Types text as the keyboard does, one key at a time, any character (keyClicks takes ASCII only).
void TypeKeys(QWidget* w, const QString& text) {
  // Goes by UTF-16 units, which is enough here because the characters the tests type take one unit
  // each.
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}
// Returns all eight bytes, blanks and zero bytes included, so a test sees the padding that the
// dialog hides.
std::string Stored(const RadioDataFile& file, int n) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += static_cast<char>(file.Img(7054 + 8 * (n - 1) + i));
  return s;
}
}  // namespace

class TestWxNamesDialog : public QObject {
  Q_OBJECT
 private slots:
  // Tests below compare exact beep and message lists, so the script is installed afresh before
  // each run.
  void init() { test::InstallSeamScript(); }

  // A pasted name keeps the eight characters that fit after the ones the radio cannot show are
  // dropped.
  void pastedNameIsFilteredBeforeItIsCut() {
    test::EditorFixture f;
    int result = test::RunEditor<WxNamesDialog>(f.session, [](QWidget* d) {
      Name(d, 1)->setFocus();
      // Nine letters with eight Chinese characters between them, 17 in all. Cutting to eight first
      // would leave just ABCD; filtering first leaves ABCDEFGHI, which is then cut to ABCDEFGH.
      QGuiApplication::clipboard()->setText(
          QString::fromUtf8("A\u4E2DB\u4E2DC\u4E2DD\u4E2DE\u4E2DF\u4E2DG\u4E2DH\u4E2DI"));
      // Pastes through the keyboard shortcut, the way a user does, and not by setting the text.
      QTest::keyClick(Name(d, 1), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(Name(d, 1)->text(), QString("ABCDEFGH"));
      test::Click(d, "okButton");
    });
    QCOMPARE(result, 0);
    QCOMPARE(Stored(f.state->workingCopy, 1), std::string("ABCDEFGH"));
    QVERIFY(test::Beeps() > 0);
  }

  void namesAreShownTrimmedAndStoredPadded() {
    test::EditorFixture f;
    SetName(f, 1, "NOAA 1  ");
    // The length is given so that the zero byte and the letters after it get into the string.
    SetName(f, 2, std::string("AB\0CDEFG", 8));
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // escape.
    SetName(f, 3,
            "\x9A"
            "COLD   ");
    int result = test::RunEditor<WxNamesDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Name(d, 1)->text(), QString("NOAA 1"));
      QCOMPARE(Name(d, 2)->text(), QString("AB"));
      // A byte such as 0x9A is shown as a private-use character, here U+E09A, and must turn back
      // into the same byte when stored.
      QCOMPARE(Name(d, 3)->text(), QString(QChar(0x9A + 0xE000)) + "COLD");
      QCOMPARE(Name(d, 10)->text(), QString());
      QCOMPARE(qobject_cast<const FilteringValidator*>(Name(d, 4)->validator())->Limit(), 8);
      Name(d, 4)->setFocus();
      QTest::keyClicks(Name(d, 4), "WX1");
      // Ten letters are typed and the first eight stay.
      QTest::keyClicks(Name(d, 5), "ABCDEFGHIJ");
      test::Click(d, "okButton");
    });
    QCOMPARE(result, 0);
    QCOMPARE(Stored(f.state->workingCopy, 1), std::string("NOAA 1  "));
    // The letters after the zero byte were never shown, so OK replaces them with blanks.
    QCOMPARE(Stored(f.state->workingCopy, 2), std::string("AB      "));
    QCOMPARE(Stored(f.state->workingCopy, 3), std::string("\x9A"
                                                          "COLD   "));
    QCOMPARE(Stored(f.state->workingCopy, 4), std::string("WX1     "));
    QCOMPARE(Stored(f.state->workingCopy, 5), std::string("ABCDEFGH"));
    QCOMPARE(Stored(f.state->workingCopy, 10), std::string("        "));
  }

  // Characters no radio byte stands for are dropped as they come, with a beep; everything the
  // radio can show (Latin-1, the split sign) is kept and stored as its own byte.
  void onlyRadioCharactersAreTaken_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    // The exact number of beeps: one for each character dropped in these rows, and none when all
    // are kept.
    QTest::addColumn<int>("beeps");
    // The euro sign and the Chinese character are dropped, which makes two beeps; two characters
    // stay and six blanks fill the name.
    QTest::newRow("euro and CJK typed")
        << QString::fromUtf8("\u20ACA\u65E5\u00E9") << QString() << QString::fromUtf8("A\u00E9")
        << QByteArray("A\xE9      ", 8) << 2;
    QTest::newRow("Latin-1 and the split sign")
        << QString::fromUtf8("Caf\u00E9 \u00B1") << QString()
        << QString::fromUtf8("Caf\u00E9 \u00B1") << QByteArray("Caf\xE9 \xB1  ", 8) << 0;
    // One letter is typed and four characters are inserted after it; the dash is dropped and the
    // letters on both sides of it stay.
    QTest::newRow("pasted text keeps the rest")
        << QString("N") << QString::fromUtf8("O\u2013AA") << QString("NOAA")
        << QByteArray("NOAA    ", 8) << 1;
  }
  void onlyRadioCharactersAreTaken() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(int, beeps);
    test::EditorFixture f;
    test::RunEditor<WxNamesDialog>(f.session, [&](QWidget* d) {
      QLineEdit* e = Name(d, 6);
      e->setFocus();
      TypeKeys(e, typed);
      // Goes in as one piece, unlike the typed text, so the filter has to pick the bad character
      // out of the middle.
      if (!pasted.isEmpty())
        e->insert(pasted);
      QCOMPARE(e->text(), shown);
      test::Click(d, "okButton");
    });
    QCOMPARE(test::Beeps(), beeps);
    QCOMPARE(Stored(f.state->workingCopy, 6), stored.toStdString());
  }

  void okWithoutChangesAndCancelLeaveTheImage() {
    test::EditorFixture f;
    // Blanks in front must survive an OK; only those at the end are trimmed for display and put
    // back.
    SetName(f, 7, "  MID   ");
    RadioDataFile before = f.state->workingCopy;
    QCOMPARE(
        test::RunEditor<WxNamesDialog>(f.session, [](QWidget* d) { test::Click(d, "okButton"); }),
        0);
    QVERIFY(f.state->workingCopy == before);
    QCOMPARE(test::RunEditor<WxNamesDialog>(f.session,
                                            [](QWidget* d) {
                                              // Cancel has to throw away a real edit, so a letter
                                              // is typed first.
                                              QTest::keyClicks(Name(d, 7), "X");
                                              test::Click(d, "cancelButton");
                                            }),
             -1);
    QVERIFY(f.state->workingCopy == before);
  }

  void defaultsButtons() {
    test::EditorFixture f;
    f.session.useDefaults = true;
    const char* names = "NOAA 1  NOAA 2  ";
    // The names begin at 496 in the defaults buffer, so these 16 bytes fill the first two.
    std::copy_n(names, 16, f.state->defaults.begin() + 496);
    RadioDataFile imageBefore = f.state->workingCopy;
    // Copied after the two names are set, so it differs from the buffer only by the edits that
    // follow.
    DefaultsBuffer want = f.state->defaults;
    // Name 9 lies eight names in: 496 + 8 * 8 = 560.
    std::copy_n("WX 9    ", 8, want.begin() + 496 + 8 * 8);
    // A cleared field is saved as eight blanks, not left at its old value.
    std::copy_n("        ", 8, want.begin() + 496);
    test::RunEditor<WxNamesDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Name(d, 1)->text(), QString("NOAA 1"));
      // The fields already show the defaults, so there is nothing to use or to save.
      QVERIFY(test::DefaultsButtonsDisabled(d));
      Name(d, 1)->clear();
      QTest::keyClicks(Name(d, 9), "WX 9");
      QVERIFY(test::DefaultsButtonsEnabled(d));
      test::Click(d, "saveDefaultsButton");
      // Once saved, the shown names are the defaults again.
      QVERIFY(test::DefaultsButtonsDisabled(d));
      test::Click(d, "helpButton");
      test::Click(d, "cancelButton");
    });
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    // Compares the whole buffer, so a save that touched anything besides the names would fail.
    QVERIFY(f.savedFiles[0] == want);
    QCOMPARE(f.helpContexts, std::vector<int>{123});
  }

  void saveDefaultsThatCannotBeWrittenSaysSoAndKeepsTheButtons() {
    test::EditorFixture f;
    f.state->defaultsPath = f.folder.filePath("gone/zq4.def").toStdString();  // no such folder
    std::vector<Message> shown;
    bool enabledAfter = false;
    test::RunEditor<WxNamesDialog>(f.session, [&](QWidget* d) {
      QTest::keyClicks(Name(d, 3), "WX 3");
      test::Click(d, "saveDefaultsButton");
      // Taken while the dialog is still open, so the message must come from the save itself and
      // not from closing.
      shown = test::Messages();
      // After a failed save the buttons stay enabled, so the user can try again.
      enabledAfter = test::DefaultsButtonsEnabled(d);
      test::Click(d, "cancelButton");
    });
    QCOMPARE(shown, std::vector{StopMessage("Cannot create file:\n" + f.state->defaultsPath)});
    QVERIFY(enabledAfter);
    // Name 3 starts 16 bytes in, which makes the range 512 up to 520.
    QCOMPARE(
        std::string(f.state->defaults.begin() + 496 + 16, f.state->defaults.begin() + 504 + 16),
        std::string("WX 3    "));  // the buffer keeps the names for the run
  }

  void useDefaultsThenOkStoresTheDefaultNames() {
    test::EditorFixture f;
    // Name 10 is the last one: 496 + 8 * 9 = 568.
    std::copy_n("STORM   ", 8, f.state->defaults.begin() + 496 + 8 * 9);
    test::RunEditor<WxNamesDialog>(f.session, [](QWidget* d) {
      // The typed letter must give way to the default name and not be joined to it.
      QTest::keyClicks(Name(d, 10), "X");
      test::Click(d, "useDefaultsButton");
      QCOMPARE(Name(d, 10)->text(), QString("STORM"));
      test::Click(d, "okButton");
    });
    QCOMPARE(Stored(f.state->workingCopy, 10), std::string("STORM   "));
  }
};

QTEST_MAIN(TestWxNamesDialog)
#include "test_wx_names_dialog.moc"
