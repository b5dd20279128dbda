// The Radio menu by keyboard on a real X server: "&Com port setup..." and "Test &cable..." share
// the letter C, so C first lands on Com port setup, a second C moves on to Test cable, and Enter
// runs the cable test.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/main_window.h"
#include "ui/link/cable_test_dialog.h"
#include "ui/link/link_port.h"
#include "xserver/real_input.h"

using namespace zq4;

class TestRadioMenuKeys : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void theSecondCReachesTestCable() {
    test::AppFixture app;
    link::RadioSim radio = link::RadioSim::Receiver();
    radio.Start();
    auto cable = std::make_shared<link::LoopbackCable>(&radio);
    SetLinkBackend(App().port, cable);
    App().port.Choose(1, "/dev/ttyUSB0");
    QVERIFY(App().port.Open().ok);
    QTimer pump;
    QObject::connect(&pump, &QTimer::timeout, [&] { cable->Advance(16); });
    pump.start(2);

    MainWindow* w = app.window();
    w->show();
    QVERIFY(test::Activate(w));
    test::Key(w, Qt::Key_R, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 30000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto active = [&] { return menu->activeAction() ? menu->activeAction()->text() : QString(); };
    test::Key(menu, Qt::Key_C);
    QTRY_COMPARE_WITH_TIMEOUT(active(), QString("&Com port setup..."), 30000);
    test::Key(menu, Qt::Key_C);
    QTRY_COMPARE_WITH_TIMEOUT(active(), QString("Test &cable..."), 30000);

    bool tested = false;
    test::OnDialog([&](QWidget* d) {
      auto* dialog = dynamic_cast<CableTestDialog*>(d);
      QVERIFY(dialog);
      QVERIFY(QTest::qWaitFor([&] { return !dialog->Testing(); }, 30000));
      QVERIFY(dialog->Result().Answered());
      tested = true;
      QVERIFY(test::Activate(d));
      test::Key(d, Qt::Key_Return);  // Close is the default button
    });
    test::Key(menu, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(tested && test::ModalActionsDone(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    SetLinkBackend(App().port, nullptr);
  }
};

QTEST_MAIN(TestRadioMenuKeys)
#include "test_radio_menu_keys.moc"
