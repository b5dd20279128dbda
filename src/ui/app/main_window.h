// The main window ("ZQ4MMainWin", procedure WndProcMain): the menu "MainMenu", filled entirely
// by the main view, fixed to the view's size. Menu commands go to the command registry
// (ui/app/app_state.h) by their id, which each action keeps as its data. A close request
// (Exit, the window's close box, the view) runs QuerySave first.
#pragma once

#include <QMainWindow>

#include "core/program/program_state.h"
#include "ui/app/commands.h"

class QAction;

namespace zq4 {

// The "&Edit" menu's commands.
inline constexpr int kUndoCommand = Id(Command::Undo);
inline constexpr int kRedoCommand = Id(Command::Redo);

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window of the program's state: its commands run on it, its title shows its document.
  explicit MainWindow(ProgramState& state);
  ~MainWindow() override;
  ProgramState& State() const { return state_; }
  // The action of a command id, or nullptr.
  QAction* CommandAction(int id) const;

 signals:
  // The close request was accepted: the program ends.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 public:
  // The "&Edit" items' texts follow the history ("&Undo Import").
  void UpdateEditMenu();

 private:
  void BuildMenu();
  ProgramState& state_;
};

// The one main window while it exists, or nullptr.
MainWindow* TheMainWindow();

// Shows "ZQ-4M Programmer - NAME" for the document (AdoptDocument calls it), with the window's
// modified marker while it has unsaved changes.
void UpdateMainWindowTitle();
// Sets the modified marker from Changed; run after every command and every edit in the main view.
void UpdateModifiedMarker();

}  // namespace zq4
