/*
 * Copies the member lists of the groups between the image and a working table, and edits them
 * there. Edits reach the image only through StoreGroupTable. Removing closes the gap and appending
 * takes the first empty entry, so a table that starts packed stays packed. A group or channel
 * index out of range changes nothing.
 */
#include "core/model/group_table.h"

#include <algorithm>

namespace zq4 {

namespace {

bool ValidGroup(int g) {
  return g >= 0 && g < img::kGroupCount;
}
// A channel index that can be a member (255 marks an empty entry).
bool ValidMember(int c) {
  // Excluding 255 matters: a search for it would match an empty entry and report it as a member.
  return c >= 0 && c < kEmptyGroupEntry;
}

// Group 2, entry 3 starts at 50 + 48 * 2 + 2 * 3 = 152; the channel index is in the second byte,
// at 153.
std::size_t EntryOffset(int g, int e) {
  return img::kGroupMembers + img::kGroupTableSize * static_cast<std::size_t>(g) +
         2 * static_cast<std::size_t>(e);
}

}  // namespace

GroupTable EmptyGroupTable() {
  GroupTable t;
  for (auto& group : t.entries) group.fill(kEmptyGroupEntry);
  return t;
}

GroupTable LoadGroupTable(const RadioDataFile& file) {
  GroupTable t;
  for (int g = 0; g < img::kGroupCount; ++g)
    for (int e = 0; e < img::kGroupEntries; ++e) t.entries[g][e] = file.Img(EntryOffset(g, e) + 1);
  return t;
}

void StoreGroupTable(RadioDataFile& file, const GroupTable& table) {
  for (int g = 0; g < img::kGroupCount; ++g)
    for (int e = 0; e < img::kGroupEntries; ++e) {
      const std::uint8_t v = table.entries[g][e];
      file.Img(EntryOffset(g, e)) = v == kEmptyGroupEntry ? kEmptyGroupEntry : 0;
      file.Img(EntryOffset(g, e) + 1) = v;
    }
}

bool IsGroupMember(const GroupTable& table, int g, int c) {
  if (!ValidGroup(g) || !ValidMember(c))
    return false;
  const auto& group = table.entries[g];
  return std::find(group.begin(), group.end(), c) != group.end();
}

void RemoveGroupMember(GroupTable& table, int g, int c) {
  if (!ValidGroup(g) || !ValidMember(c))
    return;
  auto& group = table.entries[g];
  auto it = std::find(group.begin(), group.end(), c);
  if (it == group.end())
    return;
  // The shift leaves the last entry's old value in place, so a full group would list its last
  // member twice without the line after it.
  std::copy(it + 1, group.end(), it);
  group.back() = kEmptyGroupEntry;
}

void AppendGroupMember(GroupTable& table, int g, int c) {
  if (!ValidGroup(g) || !ValidMember(c) || IsGroupMember(table, g, c))
    return;
  auto& group = table.entries[g];
  auto it = std::find(group.begin(), group.end(), kEmptyGroupEntry);
  // A full group drops c without telling the caller.
  if (it != group.end())
    *it = static_cast<std::uint8_t>(c);
}

}  // namespace zq4
