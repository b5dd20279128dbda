// The Autodial dialog: telephone layout, the display switch, the input errors with the focus on
// the offending memory, and the defaults buttons.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/editors/autodial_code.h"
#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/editors/settings/autodial_dialog.h"

using namespace zq4;

namespace {
// Memory n as the user counts them, from 1.
QLineEdit* Memory(QWidget* d, int n) {
  return test::Named<QLineEdit>(d, qPrintable(QStringLiteral("autodialMemory%1").arg(n)));
}
QCheckBox* Check(QWidget* d, const char* name) {
  return test::Named<QCheckBox>(d, name);
}
QPushButton* Button(QWidget* d, const char* name) {
  return test::Named<QPushButton>(d, name);
}
void Type(QLineEdit* e, const QString& text) {
  e->selectAll();
  QTest::keyClicks(e, text);
}
void SetMemory(test::EditorFixture& f, int n, std::initializer_list<std::uint8_t> codes) {
  std::size_t at = 7192 + 16 * (n - 1);
  for (int i = 0; i < 16; ++i) f.Img(at + i) = 0xFF;
  int i = 0;
  for (std::uint8_t c : codes) f.Img(at + i++) = c;
}
const Message kInvalid{kInvalidDigitText, "Input Error", Icon::Stop, Buttons::Ok};
}  // namespace

