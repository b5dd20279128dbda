// Input as a user gives it, for tests on a real X server: clicks and keys go to the window
// through the platform's event path, so a click gives the focus, Tab moves it and Alt+letter
// finds the mnemonic, exactly as they do on the desktop.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace zq4::test {

// Brings the widget's window to the front and waits until it has the keyboard (generous, for a
// loaded machine).
inline bool Activate(QWidget* w) {
  QWidget* top = w->window();
  top->raise();
  top->activateWindow();
  return QTest::qWaitForWindowActive(top, 30000);
}

inline QWindow* WindowOf(QWidget* w) {
  return w->window()->windowHandle();
}

// A left click at `at` (the widget's centre by default) in widget coordinates.
inline void Click(QWidget* w, QPoint at = QPoint(-1, -1)) {
  if (at == QPoint(-1, -1))
    at = w->rect().center();
  QTest::mouseClick(WindowOf(w), Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), at));
}

// A key pressed and released in the window of `w`; it reaches whatever has the focus there.
inline void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(WindowOf(w), key, mods);
}

// Alt+key as a mnemonic: sent to the window's focus widget by the path that first offers it to
// the window's shortcuts, as the platform does for a real key.
inline void AltKey(QWidget* w, Qt::Key key) {
  QWidget* top = w->window();
  QWidget* target = top->focusWidget() != nullptr ? top->focusWidget() : top;
  QTest::keyClick(target, key, Qt::AltModifier);
}

// ASCII text typed key by key into the window of `w`.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::keyEvent(QTest::Click, WindowOf(w), c.toLatin1());
}

inline QWidget* Focused() {
  return QApplication::focusWidget();
}

}  // namespace zq4::test
