// Radio > "Test cable..." on the offscreen platform against the simulated radio on a loopback
// cable: each result as the dialog shows it, the port setup offered from the result, the port
// check before the test, and a test run again.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/document/new_document.h"
#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"
#include "support/cable_rig.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/link/cable_test_dialog.h"
#include "ui/link/link_port.h"

using namespace zq4;
using link::LoopbackCable;
using link::RadioSim;
using link::SimFaults;

namespace {

constexpr int kTestCable = 157;

using test::CableRig;
using test::kDevice1;
using test::kDevice2;
using test::kPort1;
using test::kPort2;

RadioSim::Image SomeImage() {
  RadioSim::Image image{};
  image[0] = 0x0A;
  return image;
}

QString Label(QWidget* d, const char* name) {
  auto* label = d->findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
}
QPushButton* Button(QWidget* d, const char* name) {
  return d->findChild<QPushButton*>(QString::fromLatin1(name));
}

const char* const kNoEcho =
    "No echo came back: the cable is not on this port, its driver passes nothing, or it is not a "
    "clone cable. Check the port in Com port setup, unplug and replug the cable.";
const char* const kTalker =
    "\nSomething on the line is sending: another program, or the radio is already transmitting.";

}  // namespace

class TestCableTestDialog : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;

  // Waits on the open dialog until its test has ended.
  static bool Finished(QWidget* d) {
    auto* dialog = dynamic_cast<CableTestDialog*>(d);
    return dialog && QTest::qWaitFor([&] { return !dialog->Testing(); }, 20000);
  }

 private slots:
  void init() {
    ResetApp();
    test::InstallSeamScript();
    App().settings.path = folder_.filePath("Orvik.ini").toStdString();
    App().doc.dataDir = folder_.path().toStdString();
    InitNewDocument(App().document);
    App().workingCopy = App().document;
  }

  void showsWhatTheTestFound_data() {
    QTest::addColumn<int>("rig");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<bool>("setupOffered");
    const QString answers =
        QString("The cable answers on %1: it is ready. Put the radio in clone mode to transfer.")
            .arg(kPort1);
    QTest::newRow("good cable") << 0 << answers << "Sent 16 bytes, 16 came back, 0 wrong." << false;
    QTest::newRow("no echo") << 1 << kNoEcho << "Sent 16 bytes, 0 came back, 0 wrong." << true;
    QTest::newRow("dropped and changed bytes")
        << 2 << "The echo was damaged: the plug may not be fully in, or the line is noisy."
        << "Sent 16 bytes, 10 came back, 2 wrong." << false;
    QTest::newRow("radio transmitting")
        << 3 << answers + kTalker
        << "Sent 16 bytes, 16 came back, 0 wrong, 10 bytes before sending." << false;
  }
  void showsWhatTheTestFound() {
    QFETCH(int, rig);
    QFETCH(QString, result);
    QFETCH(QString, counts);
    QFETCH(bool, setupOffered);
    const SimFaults lossy{.dropEvery = 4, .changeEvery = 7};
    CableRig r(rig == 0   ? RadioSim::Receiver()
               : rig == 1 ? RadioSim::Receiver({.noEcho = true})
               : rig == 2 ? RadioSim::Receiver(lossy)
                          : RadioSim::Sender(SomeImage()),
               CableRig::Radio::Started);
    bool seen = false;
    test::OnDialog([&](QWidget* d) {
      QCOMPARE(d->objectName(), QString("cableTestDialog"));
      QCOMPARE(d->windowTitle(), QString("Test Cable"));
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "portLabel"), QString(kPort1));
      QCOMPARE(Label(d, "resultLabel"), result);
      QCOMPARE(Label(d, "countsLabel"), counts);
      QCOMPARE(Button(d, "setupButton")->isVisible(), setupOffered);
      QVERIFY(Button(d, "againButton")->isEnabled());
      seen = true;
      Button(d, "closeButton")->click();
    });
    QVERIFY(RunCommand(kTestCable, nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(seen);
    QVERIFY(test::Messages().empty());
    // Only the pattern went out; the port stays open for the next command.
    QCOMPARE(r.cable->Transmitted().size(), std::size_t(16));
    QVERIFY(App().port.IsOpen());
    QVERIFY(App().workingCopy == App().document);
  }

  void aDeviceThatVanishesOffersThePortSetup() {
    CableRig r(RadioSim::Receiver(), CableRig::Radio::Started);
    test::OnDialog([&](QWidget* d) {
      r.cable->Vanish();
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "resultLabel"),
               QString(kPort1) + ": The port is no longer there (was the cable unplugged?).");
      QVERIFY(Button(d, "setupButton")->isVisible());
      Button(d, "closeButton")->click();
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(!App().port.IsOpen());
    // The result said it: the next radio command goes straight to the port setup.
    test::OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Setup Port"));
      test::Click(d, "cancelButton");
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
  }

  // No echo on the first port; the user picks the other one in the setup offered, and the test
  // runs again there.
  void portSetupFromTheResultTestsTheNewPort() {
    CableRig r(RadioSim::Receiver({.noEcho = true}), CableRig::Radio::Started);
    test::OnDialog([&](QWidget* d) {
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "resultLabel"), QString(kNoEcho));
      Button(d, "setupButton")->click();
    });
    test::OnDialog([&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Setup Port"));
      test::Named<QComboBox>(d, "serialPort")->setCurrentIndex(2);
      r.radio.Faults() = {};  // the cable is on this one
      test::Click(d, "okButton");
    });
    test::OnDialog([&](QWidget* d) {
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "portLabel"), QString(kPort2));
      QCOMPARE(Label(d, "resultLabel"),
               QString("The cable answers on %1: it is ready. Put the radio in clone mode to "
                       "transfer.")
                   .arg(kPort2));
      Button(d, "closeButton")->click();
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(r.cable->OpenedDevice(), std::string(kDevice2));
  }

  void withoutAnOpenPortThePortSetupComesFirst() {
    CableRig r(RadioSim::Receiver(), CableRig::Radio::Started);
    App().port.Close();
    test::OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Setup Port"));
      test::Click(d, "cancelButton");  // Cancel: the command ends quietly
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    QVERIFY(r.cable->Transmitted().empty());

    test::OnDialog([](QWidget* d) { test::Click(d, "okButton"); });  // COM1 as selected
    test::OnDialog([](QWidget* d) {
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "countsLabel"), QString("Sent 16 bytes, 16 came back, 0 wrong."));
      Button(d, "closeButton")->click();
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
  }

  void testAgainRunsTheTestOnceMore() {
    CableRig r(RadioSim::Receiver({.noEcho = true}), CableRig::Radio::Started);
    test::OnDialog([&](QWidget* d) {
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "resultLabel"), QString(kNoEcho));
      r.radio.Faults() = {};  // the user pushed the plug in
      Button(d, "againButton")->click();
      QCOMPARE(Label(d, "resultLabel"), QString("Testing the cable..."));
      QVERIFY(!Button(d, "againButton")->isEnabled());
      QVERIFY(Finished(d));
      QCOMPARE(Label(d, "countsLabel"), QString("Sent 16 bytes, 16 came back, 0 wrong."));
      QVERIFY(!Button(d, "setupButton")->isVisible());
      Button(d, "closeButton")->click();
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(r.cable->Transmitted().size(), std::size_t(32));
  }

  void closingWhileTestingStopsTheTest() {
    CableRig r(RadioSim::Receiver(), CableRig::Radio::Started);
    test::OnDialog([&](QWidget* d) {
      QVERIFY(dynamic_cast<CableTestDialog*>(d)->Testing());
      QTest::keyClick(d, Qt::Key_Escape);
    });
    RunCommand(kTestCable, nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    const std::size_t sent = r.cable->Transmitted().size();
    QTest::qWait(200);
    QCOMPARE(r.cable->Transmitted().size(), sent);  // nothing more goes out
  }
};

QTEST_MAIN(TestCableTestDialog)
#include "test_cable_test_dialog.moc"
