/*
 * Makes F1 act like a click on the Help button of the window in use. An event filter on the
 * application object looks at key presses before their widgets get them, picks the active modal
 * window or else the active window, and clicks its button. If the main window offers no such
 * button, the contents command runs instead; other cases pass through unhandled.
 */
#include "ui/app/help_key.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "ui/app/app_state.h"
#include "ui/app/main_window.h"

namespace zq4 {

namespace {

constexpr int kHelpContents = 147;

// The Help button ("helpButton") of the window itself, not of a window it owns, that the user can
// press; or nullptr.
QAbstractButton* HelpButtonOf(QWidget* window) {
  const auto named = window->findChildren<QAbstractButton*>(QStringLiteral("helpButton"));
  for (QAbstractButton* b : named)
    if (b->window() == window && b->isVisibleTo(window) && b->isEnabled())
      return b;
  return nullptr;
}

class HelpKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
      return false;
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr)
      window = QApplication::activeWindow();
    if (window == nullptr)
      return false;
    if (auto* help = HelpButtonOf(window)) {
      help->click();
      return true;
    }
    if (MainWindow* main = TheMainWindow(); window == main) {
      RunCommand(kHelpContents, main->State(), main);
      return true;
    }
    return false;
  }
};

}  // namespace

void InstallHelpKey() {
  static HelpKey* key = nullptr;
  if (key || !qApp)
    return;
  // Needs the application object; a call made before it exists leaves the pointer null, so a later
  // call can still install.
  key = new HelpKey(qApp);
  qApp->installEventFilter(key);
}

}  // namespace zq4
