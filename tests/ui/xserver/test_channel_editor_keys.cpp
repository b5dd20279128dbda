// The channel editor and the memory list as a user meets them on the desktop: clicks give the
// focus, keys go where the focus is, and what is typed is what the WorkingCopy gets.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_editor_dialog.h"
#include "xserver/real_input.h"

using namespace zq4;
using test::Click;
using test::Focused;
using test::Key;
using test::Type;

namespace {

constexpr int kUsed = 2;  // 146.0000 MHz, simplex, offset 600 kHz

void StartDocument() {
  ResetApp();
  InitNewDocument(App().document);
  ChannelRecord r = *ReadChannelRecord(App().document, kUsed);
  r.bytes.fill(0);
  r.SetReceive(1460000);
  r.SetPower(kHigh);
  r.SetCtcssIndex(12);
  r.SetOffsetField(6000);
  r.SetName("USED");
  WriteChannelRecord(App().document, kUsed, r);
  *GetChannelFlags(App().document, kUsed) = kFlagUsed | kFlagVisible;
  SetChannelNameEntry(App().document, kUsed, "USED");
  App().workingCopy = App().document;
}

// The object name of the focused control, or empty when nothing has the focus.
QString FocusedName() {
  return Focused() ? Focused()->objectName() : QString();
}

QLineEdit* ShiftText(QWidget* d) {
  return test::Named<QComboBox>(d, "shift")->lineEdit();
}

// Opens the editor on channel n and runs `act` on it once it is active; the editor's result.
int Edit(int n, std::function<void(QWidget*)> act) {
  test::OnDialog([act = std::move(act)](QWidget* d) {
    QVERIFY(test::Activate(d));
    act(d);
  });
  const int result = ChannelEditorDialog(nullptr, App(), App(), n, nullptr).Run();
  if (!test::ModalActionsDone())
    qWarning("the editor was not acted on");
  return result;
}

std::vector<std::uint8_t> OffsetBytes(int n) {
  const ChannelRecord r = *ReadChannelRecord(App().workingCopy, n);
  return {r.bytes.begin() + 14, r.bytes.begin() + 17};
}

}  // namespace

