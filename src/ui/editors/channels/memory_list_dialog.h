// The memory list (object name "memoryListDialog", caption "Memory Channels"): all memory channels
// of the WorkingCopy of the edited document, one line each, with Edit, Up, Down, Insert, Clear,
// Delete and copy, cut and paste by the keyboard.
//
// Object names: memoryListDialog, channelList, editButton, upButton, downButton, insertButton,
// clearButton, deleteButton, okButton, cancelButton, helpButton.
#pragma once

#include <QDialog>

#include "core/document/defaults_state.h"
#include "core/document/edited_document.h"
#include "core/editors/channel_list.h"
#include "ui/editors/channels/channel_line_list.h"

class QListView;

namespace zq4 {

class MemoryListDialog : public QDialog {
 public:
  // `defaults` go to the channel editor it opens.
  MemoryListDialog(QWidget* owner, EditedDocument& edited, DefaultsState& defaults);
  // Shows it: true after OK (the group table is then written back into the WorkingCopy), false
  // after Cancel.
  bool Run();

  // Escape and the Cancel button ask before they discard changes.
  void reject() override;

 protected:
  // Closing the window from its title bar discards without asking.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AskUser Ask();
  ListSelection Selection() const;
  void Refill();
  void ReplaceLine(int n);
  void SelectItem(int item, bool clearFirst);
  void Apply(const ListAction& a);
  void EditChannel(int n);

  EditedDocument& edited_;
  DefaultsState& defaults_;
  RadioDataFile& wc_;
  const RadioDataFile& document_;  // what Cancel compares with
  MemoryListState state_;
  ChannelLineModel model_;
  QListView* list_ = nullptr;
  ColumnHeader* header_ = nullptr;
};

}  // namespace zq4
