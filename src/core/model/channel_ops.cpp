/*
 * Treats a memory channel as four separate byte ranges plus its group memberships, and keeps them
 * together when channels are cleared, copied or swapped. Each operation checks its channel
 * numbers, changes the bytes through ChannelParts, then goes through the groups. Groups are
 * addressed by channel index, not channel number. The free-run search just reads the used flags.
 */
#include "core/model/channel_ops.h"

#include <algorithm>
#include <cstring>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"

namespace zq4 {

namespace {

// The byte ranges that make up one memory channel in the record: its 22 record bytes, its flag
// byte, its name entry and its comment.
struct ChannelParts {
  // These point into the file's own buffer and own nothing, so they are for immediate use.
  std::uint8_t* record;
  std::uint8_t* flags;
  std::uint8_t* name;
  std::uint8_t* comment;
};

// Callers must have checked that n is a memory channel; the pointers are used without null tests.
ChannelParts PartsOf(RadioDataFile& file, int n) {
  return {GetChannelRecord(file, n), GetChannelFlags(file, n),
          file.data() + NameEntryOffset(file, n), file.data() + CommentOffset(file, n)};
}

// The ranges must not overlap, as memcpy requires. CopyChannel ensures this by turning away equal
// channel numbers.
void CopyParts(const ChannelParts& to, const ChannelParts& from) {
  std::memcpy(to.record, from.record, rec::kSize);
  *to.flags = *from.flags;
  std::memcpy(to.name, from.name, body::kNameEntry);
  std::memcpy(to.comment, from.comment, body::kCommentEntry);
}

void SwapParts(const ChannelParts& a, const ChannelParts& b) {
  std::swap_ranges(a.record, a.record + rec::kSize, b.record);
  std::swap(*a.flags, *b.flags);
  std::swap_ranges(a.name, a.name + body::kNameEntry, b.name);
  std::swap_ranges(a.comment, a.comment + body::kCommentEntry, b.comment);
}

}  // namespace

void ClearChannel(RadioDataFile& file, GroupTable& groups, int n) {
  if (!IsMemoryChannel(file, n))
    return;
  const ChannelParts p = PartsOf(file, n);
  *p.flags &= static_cast<std::uint8_t>(~(kFlagUsed | kFlagVisible | kFlagSkip | kFlagMark));
  // A zero first byte is enough to end the text; the bytes after it stay as they were.
  p.name[0] = 0;
  p.comment[0] = 0;
  const int c = ChannelIndex(file, n);
  for (int g = 0; g < img::kGroupCount; ++g) RemoveGroupMember(groups, g, c);
}

void CopyChannel(RadioDataFile& file, GroupTable& groups, int to, int from) {
  if (!IsMemoryChannel(file, to) || !IsMemoryChannel(file, from) || to == from)
    return;
  CopyParts(PartsOf(file, to), PartsOf(file, from));
  const int t = ChannelIndex(file, to), f = ChannelIndex(file, from);
  for (int g = 0; g < img::kGroupCount; ++g) {
    if (!IsGroupMember(groups, g, f))
      continue;
    // The source leaves the group before the target joins, so the move does not need room for an
    // extra member.
    RemoveGroupMember(groups, g, f);
    AppendGroupMember(groups, g, t);
  }
}

void SwapChannels(RadioDataFile& file, GroupTable& groups, int a, int b) {
  if (!IsMemoryChannel(file, a) || !IsMemoryChannel(file, b) || a == b)
    return;
  SwapParts(PartsOf(file, a), PartsOf(file, b));
  const int ia = ChannelIndex(file, a), ib = ChannelIndex(file, b);
  for (int g = 0; g < img::kGroupCount; ++g) {
    // Both memberships are read before either changes. If a alone is a member, adding b first
    // would make b look like an original member and put a back in.
    const bool aMember = IsGroupMember(groups, g, ia);
    const bool bMember = IsGroupMember(groups, g, ib);
    if (aMember)
      RemoveGroupMember(groups, g, ia);
    if (bMember)
      RemoveGroupMember(groups, g, ib);
    if (aMember)
      AppendGroupMember(groups, g, ib);
    if (bMember)
      AppendGroupMember(groups, g, ia);
  }
}

int FreeRunLength(const RadioDataFile& file, int start, bool includeLast) {
  // With 100 channels and includeLast false the limit is 80, so a free stretch from 75 onwards
  // counts as 6. A start above the limit skips the loop and gives 0.
  const int limit = ChannelCount(file) - (includeLast ? 0 : 20);
  if (start < 1)
    return 0;
  int n = start;
  while (n <= limit && !IsChannelUsed(file, n)) ++n;
  return std::max(0, n - start);
}

int FindLargestFreeRun(const RadioDataFile& file, int* length) {
  int best = 0, bestStart = 0;
  const int count = ChannelCount(file);
  for (int s = 1; s <= count - 5; ++s) {
    const int r = FreeRunLength(file, s, false);
    // A strict comparison keeps the earlier of two equal runs.
    if (r > best) {
      best = r;
      bestStart = s;
      // Moves to the channel that ended the run, and the loop's own increment steps past it. A run
      // of 3..7 has length 5, so s becomes 8 and the search goes on at 9.
      s += r;
    }
  }
  if (length != nullptr)
    *length = best;
  // The result 1 can also mean that nothing is free; callers tell the cases apart by a length of
  // 0.
  return bestStart == 0 ? 1 : bestStart;
}

}  // namespace zq4
