// Acting on a modal dialog in a test: its controls by object name, and a scripted action that
// closes the dialog when a check inside it fails, so the test fails instead of hanging.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <functional>

#include "support/seam_script.h"

namespace zq4::test {

// The child of `root` (or root itself) with the object name `name`, as a T; a missing control or
// one of another type stops the test program.
template <typename T = QWidget>
T* Named(QWidget* root, const char* name) {
  T* w = root && root->objectName() == QLatin1String(name) ? qobject_cast<T*>(root) : nullptr;
  if (!w && root)
    w = root->findChild<T*>(QLatin1String(name));
  if (!w)
    qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return w;
}

// The text of the label named `name`.
inline QString LabelText(QWidget* dialog, const char* name) {
  return Named<QLabel>(dialog, name)->text();
}

// Runs `act` on the next modal dialog once it is shown (see WhenModalShown); a failed check
// inside it rejects the dialog.
inline void OnDialog(std::function<void(QWidget*)> act) {
  WhenModalShown([act = std::move(act)](QWidget* d) {
    act(d);
    if (d->isVisible() && QTest::currentTestFailed())
      static_cast<QDialog*>(d)->reject();
  });
}

}  // namespace zq4::test
