// The group membership working table: while the memory list is open, the members of the five
// memory groups are held here, 24 ChannelIndex bytes per group, 255 for an empty entry, filled
// entries first. Channel operations keep it in step; the memory list writes it back on OK.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/image_map.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr std::uint8_t kEmptyGroupEntry = 255;

struct GroupTable {
  std::array<std::array<std::uint8_t, img::kGroupEntries>, img::kGroupCount> entries;

  bool operator==(const GroupTable&) const = default;
};

// A table with every entry empty.
GroupTable EmptyGroupTable();
// Byte 1 of every member entry of the image's five group tables.
GroupTable LoadGroupTable(const RadioDataFile& file);
// Writes the table back: 255 becomes the pair 255, 255 and any other value v the pair 0, v. The
// group status bytes are not touched.
void StoreGroupTable(RadioDataFile& file, const GroupTable& table);

// Whether channel index c is among the 24 entries of group g (0..4).
bool IsGroupMember(const GroupTable& table, int g, int c);
// Removes c from group g, moving the later entries down and emptying the last one.
void RemoveGroupMember(GroupTable& table, int g, int c);
// Puts c into the first empty entry of group g, unless it is there already or the group is full.
void AppendGroupMember(GroupTable& table, int g, int c);

}  // namespace zq4
