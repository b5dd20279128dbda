// The channel table: every memory channel as one row of a resizable grid over the WorkingCopy,
// edited in place through the channel editor's own rules (core/editors/channel_table.h). Several
// rows at once (fill, Ctrl+D, Delete, Ctrl+Up/Down and drag, sort by a column), the clipboard
// with spreadsheets (tab-separated with a header row, and the export's CSV layout), a find field,
// and undo and redo of every step. OK keeps the changes, Cancel asks before it discards them; the
// window's size, column widths and column order are kept in "Orvik.ini".
//
// Object names: channelTableDialog, channelTable, findField, statusLine, undoButton, redoButton,
// okButton, cancelButton, helpButton.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "core/document/defaults_state.h"
#include "core/document/edit_history.h"
#include "core/document/edited_document.h"
#include "core/document/settings.h"
#include "core/editors/channel_defaults.h"
#include "core/editors/channel_table.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace zq4 {

class ChannelTableModel;

class ChannelTableDialog : public QDialog {
  Q_OBJECT
 public:
  // Edits the WorkingCopy of `edited` (Cancel compares it with the Document) with the run's
  // defaults; the window's layout is read from and kept in `settings`.
  ChannelTableDialog(QWidget* owner, EditedDocument& edited, DefaultsState& defaults,
                     ProgramSettings& settings);
  ~ChannelTableDialog() override;

  // Cancel and Escape ask before they discard changes.
  void reject() override;
  void done(int result) override;

  // A value typed or chosen in a cell: set on every selected used channel of its column when the
  // cell is part of a selection of several rows, otherwise on its own channel. False when it was
  // refused (the reason is in the status line).
  bool CommitCell(const QModelIndex& index, const QString& text);
  // Moves the dragged channels before channel `before`.
  void DropChannels(const std::vector<int>& channels, int before);

  QTableView* Table() const { return view_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<int> SelectedChannels() const;
  // Runs `op` on the WorkingCopy as one undo step named `name` (kept only when a byte changed).
  template <typename Op>
  void Step(const std::string& name, Op op);
  void RefreshAll();
  void ShowStatus(const QString& text);
  void ShowResult(const QString& what, const TableBulkResult& result);
  void UpdateUndoButtons();
  void SelectChannels(const std::vector<int>& channels);

  void FillDown();
  void ClearSelected();
  void MoveSelected(int delta);
  void OfferSort(int column);
  void Copy();
  void Paste();
  void Undo();
  void Redo();
  void ApplyFilter();
  void Ok();

  void RestoreLayout();
  void SaveLayout();

  RadioDataFile& wc_;
  const RadioDataFile& document_;  // what Cancel compares with
  ChannelDefaults& defaults_;
  bool nine_;
  ProgramSettings& settings_;
  EditHistory history_;
  std::unique_ptr<ChannelTableModel> model_;
  QTableView* view_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
};

// Runs the table modally; 0 after OK, -1 after Cancel.
int RunChannelTable(QWidget* owner, EditedDocument& edited, DefaultsState& defaults,
                    ProgramSettings& settings);

}  // namespace zq4
