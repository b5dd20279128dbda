// The Radio menu on the offscreen platform against the simulated radio on a loopback cable:
// Get data from, Send data to, Create Template and Com port setup, with their messages, Cancel,
// and the document left alone by every failure and by every send.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/document/new_document.h"
#include "core/document/template_file.h"
#include "core/link/clone_send.h"
#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"
#include "core/model/channel_record.h"
#include "core/model/channel_tables.h"
#include "support/cable_rig.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/link/link_port.h"
#include "ui/link/progress_bar.h"

using namespace zq4;
using link::LoopbackCable;
using link::RadioSim;
using link::SimFaults;

namespace {

// Starts from a new document and adds letters over 80 bytes and a name for channel 1, so the image
// differs from the document each test begins with. Without such a difference DocumentHolds would
// be true before anything was received. The version goes into byte 8; the template test passes 2
// and expects the nine kHz mode from it.
RadioSim::Image RadioImage(std::uint8_t version = 0) {
  RadioDataFile file;
  InitNewDocument(file);
  RadioSim::Image image;
  std::copy(file.Image().begin(), file.Image().end(), image.begin());
  for (std::size_t i = 7054; i < 7134; ++i) image[i] = static_cast<std::uint8_t>('A' + i % 26);
  const char* name = "CLUBRPT ";
  // Copies exactly eight characters, the trailing blank included and the string's terminator left
  // out. The receiving test reads them back as the name entry of channel 1.
  for (int i = 0; i < 8; ++i) image[618 + 6 + i] = static_cast<std::uint8_t>(name[i]);
  image[8] = version;
  return image;
}

using test::CableRig;
using test::kDevice1;
using test::kDevice2;
using test::kPort1;
using test::kPort2;
using test::kSetupEntry1;

// Compares as many bytes as the radio's image has, so the document's image must be at least that
// long. Anything the document holds beyond it is not looked at.
bool DocumentHolds(const RadioSim::Image& image) {
  return std::equal(image.begin(), image.end(), App().document.Image().begin());
}

}  // namespace

