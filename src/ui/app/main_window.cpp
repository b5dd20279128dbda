#include "ui/app/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

#include "core/document/document.h"
#include "core/document/document_history.h"
#include "ui/app/alt_key_filter.h"
#include "ui/app/app_state.h"
#include "ui/app/document_commands.h"
#include "ui/app/help.h"
#include "ui/view/main_view.h"

namespace zq4 {
namespace {

QPointer<MainWindow>& WindowSlot() {
  static QPointer<MainWindow> window;
  return window;
}

struct MenuItem {
  const char* text;  // nullptr: a separator
  int id;
};

constexpr int kSeparator = 0;

const MenuItem kFileMenu[] = {{"&New", 100},         {"&Open...", 101},     {"&Save", 102},
                              {"Save &As...", 103},  {nullptr, kSeparator}, {"&Import...", 149},
                              {"&Export...", 150},   {nullptr, kSeparator}, {"&Print", 104},
                              {nullptr, kSeparator}, {"E&xit", 105}};
const MenuItem kRadioMenu[] = {
    {"&Get data from...", 106},  {"&Send data to...", 107},
    {"&Com port setup...", 108}, {"Test &cable...", 157},  // C is also Com port setup's letter
    {nullptr, kSeparator},       {"Create &Template...", 109}};
const MenuItem kOtherMenu[] = {
    {"&Autodial...", 144}, {"&Settings...", 152}, {"P&ROX", 153},          {"&WX Names...", 155},
    {"&Icon Select", 156}, {nullptr, kSeparator}, {"&Preferences...", 154}};
const MenuItem kHelpMenu[] = {{"&Contents", 147},
                              {"&Search for Help on...", 146},
                              {"&How to Use Help", 145},
                              {nullptr, kSeparator},
                              {"&About...", 148}};
const char* const kBands[] = {"&MW...",    "&SW...",    "&FM...",  "&TV...",   "&6m...",
                              "&V Ham...", "&U Ham...", "&Air...", "Act&1...", "Act&2..."};

}  // namespace

MainWindow::MainWindow() {
  WindowSlot() = this;
  InstallAltKeyFilter();
  setObjectName("ZQ4MMainWin");
  // Caption, system menu and minimise box; no sizing border, no maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral("[*]"));
  BuildMenu();
  setCentralWidget(CreateMainView(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // exactly the view's size
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");
  bar->setNativeMenuBar(false);  // one menu inside the window on every platform
  auto fill = [this](QMenu* menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
      if (!item.text) {
        menu->addSeparator();
        continue;
      }
      QAction* a = menu->addAction(QString::fromUtf8(item.text));
      a->setData(item.id);
      a->setMenuRole(QAction::NoRole);
      const int id = item.id;
      connect(a, &QAction::triggered, this, [this, id, a] {
        // The command's undo step is named after its menu item ("Import", "Settings").
        App().commandName =
            a->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).toStdString();
        RunCommand(id, this);
        App().commandName.clear();
        UpdateModifiedMarker();
        UpdateEditMenu();
      });
    }
  };
  fill(bar->addMenu(tr("&File")), kFileMenu);
  QMenu* edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  fill(edit, std::initializer_list<MenuItem>{{"&Undo", kUndoCommand}, {"&Redo", kRedoCommand}});
  // The two items name the step they take back or do again.
  connect(edit, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
  fill(bar->addMenu(tr("&Radio")), kRadioMenu);
  QMenu* memory = bar->addMenu(tr("&Memory"));
  fill(memory, std::initializer_list<MenuItem>{{"&View...", 110},
                                               {"&Group...", 111},
                                               {"Channel &Table...", 158},
                                               {nullptr, kSeparator},
                                               {"&Merge from...", 112},
                                               {nullptr, kSeparator}});
  struct Sub {
    const char* text;
    int first;
  };
  for (Sub sub : {Sub{"&VFO A", 113}, Sub{"&VFO B", 123}, Sub{"Home", 133}}) {
    QMenu* m = memory->addMenu(QString::fromUtf8(sub.text));
    std::vector<MenuItem> items;
    for (int b = 0; b < 10; ++b) items.push_back({kBands[b], sub.first + b});
    fill(m, items);
  }
  fill(bar->addMenu(tr("&Other")), kOtherMenu);
  fill(bar->addMenu(tr("&Help")), kHelpMenu);
  // The standard keys, shown in the menu; the texts and mnemonics stay as they are.
  const struct {
    int id;
    QList<QKeySequence> keys;
  } shortcuts[] = {
      {100, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {101, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {102, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {103, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {104, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {105, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {147, {QKeySequence(Qt::Key_F1)}},
      {kUndoCommand, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {kRedoCommand,
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
  };
  for (const auto& s : shortcuts)
    if (QAction* a = CommandAction(s.id))
      a->setShortcuts(s.keys);
  UpdateEditMenu();
}

void MainWindow::UpdateEditMenu() {
  const DocumentHistory& h = App().history;
  auto name = [](const char* verb, const std::string& step) {
    return step.empty() ? QString::fromLatin1(verb)
                        : QStringLiteral("%1 %2").arg(QString::fromLatin1(verb),
                                                      QString::fromStdString(step));
  };
  // Never greyed, like every other item: with nothing to take back the command only beeps.
  if (QAction* undo = CommandAction(kUndoCommand))
    undo->setText(name("&Undo", h.steps.UndoName()));
  if (QAction* redo = CommandAction(kRedoCommand))
    redo->setText(name("&Redo", h.steps.RedoName()));
}

QAction* MainWindow::CommandAction(int id) const {
  const auto actions = findChildren<QAction*>();
  for (QAction* a : actions)
    if (!a->isSeparator() && a->data().toInt() == id && !a->menu())
      return a;
  return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!QuerySave(this)) {
    event->ignore();
    return;
  }
  QuitHelp();
  event->accept();
  emit Closed();
}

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
    w->setWindowTitle(QString::fromStdString(WindowTitle(App().doc)) + QStringLiteral("[*]"));
    UpdateModifiedMarker();
  }
}

void UpdateModifiedMarker() {
  if (MainWindow* w = TheMainWindow())
    w->setWindowModified(App().doc.changed || MainViewHasPendingChanges());
}

}  // namespace zq4
