// What the five settings editors (Settings, PROX, Autodial, WX Names, Icon Select) share: a modal
// dialog over one field table whose widgets are bound to the table's rows by the rows' names, the
// OK, Cancel, Help, Use Defaults and Save Defaults buttons and their rules. Each editor builds its
// own layout and labels in its own file.
#pragma once

#include <QDialog>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "core/editors/settings_tables.h"
#include "core/program/program_state.h"

class QAbstractButton;
class QPushButton;

namespace zq4 {

// What an editor works on: the program state (the WorkingCopy, the defaults buffer, the autodial
// display switch), whether it opens with the defaults, and how it writes "zq4.def" and opens help.
struct EditorSession {
  ProgramState& state;
  bool useDefaults = false;
  // Stores the defaults buffer in its file; a failure carries its message.
  std::function<Outcome()> saveDefaultsFile;
  std::function<void(QWidget* owner, int context)> openHelp;
};

class EditorDialog : public QDialog {
 public:
  EditorDialog(QWidget* owner, const EditorTables& tables, EditorSession& session, int helpContext);

  // 0 for OK, -1 for Cancel or a closed window.
  int Run();

 protected:
  // The rows of the editor's table, in the order OK stores them.
  std::span<const FieldRow> Fields() const { return tables_.fields; }
  // The row named `name` of the editor's table; a name the table does not have stops the program
  // (the dialog and its table disagree).
  const FieldRow& Row(std::string_view name) const;
  // Binds `widget` to the field row named `name` and gives the widget that object name.
  void Bind(std::string_view name, QWidget* widget);
  // Binds the buttons of the radio group row named `name`, in order: the first stands for 0. The
  // group (a QButtonGroup) takes the row's name; each button keeps the object name of its choice.
  void Bind(std::string_view name, std::initializer_list<QAbstractButton*> buttons);
  // The OK / Cancel / Help / Use Defaults / Save Defaults row, to put under the fields.
  QWidget* ButtonRow();
  // Shows the opening values: the image's, or the defaults' (both defaults buttons disabled).
  void ShowOpeningValues();

  virtual void AfterShow() {}
  virtual ShowOptions Options() const { return {}; }
  void ShowValues(const std::vector<FieldValue>& values);
  std::vector<FieldValue> ReadValues() const;
  void EnableDefaultsButtons(bool on);
  EditorSession& Session() { return session_; }
  const EditorSession& Session() const { return session_; }

 private:
  void Ok();
  void UseDefaults();
  void SaveDefaults();
  int RowIndex(std::string_view name) const;
  void FocusRow(int row);
  void WatchForChanges(QWidget* widget);

  const EditorTables& tables_;
  EditorSession& session_;
  int helpContext_;
  QPushButton* useDefaults_ = nullptr;
  QPushButton* saveDefaults_ = nullptr;
  std::vector<std::vector<QWidget*>> widgets_;  // per field row: its widget(s)
  bool showing_ = false;
};

}  // namespace zq4