// A CableRig puts a simulated radio on the cable behind the program's port and leaves that port
// open. RunCommand blocks in a modal dialog while the rig's timer moves the bytes, so whatever
// must happen during a transfer is queued with WhenModalShown or hung on a timer beforehand.
// Answers to message boxes are scripted in advance too, and the outcome is read from messages,
// document and transmitted bytes.
class TestLinkDialogs : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;

  QString Native(const char* name) const {
    return QDir::toNativeSeparators(folder_.filePath(QString::fromLatin1(name)));
  }

 private slots:
  // The reset comes first because the settings and the data folder are filled in on top of it.
  // Document and working copy start equal and unchanged, which the failure tests rely on.
  void init() {
    ResetApp();
    test::InstallSeamScript();
    // Paths as the program hands them to the core, in the platform's separators.
    App().settings.path = Native("Orvik.ini").toStdString();
    App().settings.flags.useDontAskDefaults = true;
    App().doc.dataDir = QDir::toNativeSeparators(folder_.path()).toStdString();
    InitNewDocument(App().document);
    App().workingCopy = App().document;
  }

  void getDataBecomesTheChangedDocument() {
    const RadioSim::Image image = RadioImage();
    CableRig rig(RadioSim::Sender(image));
    // The dialog and its bar are destroyed while RunCommand is still running. QPointer turns null
    // at that moment, so the timer handler cannot reach a deleted bar.
    QPointer<ProgressBar> bar;
    int percentSeen = 0;
    test::WhenModalShown([&](QWidget* d) {
      bar = dynamic_cast<ProgressBar*>(test::Named(d, "progressBar"));
      // Samples the bar on each tick of the rig's timer and keeps the highest value, since the bar
      // can no longer be asked once the command returns. Passing the dialog as context drops the
      // connection along with it.
      QObject::connect(&rig.pump, &QTimer::timeout, d, [&] {
        if (bar)
          percentSeen = std::max(percentSeen, bar->Percent());
      });
      rig.radio.Start();  // the user starts the radio's transmission
    });
    RunCommand(Id(Command::GetData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    QVERIFY(rig.radio.Completed());
    QVERIFY(DocumentHolds(image));
    // Received data counts as a new document that has not been saved: it is marked changed and has
    // no file name yet.
    QVERIFY(App().doc.changed);
    QVERIFY(App().doc.untitled);
    QCOMPARE(GetChannelNameEntry(App().document, 1), std::string("CLUBRPT "));
    QVERIFY(App().workingCopy == App().document);
    QCOMPARE(percentSeen, 100);
  }

  void getDataFailuresLeaveTheNewDocument_data() {
    // The number picks the simulated fault in the test body. The last column says whether the
    // program's final byte on the cable is the abort code, which tells the radio that the transfer
    // was given up.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("abort");
    QTest::newRow("checksum") << 0 << "Checksum Error" << true;
    QTest::newRow("stopped radio")
        << 1 << "Receive Timeout\nRadio > Test cable... checks the cable." << true;
    QTest::newRow("acknowledge") << 2 << "Acknowledge Error" << true;
  }
  void getDataFailuresLeaveTheNewDocument() {
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(bool, abort);
    SimFaults faults;
    if (fault == 0)
      faults.badChecksum = true;
    if (fault == 1)
      faults.stopAfter = 2000;
    if (fault == 2)
      faults.nak = true;
    CableRig rig(RadioSim::Sender(RadioImage(), faults));
    // Answers the Retry or Cancel question. It must be scripted before the command starts, since
    // the question comes up while RunCommand is still blocking.
    test::ScriptAnswers({Answer::Cancel});
    test::WhenModalShown([&](QWidget*) { rig.radio.Start(); });
    RunCommand(Id(Command::GetData), nullptr);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0], (Message{text.toStdString(), "Communications Error",
                                           Icon::Question, Buttons::RetryCancel}));
    QCOMPARE(rig.cable->Transmitted().back() == link::kAbort, abort);
    QVERIFY(!App().doc.changed);
    // Even with 2000 bytes received before the radio stops, none of the image may be taken over: a
    // transfer counts completely or not at all.
    QVERIFY(!DocumentHolds(RadioImage()));
    QVERIFY(App().workingCopy == App().document);
  }

  void getDataRetryTakesTheNextTransmission() {
    const RadioSim::Image image = RadioImage();
    CableRig rig(RadioSim::Sender(image, SimFaults{.badChecksum = true}));
    test::ScriptAnswers({Answer::Retry});
    test::WhenModalShown([&](QWidget*) { rig.radio.Start(); });
    // After the question the radio starts again, without the fault.
    QTimer again;
    bool restarted = false;
    QObject::connect(&again, &QTimer::timeout, [&] {
      if (!test::Messages().empty() && !restarted) {
        restarted = true;
        rig.radio.Faults() = {};
        rig.radio.Start();
      }
    });
    again.start(20);
    RunCommand(Id(Command::GetData), nullptr);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QVERIFY(DocumentHolds(image));
    QVERIFY(App().doc.changed);
  }

  void cancelWhileReceivingSendsNothing() {
    CableRig rig(RadioSim::Sender(RadioImage()));
    test::WhenModalShown([&](QWidget* d) {
      rig.radio.Start();
      // The delay lets the transfer get under way, so that Cancel hits it in the middle. With the
      // dialog as context, the click is dropped if the dialog has already gone.
      QTimer::singleShot(150, d, [d] { test::Click(d, "cancelButton"); });
    });
    RunCommand(Id(Command::GetData), nullptr);
    QVERIFY(test::Messages().empty());
    // After Cancel no abort code is sent, unlike after a failed transfer: the cable carries at
    // most two bytes and each is an acknowledgement. The casts make a failed comparison print
    // numbers.
    for (std::uint8_t b : rig.cable->Transmitted()) QCOMPARE(int(b), int(link::kAck));
    QVERIFY(rig.cable->Transmitted().size() <= 2);
    QVERIFY(!App().doc.changed);
    QVERIFY(App().workingCopy == App().document);
  }

  void sendWritesTheMergedImageAndNeverTheDocument() {
    CableRig rig(RadioSim::Receiver());
    // The receiving radio has to be waiting before the Send button is clicked; the program starts
    // this transfer, not the radio.
    rig.radio.Start();
    auto templ = std::make_unique<RadioDataFile>();
    InitNewDocument(*templ);
    // Gives bytes 1 to 13 the values 0x31 to 0x3D, so template bytes can be told from those of the
    // document. Byte 8 is then set back to 0.
    for (std::size_t i = 1; i < 14; ++i) templ->Img(i) = static_cast<std::uint8_t>(0x30 + i);
    templ->Img(8) = 0;
    const std::string templatePath = folder_.filePath("Mine.tpl").toStdString();
    QVERIFY(WriteTemplate(*templ, templatePath).ok);
    App().settings.templateFile = templatePath;
    App().document.Img(7394) = 2;  // on a memory channel: no active-channel refresh
    App().workingCopy = App().document;
    const RadioDataFile before = App().document;

    QString shownName;
    test::WhenModalShown([&](QWidget* d) {
      shownName = test::LabelText(d, "templateName");
      test::Click(d, "sendButton");
    });
    bool doneShown = false;
    // A second queued step, for the dialog that reports success. It needs its own click, or the
    // command would wait in it for good.
    test::WhenModalShown([&](QWidget* d) {
      doneShown = true;
      test::Click(d, "okButton");  // of the done dialog
    });
    RunCommand(Id(Command::SendData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(doneShown);
    QCOMPARE(shownName, QString("Mine.tpl"));
    QVERIFY(test::Messages().empty());
    QVERIFY(rig.radio.Completed());
    // Builds the expected image from the document as it was before the send plus the template. The
    // merge must happen on a copy: the radio gets the merged bytes, while the document stays equal
    // to "before" and is not marked changed.
    RadioSim::Image expected;
    std::copy(before.Image().begin(), before.Image().end(), expected.begin());
    link::MergeTemplate(expected, templ->Image());
    QVERIFY(rig.radio.TakenImage() == expected);
    QVERIFY(App().document == before);
    QVERIFY(App().workingCopy == App().document);
    QVERIFY(!App().doc.changed);
  }

  void sendWithoutTemplateAsksForOne() {
    CableRig rig(RadioSim::Receiver());
    // Send is refused with a message but the dialog remains open, so the same step can go on to
    // click Cancel. The check is made before anything goes out on the cable.
    test::WhenModalShown([&](QWidget* d) {
      test::Click(d, "sendButton");
      test::Click(d, "cancelButton");
    });
    RunCommand(Id(Command::SendData), nullptr);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0].text,
             std::string("No template file specified.\nUse Browse Template to select one\nor "
                         "Help for create instructions.\n"));
    QVERIFY(rig.cable->Transmitted().empty());
  }

  void sendRefusedByTheRadioEndsOnCancel() {
    CableRig rig(RadioSim::Receiver(SimFaults{.nak = true}));
    rig.radio.Start();
    // A valid template is needed to get as far as the radio's refusal; without one the command
    // would stop at the missing template message.
    auto templ = std::make_unique<RadioDataFile>();
    InitNewDocument(*templ);
    const std::string templatePath = folder_.filePath("T.tpl").toStdString();
    QVERIFY(WriteTemplate(*templ, templatePath).ok);
    App().settings.templateFile = templatePath;
    const RadioDataFile before = App().document;
    // Cancel in the question ends the whole command, so no further click in the send dialog is
    // queued.
    test::ScriptAnswers({Answer::Cancel});
    test::WhenModalShown([&](QWidget* d) { test::Click(d, "sendButton"); });
    RunCommand(Id(Command::SendData), nullptr);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0].text, std::string("Acknowledge Error"));
    QVERIFY(App().document == before);
    QVERIFY(App().workingCopy == App().document);
  }

  void createTemplateWritesTheFileAndTheSetting() {
    const RadioSim::Image image = RadioImage(2);
    CableRig rig(RadioSim::Sender(image));
    // Two dialogs follow each other: the transfer, in which the radio has to be started, and the
    // one asking for the template's name.
    test::WhenModalShown([&](QWidget*) { rig.radio.Start(); });
    test::WhenModalShown([&](QWidget* d) {
      auto* name = test::Named<QLineEdit>(d, "templateName");
      QCOMPARE(name->text(), QString("Template"));
      // The preset name is selected, so what the user types replaces it (the field holds 8).
      QTest::keyClicks(name, "my tpl.x");
      test::Click(d, "createButton");
    });
    RunCommand(Id(Command::CreateTemplate), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    // "my tpl.x" is exactly eight characters and fits the field. The name is cut at the blank,
    // leaving "my", and the extension is added, which gives my.tpl in the data folder.
    const QString path = Native("my.tpl");
    auto read = std::make_unique<RadioDataFile>();
    QVERIFY(ReadTemplate(*read, path.toStdString()).ok);
    QVERIFY(std::equal(image.begin(), image.end(), read->Image().begin()));
    QCOMPARE(QString::fromStdString(App().settings.templateFile), path);
    QFile ini(folder_.filePath("Orvik.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains(("TemplateFile=" + path).toUtf8()));
    QVERIFY(App().nineKhzMode);
    // The received image does not just go into the template file. It also becomes the current
    // document, changed and untitled as after Get data.
    QVERIFY(DocumentHolds(image));
    QVERIFY(App().doc.changed);
    QVERIFY(App().doc.untitled);
  }

  void setupPortOpensAndSavesTheChosenDevice() {
    CableRig rig(RadioSim::Receiver());
    App().port.Close();
    test::WhenModalShown([](QWidget* d) {
      auto* combo = test::Named<QComboBox>(d, "serialPort");
      // Entry 0 stands for no port, so the index of an entry equals the number saved as Com:
      // picking index 2 gives Com=2. Both number and device name are written to the settings file
      // as soon as OK is clicked.
      QCOMPARE(combo->count(), 10);
      QCOMPARE(combo->itemText(0), QString("None"));
      QCOMPARE(combo->itemText(1), QString(kSetupEntry1));
      QCOMPARE(combo->currentIndex(), 1);
      combo->setCurrentIndex(2);
      test::Click(d, "okButton");
    });
    RunCommand(Id(Command::PortSetup), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(App().port.IsOpen());
    QCOMPARE(rig.cable->OpenedDevice(), std::string(kDevice2));
    QFile ini(folder_.filePath("Orvik.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY(text.contains("Com=2"));
    QVERIFY(text.contains(QByteArray("ComDevice=") + kDevice2));
  }

  void setupPortWithoutASelectionSaysInvalidPort() {
    CableRig rig(RadioSim::Receiver());
    test::ScriptAnswers({Answer::Ok});
    test::WhenModalShown([](QWidget* d) {
      // Index -1 is a combo box with nothing chosen, which differs from the entry "None" at index
      // 0.
      test::Named<QComboBox>(d, "serialPort")->setCurrentIndex(-1);
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());  // the dialog stays
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::PortSetup), nullptr));
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0].text, std::string("Invalid Port"));
    QVERIFY(App().port.IsOpen());  // Cancel leaves the open port alone
  }

  void portOpensAtStartWithTheSavedDevice() {
    CableRig rig(RadioSim::Receiver());
    App().port.Close();
    // Makes the saved device report that another program holds it. The start must then give one
    // message that names the port, and leave it closed.
    rig.cable->SetOpenResult(kDevice2, link::OpenStatus{link::OpenStatus::InUse, 16});
    App().settings.com = 2;
    App().settings.comDevice = kDevice2;
    OpenPortAtStart(App(), nullptr);
    QVERIFY(!App().port.IsOpen());
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0], (Message{std::string(kPort2) + ": Is already open.",
                                           "Com port error", Icon::None, Buttons::Ok}));
    // Clears the first message so that the later checks for no messages speak of the second start
    // alone.
    test::ClearMessages();
#ifdef _WIN32
    App().settings.com = 1;  // the number is the device
#endif
    App().settings.comDevice = kDevice1;
    OpenPortAtStart(App(), nullptr);
    QVERIFY(App().port.IsOpen());
    QCOMPARE(rig.cable->OpenedDevice(), std::string(kDevice1));
    QVERIFY(test::Messages().empty());
#ifndef _WIN32
    // A number without a device (an old settings file) opens nothing and says nothing; on
    // Windows the number alone names the port.
    App().port.Close();
    App().settings.comDevice.clear();
    OpenPortAtStart(App(), nullptr);
    QVERIFY(!App().port.IsOpen());
    QVERIFY(test::Messages().empty());
#endif
  }

  void browseTemplateChangesAndSavesTheTemplate() {
    CableRig rig(RadioSim::Receiver());
    const QString picked = Native("Other.tpl");
    test::ScriptFiles({picked});
    QString before, after;
    test::WhenModalShown([&](QWidget* d) {
      before = test::LabelText(d, "templateName");
      // The choice is stored in the settings file by the browse itself, so the Cancel that follows
      // closes the send dialog without taking it back. The label shows the file name without its
      // folder.
      test::Click(d, "browseTemplateButton");
      after = test::LabelText(d, "templateName");
      test::Click(d, "cancelButton");
    });
    RunCommand(Id(Command::SendData), nullptr);
    QCOMPARE(before, QString());
    QCOMPARE(after, QString("Other.tpl"));
    QCOMPARE(test::FileDialogs().size(), std::size_t(1));
    const FileDialogRequest& r = test::FileDialogs()[0].request;
    QCOMPARE(r.title, QString("Select Radio Template File"));
    QCOMPARE(r.filters.size(), std::size_t(2));
    QCOMPARE(r.filters[0].name, QString("Template Files (*.tpl)"));
    QCOMPARE(r.defaultExtension, QString("tpl"));
    QFile ini(folder_.filePath("Orvik.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains(("TemplateFile=" + picked).toUtf8()));
    QVERIFY(rig.cable->Transmitted().empty());
  }

  void getDataWithoutPortAndSetupCancelledDoesNothing() {
    CableRig rig(RadioSim::Sender(RadioImage()));
    App().port.Close();
    // With the port closed and none chosen, Get data first shows the port setup. Cancelling there
    // ends the whole command silently: the radio is never started and the document stays as it
    // was.
    App().port.Choose(0, "");
    test::WhenModalShown([](QWidget* d) { test::Click(d, "cancelButton"); });
    RunCommand(Id(Command::GetData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    QVERIFY(!App().port.IsOpen());
    QVERIFY(!App().doc.changed);
  }

  // A device that went away while no transfer ran is reported once, at the next radio command,
  // which then asks for a port as for a closed one; the command after that only asks.
  void aPortLostWithoutATransferIsReportedAtTheNextRadioCommand() {
    CableRig rig(RadioSim::Sender(RadioImage()));
    // Removes the device while no dialog is open, so nothing notices until the next command looks
    // at the port.
    rig.cable->Vanish();
    QString shown;
    test::WhenModalShown([&](QWidget* d) {
      shown = d->windowTitle();
      test::Click(d, "cancelButton");
    });
    RunCommand(Id(Command::GetData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(shown, QString("Setup Port"));
    // Comparing the whole list also proves that the loss was reported once. The cable is closed as
    // well as the port, which is why the second command below finds an ordinary closed port and
    // asks without a message.
    QCOMPARE(test::Messages(), std::vector<Message>{App().port.LostMessage()});
    QCOMPARE(test::Messages()[0].text,
             std::string(kPort1) +
                 ": The port is no longer there (was the cable unplugged?).\n"
                 "The transfer has been stopped.");
    QVERIFY(!App().port.IsOpen());
    QVERIFY(!rig.cable->IsOpen());
    test::ClearMessages();
    test::WhenModalShown([&](QWidget* d) { test::Click(d, "cancelButton"); });
    RunCommand(Id(Command::SendData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
  }
};

QTEST_MAIN(TestLinkDialogs)
#include "test_link_dialogs.moc"
