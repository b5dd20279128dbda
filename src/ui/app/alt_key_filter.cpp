#include "ui/app/alt_key_filter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zq4 {

namespace {

class AltKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsTextField(watched))
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Shortcuts have had their turn before the key press reaches a widget: what arrives here with
    // Alt (and without Control, which AltGr sets on some systems) is no command.
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty() &&
           key->text().at(0).isPrint();
  }

 private:
  static bool IsTextField(QObject* o) {
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractSpinBox*>(o) ||
           qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o);
  }
};

}  // namespace

void InstallAltKeyFilter() {
#ifndef Q_OS_MACOS
  static AltKeyFilter* filter = nullptr;
  if (filter || !qApp)
    return;
  filter = new AltKeyFilter(qApp);
  qApp->installEventFilter(filter);
#endif
}

}  // namespace zq4
