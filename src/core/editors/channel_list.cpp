/*
 * Carries out the memory list's commands by checking the current item, changing channel data and
 * group memberships together, and returning what the list must show next. Channel data changes
 * directly in the buffer, while memberships change in the state's group table and reach the buffer
 * only through ListOk. Copy remembers item indexes and cut remembers contents; paste takes the cut
 * contents when there are some and otherwise copies from the remembered channels. Items count from
 * 0 and channels from 1, which is why 1 is added or subtracted throughout.
 */
#include "core/editors/channel_list.h"

#include <algorithm>
#include <cstdio>

#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"

namespace zq4 {

namespace {

// The last channel that shifts on Delete and Insert (220): the twenty band-edge channels after it
// never move.
int LastShiftingChannel(const RadioDataFile& wc) {
  return ChannelCount(wc) - 20;
}

ListAction BeepAction() {
  ListAction a;
  a.beep = true;
  return a;
}

ListAction Select(ListAction a, int item) {
  a.clearSelection = true;
  a.select = item;
  return a;
}

// The group table works with channel indexes, so the channel number is converted once before every
// group is visited.
void LeaveEveryGroup(const RadioDataFile& wc, GroupTable& groups, int n) {
  const int c = ChannelIndex(wc, n);
  for (int g = 0; g < img::kGroupCount; ++g) RemoveGroupMember(groups, g, c);
}

// Must run before the channel is cleared, since record, flags, texts and memberships are all read
// from their live places. Memberships are kept as one yes or no per group, so the position within
// a group is not remembered.
ChannelClip TakeClip(RadioDataFile& wc, const GroupTable& groups, int n) {
  ChannelClip clip;
  const std::uint8_t* record = GetChannelRecord(wc, n);
  std::copy(record, record + rec::kSize, clip.record.begin());
  clip.flags = *GetChannelFlags(wc, n);
  const std::uint8_t* name = wc.data() + NameEntryOffset(wc, n);
  std::copy(name, name + body::kNameEntry, clip.name.begin());
  const std::uint8_t* comment = wc.data() + CommentOffset(wc, n);
  std::copy(comment, comment + body::kCommentEntry, clip.comment.begin());
  for (int g = 0; g < img::kGroupCount; ++g)
    clip.groups[g] = IsGroupMember(groups, g, ChannelIndex(wc, n));
  return clip;
}

// Writes a cut channel onto channel n; n keeps its own memberships and joins the clip's groups.
void PutClip(RadioDataFile& wc, GroupTable& groups, int n, const ChannelClip& clip) {
  std::copy(clip.record.begin(), clip.record.end(), GetChannelRecord(wc, n));
  *GetChannelFlags(wc, n) = clip.flags;
  std::copy(clip.name.begin(), clip.name.end(), wc.data() + NameEntryOffset(wc, n));
  std::copy(clip.comment.begin(), clip.comment.end(), wc.data() + CommentOffset(wc, n));
  for (int g = 0; g < img::kGroupCount; ++g)
    if (clip.groups[g])
      AppendGroupMember(groups, g, ChannelIndex(wc, n));
}

}  // namespace

MemoryListState OpenMemoryList(const RadioDataFile& workingCopy) {
  MemoryListState s;
  s.groups = LoadGroupTable(workingCopy);
  // This second copy stays as loaded, so ListCancel can tell whether memberships were changed.
  s.loadedGroups = s.groups;
  return s;
}

ListAction ListEdit(const RadioDataFile& wc, const ListSelection& sel) {
  // Checked before the current item, so a multiple selection gets the message even without a
  // current item, and is then reduced to its first item.
  if (sel.selected.size() >= 2) {
    ListAction a = Select({}, sel.selected.front());
    a.message = StopMessage(kOnlyOneChannelText);
    return a;
  }
  if (!sel.current || *sel.current < 0 || *sel.current >= ChannelCount(wc))
    return BeepAction();
  ListAction a;
  a.editChannel = *sel.current + 1;
  return a;
}

ListAction ListUp(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  if (!sel.current || *sel.current <= 0 || *sel.current >= ChannelCount(wc))
    return BeepAction();
  const int i = *sel.current;
  // Item i shows channel i + 1, so channels i and i + 1 are the line above and the current one.
  // For item 4, channels 4 and 5 trade places, items 3 and 4 are rebuilt and item 3 is selected,
  // so the selection follows the moved channel.
  SwapChannels(wc, s.groups, i, i + 1);
  ListAction a;
  a.replaceItems = {i - 1, i};
  return Select(a, i - 1);
}

ListAction ListDown(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  // The last item is refused because it has no line below to trade with.
  if (!sel.current || *sel.current < 0 || *sel.current >= ChannelCount(wc) - 1)
    return BeepAction();
  const int i = *sel.current;
  SwapChannels(wc, s.groups, i + 1, i + 2);
  ListAction a;
  a.replaceItems = {i, i + 1};
  return Select(a, i + 1);
}

ListAction ListClear(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  // The last channel ("U10") cannot be cleared.
  if (!sel.current || *sel.current < 0 || *sel.current >= ChannelCount(wc) - 1)
    return BeepAction();
  const int i = *sel.current;
  ClearChannel(wc, s.groups, i + 1);
  ListAction a;
  a.replaceItems = {i};
  return a;
}

ListAction ListDelete(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  const int last = LastShiftingChannel(wc);
  if (!sel.current || *sel.current < 0 || *sel.current + 1 > last)
    return BeepAction();
  const int i = *sel.current, c = i + 1;
  LeaveEveryGroup(wc, s.groups, c);
  // Runs upward so that each channel is read before it is overwritten. With last = 220, deleting
  // channel 218 copies 219 to 218 and 220 to 219; clearing 220 then removes the leftover
  // duplicate. Deleting channel 220 itself copies nothing.
  for (int k = c; k <= last - 1; ++k) CopyChannel(wc, s.groups, k, k + 1);
  ClearChannel(wc, s.groups, last);
  ListAction a;
  a.refill = true;
  return Select(a, i);
}

ListAction ListInsert(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel,
                      const AskUser& ask) {
  const int last = LastShiftingChannel(wc);
  if (!sel.current || *sel.current < 0 || *sel.current + 1 > last)
    return BeepAction();
  const int i = *sel.current, c = i + 1;
  // The question comes before any change, so an answer other than Yes leaves channels and groups
  // as they were.
  if (IsChannelUsed(wc, last)) {
    char text[96];
    std::snprintf(text, sizeof text, kChannelWillBeDeletedText, last);
    if (ask(Message{text, kProgramTitle, Icon::Question, Buttons::YesNo}) != Answer::Yes)
      return {};
  }
  LeaveEveryGroup(wc, s.groups, last);
  // Runs downward, the reverse of ListDelete, so no channel is overwritten before it has been
  // moved on. Inserting at 218 copies 219 to 220 and 218 to 219, then clears 218.
  for (int k = last; k >= c + 1; --k) CopyChannel(wc, s.groups, k, k - 1);
  ClearChannel(wc, s.groups, c);
  ListAction a;
  a.refill = true;
  return Select(a, i);
}

ListAction ListCopy(MemoryListState& s, const ListSelection& sel) {
  // Only indexes are kept, so a later paste reads the channels as they are at that time. Dropping
  // the clips makes that paste follow this copy and not an earlier cut.
  s.copySet = sel.selected;
  s.cutClips.clear();
  ListAction a;
  a.clearSelection = true;
  return a;
}

ListAction ListCut(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  // Goes first because it empties `cutClips`, which the loop then fills for this cut.
  ListAction a = ListCopy(s, sel);
  for (int item : *s.copySet) {
    if (!IsMemoryChannel(wc, item + 1))
      continue;
    // The clip must be taken before the clear, which would otherwise destroy what it saves.
    s.cutClips.push_back(TakeClip(wc, s.groups, item + 1));
    ClearChannel(wc, s.groups, item + 1);
    a.replaceItems.push_back(item);
  }
  return a;
}

ListAction ListPaste(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel) {
  // With nothing copied or cut, paste does nothing and does not beep.
  if (!s.copySet)
    return {};
  const int count = ChannelCount(wc);
  if (!sel.current || *sel.current < 0 || *sel.current >= count - 1)
    return BeepAction();  // the copy set stays for another try
  const int i = *sel.current;
  if (!s.cutClips.empty()) {
    ListAction a;
    // Clips that would land past the last channel are dropped: with 240 channels, pasting at item
    // 237 fills channels 238 to 240 at most.
    for (std::size_t k = 0; k < s.cutClips.size() && i + 1 + static_cast<int>(k) <= count; ++k) {
      PutClip(wc, s.groups, i + 1 + static_cast<int>(k), s.cutClips[k]);
      a.replaceItems.push_back(i + static_cast<int>(k));
    }
    s.copySet.reset();
    s.cutClips.clear();
    return Select(a, i);
  }
  struct Copy {
    int to, from;
  };
  std::vector<Copy> pending;
  for (std::size_t k = 0; k < s.copySet->size(); ++k) {
    const int to = i + 1 + static_cast<int>(k);
    if (to > count)
      break;  // destinations beyond the last channel do not exist
    pending.push_back({to, (*s.copySet)[k] + 1});
  }
  // A paste that overlaps its own sources (channels 3 and 4 pasted at 4) must read every source
  // before it is overwritten: each step takes a copy whose destination no other pending copy still
  // reads. The destinations keep the sources' order, so such a copy always exists.
  ListAction a;
  // For channels 3 and 4 pasted at 4, the pending copies are 3 to 4 and 4 to 5. The first must
  // wait because channel 4 is still to be read, so 4 to 5 runs first and 3 to 4 follows.
  while (!pending.empty()) {
    auto next = std::find_if(pending.begin(), pending.end(), [&](const Copy& c) {
      // A copy is not compared with itself, so pasting a channel onto itself does not block the
      // search.
      return std::none_of(pending.begin(), pending.end(),
                          [&](const Copy& o) { return &o != &c && o.from == c.to; });
    });
    if (next == pending.end())
      next = pending.begin();
    CopyChannel(wc, s.groups, next->to, next->from);
    a.replaceItems.push_back(next->to - 1);
    pending.erase(next);
  }
  // The copies may have run out of list order; the example above yields items 4 and 3, which
  // become 3 and 4.
  std::sort(a.replaceItems.begin(), a.replaceItems.end());
  // A copy set serves one paste; another needs a new copy or cut.
  s.copySet.reset();
  return Select(a, i);
}

ListAction ListOk(RadioDataFile& wc, MemoryListState& s) {
  // Tested before the group table is stored, so a refused OK leaves the buffer untouched and the
  // list open.
  if (!IsChannelUsed(wc, 1)) {
    ListAction a = Select({}, 0);
    a.message = StopMessage(kChannelOneRequiredText);
    a.focusList = true;
    return a;
  }
  StoreGroupTable(wc, s.groups);
  s.copySet.reset();
  ListAction a;
  a.end = ListEnd::Ok;
  return a;
}

ListAction ListCancel(const RadioDataFile& wc, const RadioDataFile& document,
                      const MemoryListState& s, const AskUser& ask) {
  // Both comparisons are needed, because membership changes are not in the buffer until ListOk
  // stores them. Without changes the user is not asked.
  const bool changed = wc != document || s.groups != s.loadedGroups;
  if (changed && ask(Message{kCancelChannelChangesText, kProgramTitle, Icon::Question,
                             Buttons::YesNo}) != Answer::Yes)
    return {};
  ListAction a;
  a.end = ListEnd::Cancel;
  return a;
}

ListKeyResult ListKeyPressed(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel,
                             ListKey key, char character) {
  ListKeyResult r;
  if (key == ListKey::Control) {
    s.controlArmed = true;
    r.handled = true;
    return r;
  }
  const bool armed = s.controlArmed;
  // Disarmed before the key is looked at, so any key other than Control uses up the armed state,
  // whether or not it is a command.
  s.controlArmed = false;
  if (!armed)
    return r;
  switch (character) {
    case 'C':
    case 'c':
      r.handled = true, r.action = ListCopy(s, sel);
      break;
    case 'X':
    case 'x':
      r.handled = true, r.action = ListCut(wc, s, sel);
      break;
    case 'V':
    case 'v':
      r.handled = true, r.action = ListPaste(wc, s, sel);
      break;
    default:
      break;
  }
  return r;
}

}  // namespace zq4
