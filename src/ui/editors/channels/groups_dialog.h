// The memory groups dialog (object name "groupsDialog"): every memory channel beside the members
// of one of the five groups of the WorkingCopy of the edited document.
//
// Object names: groupsDialog, group (the group shown), channelList, memberList, addButton,
// removeButton, okButton, cancelButton, helpButton.
#pragma once

#include <QDialog>

#include "core/document/edited_document.h"
#include "core/editors/channel_groups.h"
#include "ui/editors/channels/channel_line_list.h"

class QComboBox;
class QListView;
class QListWidget;

namespace zq4 {

class GroupsDialog : public QDialog {
 public:
  GroupsDialog(QWidget* owner, EditedDocument& edited);
  // Shows it: true after OK (the shown group saved), false after Cancel.
  bool Run();

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The member lines' channels, from the channel number each line carries.
  void TakeMembers();
  void AppendLine(int n);
  void FillMembers();
  void Apply(const GroupAction& a);
  void Add();
  void Remove();

  RadioDataFile& wc_;
  const RadioDataFile& document_;  // what Cancel compares with
  GroupDialogState state_;
  ChannelLineModel model_;
  QComboBox* group_ = nullptr;
  QListView* channels_ = nullptr;
  QListWidget* members_ = nullptr;
};

}  // namespace zq4
