#include "ui/app/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

#include "core/document/document.h"
#include "core/document/document_history.h"
#include "ui/app/alt_key_filter.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/document_commands.h"
#include "ui/app/help.h"
#include "ui/app/help_key.h"
#include "ui/view/main_view.h"

namespace zq4 {
namespace {

// QPointer clears itself when the window is destroyed, so TheMainWindow returns nullptr afterwards
// and not a dangling pointer.
QPointer<MainWindow>& WindowSlot() {
  static QPointer<MainWindow> window;
  return window;
}

}  // namespace

MainWindow::MainWindow(ProgramState& state) : state_(state) {
  WindowSlot() = this;
  InstallAltKeyFilter();
  InstallHelpKey();
  setObjectName("ZQ4MMainWin");
  // Caption, system menu and minimise box; no sizing border, no maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral("[*]"));
  BuildMenu();
  setCentralWidget(CreateMainView(this, state_, state_));
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // exactly the view's size
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");
  bar->setNativeMenuBar(false);  // one menu inside the window on every platform
  auto add = [this](QMenu* menu, const char* text, int id) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setData(id);
    a->setMenuRole(QAction::NoRole);
    connect(a, &QAction::triggered, this, [this, id, a] {
      // The command's undo step is named after its menu item ("Import", "Settings").
      state_.commandName =
          a->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).toStdString();
      RunCommand(id, state_, this);
      state_.commandName.clear();
      UpdateModifiedMarker();
      UpdateEditMenu();
    });
  };
  const std::pair<MenuName, const char*> kMenus[] = {
      {MenuName::File, "&File"},     {MenuName::Edit, "&Edit"},   {MenuName::Radio, "&Radio"},
      {MenuName::Memory, "&Memory"}, {MenuName::Other, "&Other"}, {MenuName::Help, "&Help"}};
  for (const auto& [name, title] : kMenus) {
    QMenu* menu = bar->addMenu(tr(title));
    for (const MenuItem& item : MenuItems()) {
      if (item.menu != name)
        continue;
      if (item.text)
        add(menu, item.text, Id(item.command));
      else
        menu->addSeparator();
    }
    if (name == MenuName::Edit) {
      menu->setObjectName(QStringLiteral("editMenu"));
      // The two items name the step they take back or do again.
      connect(menu, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
    }
    if (name == MenuName::Memory) {
      int id = Id(Command::FirstBandItem);
      for (const char* sub : {"&VFO A", "&VFO B", "Home"}) {
        QMenu* m = menu->addMenu(QString::fromUtf8(sub));
        for (const char* band : BandItemTexts()) add(m, band, id++);
      }
    }
  }
  // The standard keys, shown in the menu; the texts and mnemonics stay as they are.
  const struct {
    Command command;
    QList<QKeySequence> keys;
  } shortcuts[] = {
      {Command::New, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {Command::Open, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {Command::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {Command::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {Command::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {Command::Exit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {Command::HelpContents, {QKeySequence(Qt::Key_F1)}},
      {Command::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {Command::Redo,
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
  };
  for (const auto& s : shortcuts)
    if (QAction* a = CommandAction(Id(s.command)))
      a->setShortcuts(s.keys);
  UpdateEditMenu();
}

void MainWindow::UpdateEditMenu() {
  const DocumentHistory& h = state_.history;
  auto name = [](const char* verb, const std::string& step) {
    return step.empty() ? QString::fromLatin1(verb)
                        : QStringLiteral("%1 %2").arg(QString::fromLatin1(verb),
                                                      QString::fromStdString(step));
  };
  // Never greyed, like every other item: with nothing to take back the command only beeps.
  if (QAction* undo = CommandAction(kUndoCommand))
    undo->setText(name("&Undo", UndoStepName(h)));
  if (QAction* redo = CommandAction(kRedoCommand))
    redo->setText(name("&Redo", RedoStepName(h)));
}

// Searches all actions below the window, submenus included. Separators and submenu titles are
// passed over because they carry no number and would read as 0.
QAction* MainWindow::CommandAction(int id) const {
  const auto actions = findChildren<QAction*>();
  for (QAction* a : actions)
    if (!a->isSeparator() && a->data().toInt() == id && !a->menu())
      return a;
  return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!QuerySave(state_, this)) {
    event->ignore();
    return;
  }
  QuitHelp();
  event->accept();
  emit Closed();
}

// The window has no use for the keyboard focus itself and passes it to the main view, if there is
// one.
void MainWindow::focusInEvent(QFocusEvent* event) {
  QMainWindow::focusInEvent(event);
  if (QWidget* view = MainView())
    view->setFocus();
}

MainWindow* TheMainWindow() {
  return WindowSlot();
}

void UpdateMainWindowTitle() {
  if (MainWindow* w = TheMainWindow()) {
    // "[*]" is where Qt shows the platform's marker for unsaved changes (an asterisk after the
    // name on Linux and Windows); the title is "ZQ-4M Programmer - NAME" otherwise.
    w->setWindowTitle(QString::fromStdString(WindowTitle(w->State().doc)) + QStringLiteral("[*]"));
    UpdateModifiedMarker();
  }
}

void UpdateModifiedMarker() {
  if (MainWindow* w = TheMainWindow())
    w->setWindowModified(w->State().doc.changed);
}

}  // namespace zq4
