// The transfer dialogs as a user meets them on the desktop: the Send dialog starts the send from
// the keyboard (its Send button is the default, has the focus and answers Alt+S), and the
// questions of a transfer come with their icon, centred over the transfer dialog.
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/document/new_document.h"
#include "core/document/template_file.h"
#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/link/link_port.h"
#include "xserver/real_input.h"

using namespace zq4;
using link::LoopbackCable;
using link::RadioSim;
using link::SimFaults;

namespace {

RadioSim::Image SentImage() {
  RadioDataFile file;
  InitNewDocument(file);
  RadioSim::Image image;
  std::copy(file.Image().begin(), file.Image().end(), image.begin());
  image[8] = 0;
  return image;
}

// The simulated radio on the program's port, the cable moving about what the line carries.
struct CableRig {
  explicit CableRig(RadioSim sim)
      : radio(std::move(sim)), cable(std::make_shared<LoopbackCable>()) {
    cable->Attach(&radio);
    SetLinkBackend(App().port, cable);
    App().port.Choose(1, "/dev/ttyUSB0");
    App().port.Open();
    QObject::connect(&pump, &QTimer::timeout, [this] { cable->Advance(16); });
    pump.start(2);
  }
  ~CableRig() { SetLinkBackend(App().port, nullptr); }
  RadioSim radio;
  std::shared_ptr<LoopbackCable> cable;
  QTimer pump;
};

// How far the centre of `box` is from the centre of `owner`, in pixels along either axis.
int OffCentre(QWidget* box, QWidget* owner) {
  const QPoint d = box->frameGeometry().center() - owner->frameGeometry().center();
  return std::max(std::abs(d.x()), std::abs(d.y()));
}

}  // namespace

class TestLinkDialogKeys : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;

  void UseTemplate() {
    auto templ = std::make_unique<RadioDataFile>();
    InitNewDocument(*templ);
    templ->Img(8) = 0;
    const std::string path = folder_.filePath("Mine.tpl").toStdString();
    QVERIFY(WriteTemplate(*templ, path).ok);
    App().settings.templateFile = path;
  }

 private slots:
  void init() {
    ResetApp();
    test::InstallSeamScript();
    App().settings.path = folder_.filePath("Orvik.ini").toStdString();
    App().settings.flags.useDontAskDefaults = true;
    App().doc.dataDir = folder_.path().toStdString();
    InitNewDocument(App().document);
    App().document.Img(7394) = 2;
    App().workingCopy = App().document;
  }

  void sendStartsFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier);
  }
  void sendStartsFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    UseTemplate();
    CableRig rig(RadioSim::Receiver());
    rig.radio.Start();
    bool started = false;
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      auto* send = test::Named<QPushButton>(d, "sendButton");
      QCOMPARE(test::Focused(), send);
      QVERIFY(send->isDefault());
      test::Key(d, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      // Under way: the header is on the line and Send is disabled until the transfer ends.
      started = QTest::qWaitFor(
          [&] { return !send->isEnabled() && rig.cable->Transmitted().size() >= 10; }, 30000);
      test::Click(d, "cancelButton");  // no need to wait for the whole image
    });
    RunCommand(Id(Command::SendData), nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(started);
    QVERIFY(test::Messages().empty());
  }

  void questionsShowTheirIconOverTheTransferDialog_data() {
    QTest::addColumn<bool>("sending");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::newRow("checksum") << false << 0 << "Checksum Error" << int(QMessageBox::Question);
    QTest::newRow("receive timeout")
        << false << 1 << "Receive Timeout" << int(QMessageBox::Question);
    QTest::newRow("send timeout") << true << 2 << "Timeout waiting for ZQ-4 response"
                                  << int(QMessageBox::Warning);
  }
  void questionsShowTheirIconOverTheTransferDialog() {
    QFETCH(bool, sending);
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(int, icon);
    SimFaults faults;
    faults.badChecksum = fault == 0;
    faults.stopAfter = fault == 1 ? 2000 : -1;
    faults.noAck = fault == 2;
    if (sending)
      UseTemplate();
    CableRig rig(sending ? RadioSim::Receiver(faults) : RadioSim::Sender(SentImage(), faults));
    seam::SetMessageHook(nullptr);  // the real message box
    QPointer<QWidget> transfer;
    test::OnDialog([&](QWidget* d) {
      transfer = d;
      QVERIFY(test::Activate(d));
      // The dialog is put somewhere else than the middle of the screen, so that a box centred
      // on the screen is told apart from one centred on the dialog.
      d->move(40, 60);
      rig.radio.Start();
      if (sending)
        test::Click(d, "sendButton");
    });
    bool asked = false;
    test::OnDialog([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      QVERIFY(transfer);
      asked = true;
      QVERIFY(box->text().startsWith(text));
      QCOMPARE(int(box->icon()), icon);
      QCOMPARE(box->parentWidget(), transfer.data());
      QVERIFY2(QTest::qWaitFor([&] { return OffCentre(box, transfer) <= 8; }, 10000),
               qPrintable(QStringLiteral("box at %1,%2 %3x%4, dialog at %5,%6 %7x%8")
                              .arg(box->frameGeometry().x())
                              .arg(box->frameGeometry().y())
                              .arg(box->frameGeometry().width())
                              .arg(box->frameGeometry().height())
                              .arg(transfer->frameGeometry().x())
                              .arg(transfer->frameGeometry().y())
                              .arg(transfer->frameGeometry().width())
                              .arg(transfer->frameGeometry().height())));
      QAbstractButton* answer = box->button(sending ? QMessageBox::Ok : QMessageBox::Cancel);
      QVERIFY(answer);
      answer->click();
    });
    if (sending)
      test::OnDialog([](QWidget* d) { test::Click(d, "cancelButton"); });  // idle again: Cancel
    RunCommand(sending ? 107 : 106, nullptr);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(asked);
  }
};

QTEST_MAIN(TestLinkDialogKeys)
#include "test_link_dialog_keys.moc"
