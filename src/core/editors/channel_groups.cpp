/*
 * Edits channel groups through a member list held in the dialog state. The list is loaded from the
 * WorkingCopy's two-byte entries, changed in memory by adding and removing, and written back when
 * the user switches group or finishes. Since switching already writes to the WorkingCopy,
 * cancelling compares it with the document as well as checking the change flag.
 */
#include "core/editors/channel_groups.h"

#include <algorithm>
#include <memory>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

// Entries are two bytes wide: entry 3 of group 2 lies 2 * kGroupTableSize + 6 bytes after
// kGroupMembers. The first byte tells whether the entry is in use, the second holds the channel.
std::size_t EntryOffset(int g, int e) {
  return img::kGroupMembers + img::kGroupTableSize * static_cast<std::size_t>(g) +
         2 * static_cast<std::size_t>(e);
}

bool ValidGroup(int g) {
  return g >= 0 && g < img::kGroupCount;
}

}  // namespace

std::vector<int> StoredGroupMembers(const RadioDataFile& wc, int g) {
  std::vector<int> members;
  if (!ValidGroup(g))
    return members;
  for (int e = 0; e < img::kGroupEntries; ++e) {
    if (wc.Img(EntryOffset(g, e)) == kEmptyGroupEntry)
      continue;
    // The stored channel counts from 0, so byte 4 is channel 5. Empty entries and numbers that are
    // not memory channels are left out, so a position in the list need not match its entry number.
    const int n = wc.Img(EntryOffset(g, e) + 1) + 1;
    if (IsMemoryChannel(wc, n))
      members.push_back(n);
  }
  return members;
}

GroupDialogState OpenGroupDialog(const RadioDataFile& wc) {
  GroupDialogState s;
  s.members = StoredGroupMembers(wc, 0);
  return s;
}

GroupAction AddGroupMember(const RadioDataFile& wc, GroupDialogState& s,
                           std::optional<int> channelItem) {
  GroupAction a;
  // The item counts from 0 and channels from 1, hence the + 1.
  if (!channelItem || !IsMemoryChannel(wc, *channelItem + 1)) {
    a.beep = true;
    return a;
  }
  const int c = *channelItem + 1;
  if (IsChannelMasked(wc, c)) {
    a.beep = true;
    return a;
  }
  s.changed = true;
  if (s.members.size() >= static_cast<std::size_t>(img::kGroupEntries)) {
    a.beep = true;
    return a;
  }
  if (std::find(s.members.begin(), s.members.end(), c) != s.members.end()) {
    a.beep = true;
    a.message = Message{kChannelOnceInGroupText, kProgramTitle, Icon::None, Buttons::Ok};
    return a;
  }
  // An unused channel is not appended, and there is no beep or message.
  if (!IsChannelUsed(wc, c))
    return a;
  s.members.push_back(c);
  a.appended = true;
  return a;
}

GroupAction RemoveGroupMemberLine(GroupDialogState& s, std::optional<int> line) {
  GroupAction a;
  // The range check keeps the erase below valid; later members then move up one line.
  if (!line || *line < 0 || *line >= static_cast<int>(s.members.size())) {
    a.beep = true;
    return a;
  }
  s.changed = true;
  s.members.erase(s.members.begin() + *line);
  a.removedLine = *line;
  return a;
}

void SaveGroup(RadioDataFile& wc, int g, const std::vector<int>& members) {
  if (!ValidGroup(g))
    return;
  wc.Img(img::kGroupStatus + g) = kEmptyGroupEntry;
  // Clearing every entry first removes leftovers when the new list is shorter than the stored one.
  for (int e = 0; e < img::kGroupEntries; ++e) {
    wc.Img(EntryOffset(g, e)) = kEmptyGroupEntry;
    wc.Img(EntryOffset(g, e) + 1) = kEmptyGroupEntry;
  }
  for (std::size_t k = 0; k < members.size() && k < static_cast<std::size_t>(img::kGroupEntries);
       ++k) {
    const int e = static_cast<int>(k);
    wc.Img(EntryOffset(g, e)) = 0;
    wc.Img(EntryOffset(g, e) + 1) = static_cast<std::uint8_t>(ChannelIndex(wc, members[k]));
    // The group's status leaves the empty value only when there is a first member.
    if (k == 0)
      wc.Img(img::kGroupStatus + g) = 0;
  }
}

void SwitchGroup(RadioDataFile& wc, GroupDialogState& s, int g) {
  if (g == s.current || !ValidGroup(g))
    return;
  // Must run before `current` and `members` are replaced, or the edits to the group being left
  // would be lost.
  SaveGroup(wc, s.current, s.members);
  if (!s.members.empty())
    wc.Img(img::kCurrentGroup) = static_cast<std::uint8_t>(g);
  s.current = g;
  s.members = StoredGroupMembers(wc, g);
}

void FinishGroupDialog(RadioDataFile& wc, const GroupDialogState& s) {
  SaveGroup(wc, s.current, s.members);
  if (!s.members.empty())
    wc.Img(img::kCurrentGroup) = static_cast<std::uint8_t>(s.current);
}

bool GroupCancelNeedsQuestion(const RadioDataFile& wc, const RadioDataFile& document,
                              const GroupDialogState& s) {
  if (s.changed)
    return true;
  // Browsing the groups moves the current-group register; that alone changes no membership.
  auto browsed = std::make_unique<RadioDataFile>(wc);
  browsed->Img(img::kCurrentGroup) = document.Img(img::kCurrentGroup);
  return *browsed != document;
}

}  // namespace zq4
