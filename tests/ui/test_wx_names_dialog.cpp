// The WX Names dialog: names shown without trailing blanks and up to a zero byte, stored blank
// padded, and the defaults buttons over exactly the ten names.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/app/controls.h"
#include "ui/editors/settings/wx_names_dialog.h"

using namespace zq4;

namespace {
QLineEdit* Name(QWidget* d, int n) {
  return qobject_cast<QLineEdit*>(FindControl(d, 100 + n));
}
QPushButton* Button(QWidget* d, int id) {
  return qobject_cast<QPushButton*>(FindControl(d, id));
}
void SetName(test::EditorFixture& f, int n, const std::string& bytes) {
  for (int i = 0; i < 8; ++i) f.Img(7054 + 8 * (n - 1) + i) = static_cast<std::uint8_t>(bytes[i]);
}
std::string Stored(const RadioDataFile& file, int n) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += static_cast<char>(file.Img(7054 + 8 * (n - 1) + i));
  return s;
}
}  // namespace

class TestWxNamesDialog : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void namesAreShownTrimmedAndStoredPadded() {
    test::EditorFixture f;
    SetName(f, 1, "NOAA 1  ");
    SetName(f, 2, std::string("AB\0CDEFG", 8));
    SetName(f, 3,
            "\x9A"
            "COLD   ");
    int result = test::RunEditor(DlgProcWxNames, f.session, [](QWidget* d) {
      QCOMPARE(Name(d, 1)->text(), QString("NOAA 1"));
      QCOMPARE(Name(d, 2)->text(), QString("AB"));
      QCOMPARE(Name(d, 3)->text(), QString(QChar(0x9A + 0xE000)) + "COLD");
      QCOMPARE(Name(d, 10)->text(), QString());
      QCOMPARE(Name(d, 4)->maxLength(), 8);
      Name(d, 4)->setFocus();
      QTest::keyClicks(Name(d, 4), "WX1");
      QTest::keyClicks(Name(d, 5), "ABCDEFGHIJ");
      test::ClickControl(d, 1);
    });
    QCOMPARE(result, 0);
    QCOMPARE(Stored(f.state->workingCopy, 1), std::string("NOAA 1  "));
    QCOMPARE(Stored(f.state->workingCopy, 2), std::string("AB      "));
    QCOMPARE(Stored(f.state->workingCopy, 3), std::string("\x9A"
                                                          "COLD   "));
    QCOMPARE(Stored(f.state->workingCopy, 4), std::string("WX1     "));
    QCOMPARE(Stored(f.state->workingCopy, 5), std::string("ABCDEFGH"));
    QCOMPARE(Stored(f.state->workingCopy, 10), std::string("        "));
  }

  void okWithoutChangesAndCancelLeaveTheImage() {
    test::EditorFixture f;
    SetName(f, 7, "  MID   ");
    RadioDataFile before = f.state->workingCopy;
    QCOMPARE(
        test::RunEditor(DlgProcWxNames, f.session, [](QWidget* d) { test::ClickControl(d, 1); }),
        0);
    QVERIFY(f.state->workingCopy == before);
    QCOMPARE(test::RunEditor(DlgProcWxNames, f.session,
                             [](QWidget* d) {
                               QTest::keyClicks(Name(d, 7), "X");
                               test::ClickControl(d, 2);
                             }),
             -1);
    QVERIFY(f.state->workingCopy == before);
  }

  void defaultsButtons() {
    test::EditorFixture f;
    f.session.useDefaults = true;
    const char* names = "NOAA 1  NOAA 2  ";
    std::copy_n(names, 16, f.state->defaults.begin() + 496);
    RadioDataFile imageBefore = f.state->workingCopy;
    DefaultsBuffer want = f.state->defaults;
    std::copy_n("WX 9    ", 8, want.begin() + 496 + 8 * 8);
    std::copy_n("        ", 8, want.begin() + 496);
    test::RunEditor(DlgProcWxNames, f.session, [](QWidget* d) {
      QCOMPARE(Name(d, 1)->text(), QString("NOAA 1"));
      QVERIFY(!Button(d, 111)->isEnabled() && !Button(d, 112)->isEnabled());
      Name(d, 1)->clear();
      QTest::keyClicks(Name(d, 9), "WX 9");
      QVERIFY(Button(d, 111)->isEnabled() && Button(d, 112)->isEnabled());
      test::ClickControl(d, 112);
      QVERIFY(!Button(d, 111)->isEnabled() && !Button(d, 112)->isEnabled());
      test::ClickControl(d, 9);
      test::ClickControl(d, 2);
    });
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    QVERIFY(f.savedFiles[0] == want);
    QCOMPARE(f.helpContexts, std::vector<int>{123});
  }

  void useDefaultsThenOkStoresTheDefaultNames() {
    test::EditorFixture f;
    std::copy_n("STORM   ", 8, f.state->defaults.begin() + 496 + 8 * 9);
    test::RunEditor(DlgProcWxNames, f.session, [](QWidget* d) {
      QTest::keyClicks(Name(d, 10), "X");
      test::ClickControl(d, 111);
      QCOMPARE(Name(d, 10)->text(), QString("STORM"));
      test::ClickControl(d, 1);
    });
    QCOMPARE(Stored(f.state->workingCopy, 10), std::string("STORM   "));
  }
};

QTEST_MAIN(TestWxNamesDialog)
#include "test_wx_names_dialog.moc"
