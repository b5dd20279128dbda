/*
 * Checks clearing, copying and swapping channels together with the group table they update, then
 * the search for runs of free channels. The operations take the file and the table side by side:
 * record, flags, name entry and comment change in the file, memberships in the table, which
 * StoreGroupTable writes to the image. Channel arguments count from 1 and table entries from 0, so
 * channel 5 appears as entry 4. A call with a channel the operation doesn't accept must leave its
 * data as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "channel_fixture.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"

namespace zq4 {
namespace {

using test::ChannelValues;
using test::EmptyFile;
using test::Program;

// Channel n used, with name entry and comment set.
void Named(RadioDataFile& f, int n, std::int32_t rx, const char* name, const char* comment) {
  // The name is set twice because the record and the name table hold separate copies.
  Program(f, n, {.receive = rx, .name = name});
  SetChannelNameEntry(f, n, name);
  SetChannelComment(f, n, comment);
}

// Returns the raw entries, not channel numbers, with a space after each, as in "4 7 ". It stops at
// the first empty entry, so a member behind a gap would not appear.
std::string Members(const GroupTable& t, int g) {
  std::string s;
  for (std::uint8_t v : t.entries[g]) {
    if (v == kEmptyGroupEntry)
      break;
    s += std::to_string(v) + " ";
  }
  return s;
}

TEST(GroupTables, LoadStoreAndTableOperations) {
  auto f = EmptyFile();
  // An entry is two bytes, high byte first, so the index goes to the second byte.
  f->Img(img::kGroupMembers + 1) = 4;  // group 0 entry 0 = index 4
  f->Img(img::kGroupMembers) = 0;
  f->Img(img::kGroupMembers + 48 * 2 + 3) = 9;  // group 2 entry 1 (a gap before it is kept)
  f->Img(img::kGroupMembers + 48 * 2 + 2) = 0;
  GroupTable t = LoadGroupTable(*f);
  EXPECT_TRUE(IsGroupMember(t, 0, 4));
  EXPECT_TRUE(IsGroupMember(t, 2, 9));
  EXPECT_FALSE(IsGroupMember(t, 1, 4));
  EXPECT_FALSE(IsGroupMember(t, 5, 4));
  EXPECT_FALSE(IsGroupMember(t, 0, 255));  // empty entries are no member

  for (int c : {7, 8, 9}) AppendGroupMember(t, 0, c);
  AppendGroupMember(t, 0, 8);  // already present
  EXPECT_EQ(Members(t, 0), "4 7 8 9 ");
  // Removing closes the gap, so the list stays packed and the last entry becomes empty.
  RemoveGroupMember(t, 0, 7);
  EXPECT_EQ(Members(t, 0), "4 8 9 ");
  EXPECT_EQ(t.entries[0][23], kEmptyGroupEntry);
  RemoveGroupMember(t, 0, 100);  // not a member
  EXPECT_EQ(Members(t, 0), "4 8 9 ");

  GroupTable full = EmptyGroupTable();
  // A group has 24 entries. Indexes 0 to 23 fill it, and 24 to 29 are dropped without an error.
  for (int c = 0; c < 30; ++c) AppendGroupMember(full, 1, c);
  EXPECT_EQ(full.entries[1][23], 23);
  EXPECT_FALSE(IsGroupMember(full, 1, 24));
  // The other 23 members move down by one: entry 0 becomes 1, entry 22 becomes 23, and entry 23
  // falls free.
  RemoveGroupMember(full, 1, 0);
  EXPECT_EQ(full.entries[1][0], 1);
  EXPECT_EQ(full.entries[1][22], 23);
  EXPECT_EQ(full.entries[1][23], kEmptyGroupEntry);

  // A marker that storing the members must not overwrite.
  f->Img(img::kGroupStatus + 3) = 0x77;
  StoreGroupTable(*f, t);
  EXPECT_EQ(f->Img(img::kGroupMembers + 0), 0);
  EXPECT_EQ(f->Img(img::kGroupMembers + 1), 4);
  EXPECT_EQ(f->Img(img::kGroupMembers + 2), 0);
  EXPECT_EQ(f->Img(img::kGroupMembers + 3), 8);
  EXPECT_EQ(f->Img(img::kGroupMembers + 4), 0);
  EXPECT_EQ(f->Img(img::kGroupMembers + 5), 9);
  // An empty entry has 255 in both bytes, whereas a member has 0 in the high byte.
  EXPECT_EQ(f->Img(img::kGroupMembers + 6), 255);
  EXPECT_EQ(f->Img(img::kGroupMembers + 7), 255);
  EXPECT_EQ(f->Img(img::kGroupMembers + 48 * 2 + 0), 255);  // the gap is written as empty
  EXPECT_EQ(f->Img(img::kGroupMembers + 48 * 2 + 2), 0);
  EXPECT_EQ(f->Img(img::kGroupMembers + 48 * 2 + 3), 9);
  EXPECT_EQ(f->Img(img::kGroupStatus + 3), 0x77);  // status bytes are the group editor's
  // The round trip keeps the gap in group 2 as well.
  EXPECT_TRUE(LoadGroupTable(*f) == t);
}

TEST(ChannelOps, ClearKeepsRecordAndDropsEverythingElse) {
  auto f = EmptyFile();
  Named(*f, 5, 1450000, "CLEARME", "a comment");
  *GetChannelFlags(*f, 5) |= 0xF0 | kFlagSkip | kFlagMark;
  GroupTable g = EmptyGroupTable();
  AppendGroupMember(g, 0, 4);
  AppendGroupMember(g, 0, 6);
  AppendGroupMember(g, 4, 4);
  const auto before = *ReadChannelRecord(*f, 5);
  ClearChannel(*f, g, 5);
  // The upper four flag bits survive. The used, skip and mark flags are gone.
  EXPECT_EQ(*GetChannelFlags(*f, 5), 0xF0);
  EXPECT_TRUE(IsChannelMasked(*f, 5));
  EXPECT_EQ(GetChannelNameEntry(*f, 5), "");
  EXPECT_EQ(GetChannelComment(*f, 5), "");
  // The frequency and settings stay in the record, so only the flags tell that the channel is no
  // longer in use.
  EXPECT_TRUE(*ReadChannelRecord(*f, 5) == before);
  EXPECT_EQ(Members(g, 0), "6 ");
  EXPECT_EQ(Members(g, 4), "");

  // Band slots and missing channels are ignored.
  const RadioDataFile snapshot = *f;
  const GroupTable gs = g;
  for (int n : {0, -1, 241}) ClearChannel(*f, g, n);
  EXPECT_TRUE(*f == snapshot);
  EXPECT_TRUE(g == gs);
}

// The target takes over the source's memberships and keeps its own, while the source leaves its
// groups. The target comes first in the arguments.
TEST(ChannelOps, CopyMovesMembershipsAndCarriesTables) {
  auto f = EmptyFile();
  Named(*f, 3, 1460000, "SOURCE", "from here");
  Named(*f, 8, 4350000, "TARGET", "old");
  GroupTable g = EmptyGroupTable();
  AppendGroupMember(g, 0, 2);  // 3 in group 1
  AppendGroupMember(g, 1, 7);  // 8 in group 2 keeps it
  AppendGroupMember(g, 2, 2);
  AppendGroupMember(g, 2, 7);  // both in group 3: 8 appears once
  // Group 0 turns from 2 into 7, group 1 keeps its 7, and group 2 goes from 2 and 7 to a single 7.
  CopyChannel(*f, g, 8, 3);
  EXPECT_EQ(std::memcmp(GetChannelRecord(*f, 8), GetChannelRecord(*f, 3), 22), 0);
  EXPECT_EQ(*GetChannelFlags(*f, 8), *GetChannelFlags(*f, 3));
  EXPECT_EQ(GetChannelNameEntry(*f, 8), "SOURCE");
  EXPECT_EQ(GetChannelComment(*f, 8), "from here");
  EXPECT_EQ(GetChannelComment(*f, 3), "from here");  // the source keeps its own data
  EXPECT_EQ(Members(g, 0), "7 ");
  EXPECT_EQ(Members(g, 1), "7 ");
  EXPECT_EQ(Members(g, 2), "7 ");

  // Taken after the real copy, so channel 8 is in three groups when it is copied onto itself and
  // must lose none of them.
  const RadioDataFile snapshot = *f;
  const GroupTable gs = g;
  CopyChannel(*f, g, 8, 8);
  CopyChannel(*f, g, 0, 3);
  CopyChannel(*f, g, 3, -1);
  CopyChannel(*f, g, 241, 3);
  EXPECT_TRUE(*f == snapshot);
  EXPECT_TRUE(g == gs);
}

TEST(ChannelOps, SwapExchangesChannelsAndGroups) {
  auto f = EmptyFile();
  Named(*f, 1, 1460000, "FIRST", "one");
  Named(*f, 2, 4350000, "SECOND", "two");
  *GetChannelFlags(*f, 2) |= kFlagSkip;
  GroupTable g = EmptyGroupTable();
  AppendGroupMember(g, 0, 0);  // channel 1 in group 1 only
  // Channels 6 and 10 are bystanders whose memberships must survive the swap.
  AppendGroupMember(g, 2, 5);
  AppendGroupMember(g, 2, 1);  // channel 2 in group 3 only, after channel 6
  AppendGroupMember(g, 3, 9);
  // Both records are read beforehand, since the swap overwrites both.
  const auto r1 = *ReadChannelRecord(*f, 1), r2 = *ReadChannelRecord(*f, 2);
  SwapChannels(*f, g, 1, 2);
  EXPECT_TRUE(*ReadChannelRecord(*f, 1) == r2);
  EXPECT_TRUE(*ReadChannelRecord(*f, 2) == r1);
  EXPECT_TRUE(IsChannelSkipped(*f, 1));
  EXPECT_FALSE(IsChannelSkipped(*f, 2));
  EXPECT_EQ(GetChannelNameEntry(*f, 1), "SECOND");
  EXPECT_EQ(GetChannelComment(*f, 2), "one");
  // Each membership follows its channel to the new number: group 0 goes from 0 to 1, and group 2
  // from "5 1" to "5 0".
  EXPECT_EQ(Members(g, 0), "1 ");
  EXPECT_EQ(Members(g, 2), "5 0 ");
  EXPECT_EQ(Members(g, 3), "9 ");
  EXPECT_EQ(Members(g, 1), "");

  // Both in the same group: both stay members.
  GroupTable both = EmptyGroupTable();
  AppendGroupMember(both, 4, 0);
  AppendGroupMember(both, 4, 1);
  // This also swaps the two channels in the file back, so the snapshot below has to be taken after
  // it.
  SwapChannels(*f, both, 1, 2);
  EXPECT_TRUE(IsGroupMember(both, 4, 0) && IsGroupMember(both, 4, 1));

  const RadioDataFile snapshot = *f;
  SwapChannels(*f, g, 1, 1);
  SwapChannels(*f, g, 1, 0);
  SwapChannels(*f, g, -3, 2);
  EXPECT_TRUE(*f == snapshot);
}

// The search covers channels 1 to 220. In the tie case the runs 2-49, 51-98, 100-147 and 149-196
// are all 48 long, and the first wins. With nothing free the result is start 1 and length 0.
TEST(FreeRuns, LengthsAndLargest) {
  struct Case {
    const char* what;
    std::vector<int> used;
    int expectStart, expectLength;
  } cases[] = {
      {"only channel 1 used", {1}, 2, 219},
      {"nothing used", {}, 1, 220},
      {"tie keeps the earlier run", {1, 50, 99, 148, 197}, 2, 48},
      {"longest run wins", {1, 12, 23, 100, 200}, 101, 99},
      {"everything before the band edges used", {}, 1, 0},  // filled below
      {"one gap", {}, 150, 1},                              // filled below
  };
  // By reference, because the two cases without a written-out list get it inside the loop.
  for (auto& c : cases) {
    auto f = EmptyFile();
    if (std::string(c.what) == "everything before the band edges used")
      for (int n = 1; n <= 220; ++n) c.used.push_back(n);
    if (std::string(c.what) == "one gap")
      for (int n = 1; n <= 220; ++n)
        if (n != 150)
          c.used.push_back(n);
    for (int n : c.used) Program(*f, n, {});
    // Starts at -1 so that a length that was never written shows up.
    int length = -1;
    EXPECT_EQ(FindLargestFreeRun(*f, &length), c.expectStart) << c.what;
    EXPECT_EQ(length, c.expectLength) << c.what;
  }
  // Channels 1 and 230 are in use. From 2 the run ends at 220 without the last channels (219 long)
  // and at 229 with them (228 long). A used start or one outside the range gives 0.
  auto f = EmptyFile();
  Program(*f, 1, {});
  Program(*f, 230, {});
  struct RunCase {
    int start;
    bool includeLast;
    int length;
  } runs[] = {{2, false, 219}, {2, true, 228}, {1, false, 0},  {220, false, 1}, {221, false, 0},
              {231, true, 10}, {240, true, 1}, {241, true, 0}, {0, true, 0},    {-5, false, 0}};
  for (const auto& r : runs)
    EXPECT_EQ(FreeRunLength(*f, r.start, r.includeLast), r.length) << r.start;
  // The length pointer may be left out.
  EXPECT_EQ(FindLargestFreeRun(*f), 2);
}

// The count comes from the file header and may hold any value. It is capped at 240 and the last 20
// channels are set aside: 25 leaves 5, 20 and 3 leave 0, and 0xFFFF leaves 220.
TEST(FreeRuns, SafeOnAnyChannelCount) {
  for (std::uint16_t count : {0, 3, 20, 25, 0xFFFF}) {
    auto f = EmptyFile();
    f->SetU16(hdr::kChannelCount, count);
    int length = -1;
    const int start = FindLargestFreeRun(*f, &length);
    const int expected = std::max(0, std::min<int>(count, 240) - 20);
    EXPECT_EQ(length, expected) << count;
    EXPECT_EQ(start, 1) << count;
    // With the last channels included nothing is set aside, so a count of 3 gives a run of 3.
    EXPECT_EQ(FreeRunLength(*f, 1, true), std::min<int>(count, 240)) << count;
  }
}

}  // namespace
}  // namespace zq4