class TestChannelEditorKeys : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
    AddDisplayFont();
  }
  void init() {
    test::InstallSeamScript();
    StartDocument();
  }

  // The editable shift box keeps what is typed (no completion from its list), and Return in it
  // presses OK as in every other field.
  void typedShiftIsStoredAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<std::uint8_t>>("offset");  // BCD of the offset field
    QTest::addColumn<QString>("transmit");
    QTest::newRow("7 MHz, not 7.6 MHz")
        << "7" << std::vector<std::uint8_t>{0x00, 0x70, 0x00} << "153.0000";
    QTest::newRow("6 MHz, not 600 kHz")
        << "6" << std::vector<std::uint8_t>{0x00, 0x60, 0x00} << "152.0000";
    QTest::newRow("60 MHz") << "60" << std::vector<std::uint8_t>{0x06, 0x00, 0x00} << "206.0000";
    QTest::newRow("a list entry typed whole")
        << "1.6 MHz" << std::vector<std::uint8_t>{0x00, 0x16, 0x00} << "147.6000";
  }
  void typedShiftIsStoredAsTyped() {
    QFETCH(QString, typed);
    QFETCH(std::vector<std::uint8_t>, offset);
    QFETCH(QString, transmit);
    QString shownTransmit;
    const int result = Edit(kUsed, [&](QWidget* d) {
      Click(test::Named<QRadioButton>(d, "duplexPlus"));  // Plus
      Click(ShiftText(d));
      QCOMPARE(Focused(), test::Named(d, "shift"));
      Key(d, Qt::Key_A, Qt::ControlModifier);
      Type(d, typed);
      QCOMPARE(ShiftText(d)->text(), typed);  // nothing completed
      shownTransmit = test::Named<QLineEdit>(d, "transmitFrequency")->text();
      Key(d, Qt::Key_Return);
    });
    QCOMPARE(result, kUsed);  // Return pressed OK
    QVERIFY(test::Messages().empty());
    QCOMPARE(OffsetBytes(kUsed), offset);
    QCOMPARE(ReadChannelRecord(App().workingCopy, kUsed)->Duplex(), int(kPlus));
    QCOMPARE(shownTransmit, transmit);
  }

  // A typo in the receive field is refused with the receive message and the focus stays there;
  // the channel is kept. Only a receive of 0 deletes a used channel (with the transmit message);
  // the focus then goes to the receive field, since the transmit field is disabled.
  void receiveTypoKeepsTheChannel_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a letter") << "x"
                              << "A valid receive frequency is required" << true;
    QTest::newRow("a negative number") << "-146"
                                       << "A valid receive frequency is required" << true;
    QTest::newRow("a letter after digits") << "146.5x"
                                           << "A valid receive frequency is required" << true;
    QTest::newRow("zero") << "0"
                          << "A valid transmit frequency is required" << false;
  }
  void receiveTypoKeepsTheChannel() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    const RadioDataFile before = App().workingCopy;
    QWidget* focusAfter = nullptr;
    QWidget* receive = nullptr;
    const int result = Edit(kUsed, [&](QWidget* d) {
      receive = test::Named<QLineEdit>(d, "receiveFrequency");
      Click(receive);
      Key(d, Qt::Key_A, Qt::ControlModifier);
      Type(d, typed);
      Key(d, Qt::Key_Return);
      focusAfter = Focused();
      QVERIFY(d->isVisible());  // the editor stays open
      Key(d, Qt::Key_Escape);
    });
    QCOMPARE(result, -1);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(test::Messages()[0].text), message);
    QCOMPARE(focusAfter, receive);
    QCOMPARE(IsChannelUsed(App().workingCopy, kUsed), kept);
    if (kept)
      QVERIFY(App().workingCopy == before);
  }

  // A refused shift is reset to the defaults' shift when the field is left, and the transmit
  // field shows the frequency of the reset shift at once.
  void refusedShiftResetsTheTransmitDisplay() {
    QString transmitWhileTyped, transmitAfter, shiftAfter;
    QString focusAfter;
    Edit(kUsed, [&](QWidget* d) {
      Click(test::Named<QRadioButton>(d, "duplexPlus"));  // Plus: 146.6000
      Click(ShiftText(d));
      Key(d, Qt::Key_A, Qt::ControlModifier);
      Type(d, "1.602");
      auto* transmit = test::Named<QLineEdit>(d, "transmitFrequency");
      transmitWhileTyped = transmit->text();
      Key(d, Qt::Key_Tab);  // leave the shift field
      QTRY_VERIFY_WITH_TIMEOUT(!test::Messages().empty(), 20000);
      transmitAfter = transmit->text();
      shiftAfter = ShiftText(d)->text();
      focusAfter = FocusedName();
      Key(d, Qt::Key_Escape);
    });
    QCOMPARE(transmitWhileTyped, QString("147.6020"));
    QCOMPARE(QString::fromStdString(test::Messages().at(0).text),
             QString("Tx Shift must be a 50kHz step."));
    QCOMPARE(shiftAfter, QString("600 kHz"));
    QCOMPARE(transmitAfter, QString("146.6000"));
    QCOMPARE(focusAfter, QString("shift"));
  }

  // Leaving a refused shift for OK, Next or Previous does not check it on the way: the button
  // checks it itself, once, and the editor stays on the channel. Leaving it for Cancel checks
  // nothing, since nothing is kept. The button is pressed and released as a hand does, with the
  // events of the press handled before the release.
  void buttonsTakingTheFocusFromTheShiftCheckItThemselves_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("explained");
    QTest::newRow("OK") << "okButton" << true;
    QTest::newRow("Next") << "nextButton" << true;
    QTest::newRow("Previous") << "previousButton" << true;
    QTest::newRow("Cancel") << "cancelButton" << false;
  }
  void buttonsTakingTheFocusFromTheShiftCheckItThemselves() {
    QFETCH(QString, button);
    QFETCH(bool, explained);
    const RadioDataFile before = App().workingCopy;
    QString titleAfter;
    bool openAfter = false;
    const int result = Edit(kUsed, [&](QWidget* d) {
      Click(ShiftText(d));
      Key(d, Qt::Key_A, Qt::ControlModifier);
      Type(d, "1.602");
      auto* b = test::Named<QPushButton>(d, button.toLatin1().constData());
      const QPoint at = b->mapTo(d, b->rect().center());
      QTest::mousePress(test::WindowOf(b), Qt::LeftButton, Qt::NoModifier, at);
      QCOMPARE(Focused(), b);
      QCoreApplication::processEvents();
      QTest::mouseRelease(test::WindowOf(b), Qt::LeftButton, Qt::NoModifier, at);
      QCoreApplication::processEvents();
      openAfter = d->isVisible();
      titleAfter = d->windowTitle();
      if (openAfter)
        Key(d, Qt::Key_Escape);
    });
    QCOMPARE(result, -1);
    QCOMPARE(openAfter, explained);
    if (explained) {
      QCOMPARE(titleAfter, QString("Edit Memory Channel  2"));
      QCOMPARE(test::Messages().size(), std::size_t(1));
      QCOMPARE(QString::fromStdString(test::Messages()[0].text),
               QString("Tx Shift must be a 50kHz step."));
    } else {
      QVERIFY(test::Messages().empty());
    }
    QVERIFY(App().workingCopy == before);
  }

  // Tab walks the editor in the order the fields are seen: the duplex buttons right after the
  // frequency fields and the shift.
  void tabFollowsTheVisualOrder() {
    QStringList walked;
    Edit(kUsed, [&](QWidget* d) {
      QCOMPARE(Focused(), test::Named(d, "receiveFrequency"));
      for (int k = 0; k < 24; ++k) {
        walked << FocusedName();
        Key(d, Qt::Key_Tab);
      }
      Key(d, Qt::Key_Escape);
    });
    // The transmit field is disabled (simplex); of the duplex buttons only the checked one
    // takes the focus.
    const QStringList expected = {"receiveFrequency",
                                  "shift",
                                  "duplexSimplex",
                                  "toneMode",
                                  "ctcssTone",
                                  "dcsCode",
                                  "mode",
                                  "power",
                                  "step",
                                  "channelName",
                                  "bandDefaultsButton",
                                  "channelComment",
                                  "skip",
                                  "masked",
                                  "mark",
                                  "option1",
                                  "option2",
                                  "pictureList",
                                  "previousButton",
                                  "nextButton",
                                  "okButton",
                                  "cancelButton",
                                  "helpButton",
                                  "receiveFrequency"};
    QCOMPARE(walked, expected);
  }
};

QTEST_MAIN(TestChannelEditorKeys)
#include "test_channel_editor_keys.moc"
