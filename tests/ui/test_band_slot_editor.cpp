// The VFO and Home band items of the "&Memory" menu: the channel editor on one band slot, its
// title and hidden fields, the band check on OK, the commit with the active-channel refresh, and
// Cancel discarding everything.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/image_map.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"

using namespace zq4;

namespace {

QLineEdit* Field(QWidget* d, const char* name) {
  return test::Named<QLineEdit>(d, name);
}

// Moves the keyboard focus as a click or Tab would (the dialog must be the active window).
void FocusOn(QWidget* w) {
  // In an inactive window setFocus() just notes the widget and no focus event is sent, so the
  // check that runs on leaving a field would not start.
  QApplication::setActiveWindow(w->window());
  w->setFocus(Qt::TabFocusReason);
}

// Focus stays in the field after typing; a test that needs the check on leaving must move it on
// with FocusOn().
void TypeInto(QLineEdit* e, const QString& text) {
  FocusOn(e);
  e->selectAll();
  QTest::keyClicks(e, text);
}

std::vector<std::uint8_t> ImageBytes(const RadioDataFile& f, std::size_t at, std::size_t n) {
  return {f.Image().begin() + at, f.Image().begin() + at + n};
}

}  // namespace

class TestBandSlotEditor : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
  }
  // Each test begins with a working copy equal to the document, the state that the comparisons
  // after a command rely on.
  void init() {
    test::InstallSeamScript();
    ResetApp();
    InitNewDocument(App().document);
    App().workingCopy = App().document;
  }

  void helpButtonOpensItsTopic() {
    SetHelpFolder(QStringLiteral(ZQ4M_BIN_DIR "/help"));
    QString page;
    test::WhenModalShown([&](QWidget* d) {
      test::Click(d, "helpButton");
      auto* browser = HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
      page = browser ? browser->source().fileName() : QString();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::FirstBandItem), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(!page.isEmpty());
    QCOMPARE(page, HelpTopicFile(111));
    QuitHelp();
  }

  void eachBandItemOpensItsSlot_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("VFO A MW") << 113 << "Edit VFO A MW";
    QTest::newRow("VFO A Act2") << 122 << "Edit VFO A Act2";
    QTest::newRow("VFO B 6m") << 127 << "Edit VFO B 6m";
    QTest::newRow("VFO B U Ham") << 129 << "Edit VFO B U Ham";
    QTest::newRow("Home MW") << 133 << "Edit Home MW";
    QTest::newRow("Home Act2") << 142 << "Edit Home Act2";
  }
  void eachBandItemOpensItsSlot() {
    QFETCH(int, id);
    QFETCH(QString, title);
    QString shown;
    test::WhenModalShown([&](QWidget* d) {
      shown = d->windowTitle();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(id, nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(shown, title);
  }

  void vfoSlotIsEditedAndTheActiveChannelFollows() {
    // The radio is on VFO B in the U Ham band.
    App().document.Img(img::kOperatingMode) = 1;
    App().document.Img(img::kActiveVfo) = 1;
    App().document.Img(img::kVfoBBand) = 6;
    App().workingCopy = App().document;
    const std::uint8_t flagsBefore = *GetChannelFlags(App().document, -17);
    QString title;
    bool nameShown = true, splitEnabled = true, nextEnabled = true;
    test::WhenModalShown([&](QWidget* d) {
      title = d->windowTitle();
      nameShown = test::Named(d, "channelName")->isVisible();
      splitEnabled = test::Named(d, "duplexSplit")->isEnabled();
      nextEnabled = test::Named(d, "nextButton")->isEnabled();
      TypeInto(Field(d, "receiveFrequency"), "440");
      FocusOn(test::Named(d, "ctcssTone"));
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::FirstBandItem) + 16, nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(title, QString("Edit VFO B U Ham"));
    QVERIFY(!nameShown);
    QVERIFY(!splitEnabled);
    QVERIFY(!nextEnabled);
    QVERIFY(test::Messages().empty());
    const ChannelRecord r = *ReadChannelRecord(App().document, -17);
    QCOMPARE(r.Receive(), 4400000);
    QCOMPARE(*GetChannelFlags(App().document, -17), flagsBefore);
    QCOMPARE(ImageBytes(App().document, img::kActiveCopy + 8, 3),
             (std::vector<std::uint8_t>{0x44, 0x00, 0x00}));
    QVERIFY(App().doc.changed);
    QVERIFY(App().workingCopy == App().document);
  }

  void aSlotRefusesAnotherBandAndCancelDiscards() {
    // Option 1 set in the V Ham slot of VFO A: leaving the receive field with a new frequency
    // clears it in the slot at once, and Cancel still discards that.
    ChannelRecord r = *ReadChannelRecord(App().document, -6);
    r.SetOption1(true);
    WriteChannelRecord(App().document, -6, r);
    App().workingCopy = App().document;
    const RadioDataFile before = App().document;
    bool optionAfterLeaving = true;
    test::WhenModalShown([&](QWidget* d) {
      TypeInto(Field(d, "receiveFrequency"), "430.0000");
      test::Click(d, "okButton");  // refused
      QVERIFY(d->isVisible());
      TypeInto(Field(d, "receiveFrequency"), "146.5");
      FocusOn(test::Named(d, "ctcssTone"));  // leaves the receive field
      optionAfterLeaving = test::Named<QAbstractButton>(d, "option1")->isChecked();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::FirstBandItem) + 5, nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0], StopMessage("A valid receive frequency is required"));
    QVERIFY(!optionAfterLeaving);
    QVERIFY(App().document == before);
    QVERIFY(!App().doc.changed);
  }

  void leavingTheShiftFieldChecksIt() {
    const RadioDataFile before = App().document;
    QString shiftAfter;
    bool focusBack = false;
    test::WhenModalShown([&](QWidget* d) {
      auto* shift = test::Named<QComboBox>(d, "shift");
      TypeInto(shift->lineEdit(), "612.5 kHz");
      FocusOn(test::Named(d, "ctcssTone"));
      QTRY_COMPARE(int(test::Messages().size()), 1);
      shiftAfter = shift->currentText();
      focusBack = shift->lineEdit()->hasFocus();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::FirstBandItem) + 6, nullptr));  // VFO A, U Ham
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(test::Messages()[0], (Message{"Tx Shift must be a 50kHz step.", "Tx Shift Error",
                                           Icon::Exclamation, Buttons::Ok}));
    QCOMPARE(shiftAfter, QString("600 kHz"));
    QVERIFY(focusBack);
    QVERIFY(App().document == before);
  }

  void okWithoutChangesLeavesTheDocumentUnchanged() {
    const RadioDataFile before = App().document;
    QString title;
    bool stepEnabled = true, nameShown = false;
    test::WhenModalShown([&](QWidget* d) {
      title = d->windowTitle();
      stepEnabled = test::Named(d, "step")->isEnabled();
      nameShown = test::Named(d, "channelName")->isVisible();
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::FirstBandItem) + 20, nullptr));  // Home, MW
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(title, QString("Edit Home MW"));
    QVERIFY(!stepEnabled);
    QVERIFY(nameShown);
    QVERIFY(test::Messages().empty());
    QVERIFY(App().document == before);
    QVERIFY(!App().doc.changed);
  }
};

QTEST_MAIN(TestBandSlotEditor)
#include "test_band_slot_editor.moc"
