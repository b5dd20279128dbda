// The main view's defaults buttons clicked with the mouse on a shown window: they stay disabled,
// the focus goes to a control that typing does not change, and the focus alone never enables
// them again.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/main_window.h"
#include "ui/view/main_view.h"
#include "xserver/real_input.h"

using namespace zq4;

namespace {

template <typename W>
W* Control(const char* name) {
  return test::Named<W>(MainView(), name);
}

}  // namespace

class TestMainViewKeys : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void defaultsButtonsStayDisabledAfterAClick_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Use Defaults") << "useDefaultsButton";
    QTest::newRow("Save as Defaults") << "saveDefaultsButton";
  }
  void defaultsButtonsStayDisabledAfterAClick() {
    QFETCH(QString, button);
    test::AppFixture app;
    app.window()->show();
    QVERIFY(test::Activate(app.window()));
    auto* use = Control<QPushButton>("useDefaultsButton");
    auto* save = Control<QPushButton>("saveDefaultsButton");
    test::Click(Control<QLineEdit>("description"));  // a click into a field enables them
    QVERIFY(use->isEnabled() && save->isEnabled());

    const RadioDataFile before = App().document;
    test::Click(Control<QPushButton>(qPrintable(button)));
    QVERIFY(!use->isEnabled() && !save->isEnabled());
    QWidget* focused = test::Focused();
    QVERIFY(focused != nullptr);
    QVERIFY2(qobject_cast<QAbstractButton*>(focused) != nullptr,
             focused->metaObject()->className());
    QVERIFY(focused != use && focused != save);
    // Typing now changes no field ("8" would pick "8 hours" in Auto power off).
    test::Type(app.window(), "8");
    QCOMPARE(Control<QComboBox>("autoPowerOff")->currentIndex(), int(before.Img(7180)));
    QVERIFY(App().document == before);
    QVERIFY(!App().doc.changed);

    // The focus moving through the fields with Tab does not enable the buttons.
    test::Click(Control<QLineEdit>("description"));
    test::Click(Control<QPushButton>(qPrintable(button)));
    QVERIFY(!use->isEnabled() && !save->isEnabled());
    for (int k = 0; k < 5; ++k) test::Key(app.window(), Qt::Key_Tab);
    QVERIFY(!use->isEnabled() && !save->isEnabled());
  }
};

QTEST_MAIN(TestMainViewKeys)
#include "test_main_view_keys.moc"