class TestAutodialDialog : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void showsTheTelephoneLayoutAndOkStoresTheCodes() {
    test::EditorFixture f;
    SetMemory(f, 1, {5, 5, 5, 1, 2, 3, 4});
    SetMemory(f, 2, {1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4});
    SetMemory(f, 3, {5, 5, 5, 1, 2, 3, 4, 5});
    f.Img(7444) = 0xFE;
    RadioDataFile want = f.state->workingCopy;
    int result = test::RunEditor<AutodialDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Memory(d, 1)->text(), QString("555-1234"));
      QCOMPARE(Memory(d, 2)->text(), QString("1-800-555-1234"));
      QCOMPARE(Memory(d, 3)->text(), QString("55512345"));
      QCOMPARE(Memory(d, 4)->text(), QString());
      Type(Memory(d, 4), "1-800-555-1234");
      Type(Memory(d, 3), "    ");
      Check(d, "autodialOn")->click();
      test::Click(d, "okButton");
    });
    QCOMPARE(result, 0);
    const std::uint8_t typed[11] = {1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4};
    for (int i = 0; i < 16; ++i) want.Img(7192 + 32 + i) = 0xFF;
    for (int i = 0; i < 16; ++i) want.Img(7192 + 48 + i) = i < 11 ? typed[i] : 0xFF;
    want.Img(7444) = 0xFF;
    QVERIFY(f.state->workingCopy == want);
    QVERIFY(test::Messages().empty());
  }

  void displaySwitchRewritesTheFieldsAtOnceAndHoldsForTheRun() {
    test::EditorFixture f;
    f.state->autodialSymbols = false;
    SetMemory(f, 1, {14, 1, 15});
    RadioDataFile before = f.state->workingCopy;
    test::RunEditor<AutodialDialog>(f.session, [](QWidget* d) {
      QVERIFY(!Check(d, "autodialSymbols")->isChecked());
      QCOMPARE(Memory(d, 1)->text(), QString("E1F"));
      Check(d, "autodialSymbols")->click();
      QCOMPARE(Memory(d, 1)->text(), QString("*1#"));
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->autodialSymbols);
    QVERIFY(f.state->workingCopy == before);
    test::RunEditor<AutodialDialog>(f.session, [](QWidget* d) {
      QVERIFY(Check(d, "autodialSymbols")->isChecked());
      QCOMPARE(Memory(d, 1)->text(), QString("*1#"));
      test::Click(d, "cancelButton");
    });
  }

  void badMemoryIsReportedAndKeepsTheDialogOpenOnIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << "b" << QString(kInvalidDigitText);
    QTest::newRow("seventeen digits") << "12345678901234567" << QString(kTooManyDigitsText);
    // Blanks and dashes take no digit room: the seventeenth digit is seen, not cut off.
    QTest::newRow("seventeen digits in groups")
        << "1234 5678 9012 3456 7" << QString(kTooManyDigitsText);
    QTest::newRow("seventeen digits with dashes")
        << "1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-67" << QString(kTooManyDigitsText);
  }
  void badMemoryIsReportedAndKeepsTheDialogOpenOnIt() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    test::EditorFixture f;
    RadioDataFile want = f.state->workingCopy;
    bool focused = false;
    int result = test::RunEditor<AutodialDialog>(f.session, [&](QWidget* d) {
      Type(Memory(d, 1), "12");
      Memory(d, 5)->clear();
      Type(Memory(d, 5), typed);  // typed key by key, as far as the field takes it
      Type(Memory(d, 6), "3");
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      focused = QApplication::focusWidget() == Memory(d, 5) || d->focusWidget() == Memory(d, 5);
      Type(Memory(d, 5), "*");
      test::Click(d, "okButton");
    });
    QCOMPARE(result, 0);
    QVERIFY(focused);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(test::Messages()[0].text), text);
    QCOMPARE(test::Messages()[0].caption, std::string("Input Error"));
    QCOMPARE(int(test::Messages()[0].icon), int(Icon::Stop));
    want.Img(7192) = 1, want.Img(7193) = 2;
    want.Img(7192 + 64) = 14;
    want.Img(7192 + 80) = 3;
    QVERIFY(f.state->workingCopy == want);
  }

  void cancelAfterARefusedOkStoresNothing() {
    test::EditorFixture f;
    RadioDataFile before = f.state->workingCopy;
    int result = test::RunEditor<AutodialDialog>(f.session, [](QWidget* d) {
      Type(Memory(d, 1), "12");
      Type(Memory(d, 2), "x");
      test::Click(d, "okButton");
      test::Click(d, "cancelButton");
    });
    QCOMPARE(result, -1);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QVERIFY(test::Messages()[0] == kInvalid);
    // The WorkingCopy holds memory 1 from the refused OK; the editor's caller drops it.
    QCOMPARE(int(f.Img(7192)), 1);
    f.Img(7192) = before.Img(7192), f.Img(7193) = before.Img(7193);
    QVERIFY(f.state->workingCopy == before);
  }

  void defaultsButtons() {
    test::EditorFixture f;
    f.state->defaults[634 + 16] = 9;
    f.state->defaults[635 + 16] = 0xFF;
    f.state->defaults[796] = 0x01;
    f.Img(7444) = 0x00;
    RadioDataFile imageBefore = f.state->workingCopy;
    DefaultsBuffer want = f.state->defaults;
    for (int i = 0; i < 16; ++i) want[634 + 32 + i] = i < 2 ? 0x0A + i : 0xFF;
    want[796] = 0x00;
    test::RunEditor<AutodialDialog>(f.session, [](QWidget* d) {
      test::Click(d, "useDefaultsButton");
      QVERIFY(test::DefaultsButtonsDisabled(d));
      QCOMPARE(Memory(d, 2)->text(), QString("9"));
      QVERIFY(Check(d, "autodialOn")->isChecked());
      Type(Memory(d, 3), "q");  // refused: nothing written
      QVERIFY(Button(d, "saveDefaultsButton")->isEnabled());
      test::Click(d, "saveDefaultsButton");
      QVERIFY(Button(d, "saveDefaultsButton")->isEnabled());
      Type(Memory(d, 3), "AB");
      Check(d, "autodialOn")->click();
      test::Click(d, "saveDefaultsButton");
      QVERIFY(test::DefaultsButtonsDisabled(d));
      test::Click(d, "helpButton");
      test::Click(d, "cancelButton");
    });
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    QVERIFY(f.savedFiles[0] == want);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(f.helpContexts, std::vector<int>{108});
  }
};

QTEST_MAIN(TestAutodialDialog)
#include "test_autodial_dialog.moc"
