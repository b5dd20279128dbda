// The memory group dialog without its window: the members of the chosen group as channel numbers
// (each line of the member list stands for one channel, never read back from its text), Add and
// Remove, switching groups with the current-group register, and the save rule with the status
// bytes. Everything works on the WorkingCopy.
#pragma once

#include <optional>
#include <vector>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr const char* kChannelOnceInGroupText = "Channel can only be in the group once.";
inline constexpr const char* kGroupNames[] = {"Group 1", "Group 2", "Group 3", "Group 4",
                                              "Group 5"};

struct GroupDialogState {
  int current = 0;           // the group shown, 0..4
  std::vector<int> members;  // channel numbers of the member lines, in group order
  bool changed = false;      // the member list was changed
};

// The members of group g as stored: every entry whose first byte is not 255, in entry order.
// Entries that name no memory channel are left out, so a save never writes them back.
std::vector<int> StoredGroupMembers(const RadioDataFile& wc, int g);
// Group 1's members; nothing changed yet.
GroupDialogState OpenGroupDialog(const RadioDataFile& wc);

struct GroupAction {
  bool beep = false;
  std::optional<Message> message;
  bool appended = false;           // a member line was added at the end
  std::optional<int> removedLine;  // this member line was deleted
};

// Add the channel of item `channelItem` (0-based) of the channel list.
GroupAction AddGroupMember(const RadioDataFile& wc, GroupDialogState& s,
                           std::optional<int> channelItem);
// Remove member line `line`.
GroupAction RemoveGroupMemberLine(GroupDialogState& s, std::optional<int> line);

// Writes group g from the member channels: status 255 and all entries 255/255, then one entry
// (0, channel - 1) per member, status 0 once the first is written.
void SaveGroup(RadioDataFile& wc, int g, const std::vector<int>& members);
// A new selection in the group list: saves the current group, makes g the current-group register
// when the saved group has members, and shows g.
void SwitchGroup(RadioDataFile& wc, GroupDialogState& s, int g);
// OK: saves the shown group and, when it has members, makes it the current-group register.
void FinishGroupDialog(RadioDataFile& wc, const GroupDialogState& s);
// Whether Cancel must ask "Cancel all changes to memory channels?" first: after an Add or Remove,
// or when the WorkingCopy differs from the document in more than the current-group register.
bool GroupCancelNeedsQuestion(const RadioDataFile& wc, const RadioDataFile& document,
                              const GroupDialogState& s);

}  // namespace zq4
