// The memory list's commands over the WorkingCopy and the group membership working table. The
// dialog passes the list's current item (the item with the focus) and its selected items; each
// command changes the buffer and the table and says what the list must do next: beep, show a
// message, replace lines, refill, change the selection, open the channel editor or close.
// Items are 0-based (item i shows memory channel i + 1).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "core/model/channel_record.h"
#include "core/model/group_table.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr const char* kOnlyOneChannelText = "Only one channel can be selected for editing.";
inline constexpr const char* kChannelOneRequiredText = "Memory channel 1 must always be programmed";
inline constexpr const char* kCancelChannelChangesText = "Cancel all changes to memory channels?";
// %d is the last channel before the band-edge channels (220).
inline constexpr const char* kChannelWillBeDeletedText =
    "Memory channel %d is active and will be deleted\nProceed?";

// What a cut takes from a channel before it clears it: its record, flag byte, name entry,
// comment and the groups it was in.
struct ChannelClip {
  std::array<std::uint8_t, rec::kSize> record{};
  std::uint8_t flags = 0;
  std::array<std::uint8_t, body::kNameEntry> name{};
  std::array<std::uint8_t, body::kCommentEntry> comment{};
  std::array<bool, img::kGroupCount> groups{};
};

// What the memory list keeps while it is open.
struct MemoryListState {
  GroupTable groups;                        // the group membership working table
  GroupTable loadedGroups;                  // as loaded, to tell whether Cancel discards something
  std::optional<std::vector<int>> copySet;  // item indexes of the last copy or cut
  std::vector<ChannelClip> cutClips;        // the cut channels, in copy-set order (after a cut)
  bool controlArmed = false;                // the Control key's one-shot state
};

// Loads the group table from the WorkingCopy; no copy set.
MemoryListState OpenMemoryList(const RadioDataFile& workingCopy);

// A question the list asks before it goes on (Insert over a used channel 220, Cancel with
// changes); the dialog shows it and returns the answer.
using AskUser = std::function<Answer(const Message&)>;

enum class ListEnd { StayOpen, Ok, Cancel };

struct ListAction {
  bool beep = false;
  std::optional<Message> message;
  std::vector<int> replaceItems;  // lines to build again with ListLine, in this order
  bool refill = false;            // every line built again, keeping the list's top item
  bool clearSelection = false;
  std::optional<int> select;       // item to select and make current (after clearSelection)
  std::optional<int> editChannel;  // open the channel editor on this channel
  bool focusList = false;
  ListEnd end = ListEnd::StayOpen;
};

// The list's current item, if it has one, and its selected items in increasing order.
struct ListSelection {
  std::optional<int> current;
  std::vector<int> selected;
};

ListAction ListEdit(const RadioDataFile& wc, const ListSelection& sel);
ListAction ListUp(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
ListAction ListDown(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
ListAction ListClear(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
// Deletes the current channel and moves the following ones up to channel 220; the band-edge
// channels never shift. The deleted channel leaves every group first, so its memberships are not
// passed to the channel that takes its place.
ListAction ListDelete(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
// Makes room at the current channel by moving it and the following ones down to channel 220,
// asking first when channel 220 is used (its content is lost). Channel 220 leaves every group
// first, so channel 219's content does not inherit them.
ListAction ListInsert(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel,
                      const AskUser& ask);
// Copy, cut and paste by the keyboard (C, X, V after the Control key). A paste writes the copied
// channels from the current one on (as far as channel 240), their group memberships moving with
// them; it reads every copied channel before it overwrites it, so a paste over its own sources
// loses none. A cut clears its channels at once and keeps what they held, so a paste after it
// moves them (with their group memberships) to the paste position.
ListAction ListCopy(MemoryListState& s, const ListSelection& sel);
ListAction ListCut(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
ListAction ListPaste(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel);
// OK keeps channel 1 programmed; on success the group table is written back into the WorkingCopy
// (the commit itself is the command's).
ListAction ListOk(RadioDataFile& wc, MemoryListState& s);
// Cancel asks before it discards changes.
ListAction ListCancel(const RadioDataFile& wc, const RadioDataFile& document,
                      const MemoryListState& s, const AskUser& ask);

// A key pressed in the list: the Control key arms the one-shot state and is consumed; with the
// state armed C, X and V (either case) copy, cut and paste; every key disarms it. `handled` is
// false for keys the list handles itself.
struct ListKeyResult {
  bool handled = false;
  ListAction action;
};
enum class ListKey { Control, Other };
ListKeyResult ListKeyPressed(RadioDataFile& wc, MemoryListState& s, const ListSelection& sel,
                             ListKey key, char character);

}  // namespace zq4
