/*
 * Checks the memory group dialog: opening it, adding and removing members, switching groups,
 * saving, and deciding whether Cancel must ask. The dialog state holds the shown group's members
 * as channel numbers from 1, while the file stores zero-based indexes. Edits stay in that state
 * until a switch or the final OK writes them. The tests then look at the stored entries, the
 * status bytes and the current-group register.
 */
#include <gtest/gtest.h>

#include <vector>

#include "channel_fixture.h"
#include "core/editors/channel_groups.h"
#include "core/model/image_map.h"

namespace zq4 {
namespace {

using test::EmptyFile;
using test::Program;

// A group occupies 48 bytes, which is 24 entries of two bytes. A first byte of 0 marks a filled
// entry and 255 an empty one; the second byte is the channel index. Groups and entries count from
// 0.
void SetEntry(RadioDataFile& f, int g, int e, std::uint8_t first, std::uint8_t index) {
  f.Img(img::kGroupMembers + 48 * g + 2 * e) = first;
  f.Img(img::kGroupMembers + 48 * g + 2 * e + 1) = index;
}

std::vector<std::uint8_t> GroupBytes(const RadioDataFile& f, int g) {
  // Indexes the file's raw bytes, so the start of the image is added here; Img takes offsets
  // relative to it.
  const std::size_t at = body::kImage + img::kGroupMembers + 48 * g;
  return {f.bytes.begin() + at, f.bytes.begin() + at + 48};
}

// The cases share one dialog state and depend on their order: the duplicate is refused only
// because the row before it added channel 1. Items are zero-based list lines, so item 0 is channel
// 1 and item 220 is channel 221.
TEST(MemoryGroups, AddFollowsItsRules) {
  auto f = EmptyFile();
  Program(*f, 1, {});
  Program(*f, 2, {.masked = true});
  Program(*f, 221, {});                    // "L1"
  *GetChannelFlags(*f, 3) = kFlagVisible;  // visible but unused
  struct Case {
    const char* what;
    std::optional<int> item;
    bool beep;
    bool message;
    bool appended;
  };
  GroupDialogState s = OpenGroupDialog(*f);
  const Case cases[] = {
      {"nothing selected", std::nullopt, true, false, false},
      {"masked", 1, true, false, false},
      {"cleared (masked) channel", 9, true, false, false},
      {"unused but visible", 2, false, false, false},
      {"channel 1", 0, false, false, true},
      {"channel 1 again", 0, true, true, false},
      {"band-edge channel", 220, false, false, true},
  };
  for (const Case& c : cases) {
    const GroupAction a = AddGroupMember(*f, s, c.item);
    EXPECT_EQ(a.beep, c.beep) << c.what;
    EXPECT_EQ(a.message.has_value(), c.message) << c.what;
    if (a.message) {
      EXPECT_EQ(*a.message, (Message{"Channel can only be in the group once.", kProgramTitle,
                                     Icon::None, Buttons::Ok}));
    }
    EXPECT_EQ(a.appended, c.appended) << c.what;
  }
  EXPECT_EQ(s.members, (std::vector<int>{1, 221}));
  EXPECT_TRUE(s.changed);
  FinishGroupDialog(*f, s);
  EXPECT_EQ(StoredGroupMembers(*f, 0), (std::vector<int>{1, 221}));
  // Offset 3 is the index byte of the second entry.
  EXPECT_EQ(f->Img(img::kGroupMembers + 3), 220) << "L1 is saved as its own channel index";
}

// A group holds 24 members. One more gives only a beep, unlike a duplicate, which also shows a
// message.
TEST(MemoryGroups, TheTwentyFifthMemberBeeps) {
  auto f = EmptyFile();
  for (int n = 1; n <= 25; ++n) Program(*f, n, {});
  GroupDialogState s = OpenGroupDialog(*f);
  for (int i = 0; i < 24; ++i) ASSERT_TRUE(AddGroupMember(*f, s, i).appended);
  const GroupAction a = AddGroupMember(*f, s, 24);
  EXPECT_TRUE(a.beep);
  EXPECT_FALSE(a.message);
  EXPECT_EQ(s.members.size(), 24u);
}

// Without a selection nothing is removed and the state is not marked as changed.
TEST(MemoryGroups, RemoveNeedsASelectedLine) {
  GroupDialogState s;
  s.members = {4, 7, 9};
  EXPECT_TRUE(RemoveGroupMemberLine(s, std::nullopt).beep);
  EXPECT_FALSE(s.changed);
  EXPECT_EQ(RemoveGroupMemberLine(s, 1).removedLine, 1);
  EXPECT_EQ(s.members, (std::vector<int>{4, 9}));
  EXPECT_TRUE(s.changed);
}

// Saving rewrites the whole group, so old entries do not survive an empty list. Members keep their
// given order: 12 and 3 become indexes 11 and 2, and the remaining bytes are 255.
TEST(MemoryGroups, SavingWritesStatusAndEntries) {
  auto f = EmptyFile();
  SetEntry(*f, 1, 0, 0, 40);
  SetEntry(*f, 1, 1, 0, 41);
  f->Img(img::kGroupStatus + 1) = 0;
  SaveGroup(*f, 1, {});
  EXPECT_EQ(f->Img(img::kGroupStatus + 1), 255);
  EXPECT_EQ(GroupBytes(*f, 1), std::vector<std::uint8_t>(48, 255));

  SaveGroup(*f, 1, {12, 3});
  EXPECT_EQ(f->Img(img::kGroupStatus + 1), 0);
  std::vector<std::uint8_t> expected(48, 255);
  expected[0] = 0, expected[1] = 11, expected[2] = 0, expected[3] = 2;
  EXPECT_EQ(GroupBytes(*f, 1), expected);
}

// Leaving a group stores its members. The register takes the number of the group being entered,
// but only if the group being left has members: leaving Group 2 with channel 5 in it sets the
// register to 2, while leaving it empty keeps 4.
TEST(MemoryGroups, SwitchingMovesTheCurrentGroupRegisterOnlyFromAGroupWithMembers) {
  struct Case {
    std::vector<int> shownMembers;
    int expectedRegister;
  };
  const Case cases[] = {{{}, 4}, {{5}, 2}};
  for (const Case& c : cases) {
    auto f = EmptyFile();
    Program(*f, 5, {});
    f->Img(img::kCurrentGroup) = 4;
    // The dialog opens on Group 1 even though the register holds 4.
    GroupDialogState s = OpenGroupDialog(*f);
    SwitchGroup(*f, s, 1);  // from an empty Group 1 to Group 2
    EXPECT_EQ(f->Img(img::kCurrentGroup), 4);
    s.members = c.shownMembers;
    SwitchGroup(*f, s, 2);  // from Group 2 to Group 3
    EXPECT_EQ(f->Img(img::kCurrentGroup), c.expectedRegister);
    EXPECT_EQ(s.current, 2);
    EXPECT_EQ(StoredGroupMembers(*f, 1), c.shownMembers);
    SwitchGroup(*f, s, 2);  // the same group again: nothing happens
    EXPECT_EQ(s.current, 2);
  }
}

// OK moves the register to the shown group only when that group has members, so the first call
// leaves it at 0 and the second sets it to 3.
TEST(MemoryGroups, OkSetsTheRegisterForAGroupWithMembers) {
  auto f = EmptyFile();
  Program(*f, 8, {});
  f->Img(img::kCurrentGroup) = 0;
  GroupDialogState s = OpenGroupDialog(*f);
  SwitchGroup(*f, s, 3);
  FinishGroupDialog(*f, s);
  EXPECT_EQ(f->Img(img::kCurrentGroup), 0) << "empty group";
  AddGroupMember(*f, s, 7);
  FinishGroupDialog(*f, s);
  EXPECT_EQ(f->Img(img::kCurrentGroup), 3);
  EXPECT_EQ(f->Img(img::kGroupStatus + 3), 0);
}

// The full Group 1 must not run on into Group 2. Reading also goes past empty entries and ignores
// the status byte, so a member after a gap is still found.
TEST(MemoryGroups, MembersAreReadFromTheGroupsOwnEntries) {
  auto f = EmptyFile();
  for (int e = 0; e < 24; ++e) SetEntry(*f, 0, e, 0, static_cast<std::uint8_t>(e));
  SetEntry(*f, 1, 0, 0, 100);
  f->Img(img::kGroupStatus + 2) = 255;
  SetEntry(*f, 2, 3, 0, 7);    // after empty entries, with status 255: still shown
  SetEntry(*f, 2, 4, 0, 250);  // names no channel: left out
  SetEntry(*f, 2, 5, 255, 9);  // empty entry
  EXPECT_EQ(StoredGroupMembers(*f, 0).size(), 24u);
  EXPECT_EQ(StoredGroupMembers(*f, 0).back(), 24);
  EXPECT_EQ(StoredGroupMembers(*f, 1), std::vector<int>{101});
  EXPECT_EQ(StoredGroupMembers(*f, 2), std::vector<int>{8});
}

// Adding and then removing a member restores the list but leaves the changed mark set, which is
// enough to ask. A fresh state has no mark, so there the stored memberships are compared.
TEST(MemoryGroups, CancelAsksOnlyAfterChanges) {
  auto doc = EmptyFile();
  Program(*doc, 1, {});
  RadioDataFile wc = *doc;
  GroupDialogState s = OpenGroupDialog(wc);
  EXPECT_FALSE(GroupCancelNeedsQuestion(wc, *doc, s));
  AddGroupMember(wc, s, 0);
  RemoveGroupMemberLine(s, 0);
  EXPECT_TRUE(GroupCancelNeedsQuestion(wc, *doc, s)) << "the changed mark counts";
  GroupDialogState fresh = OpenGroupDialog(wc);
  SaveGroup(wc, 0, {1});
  EXPECT_TRUE(GroupCancelNeedsQuestion(wc, *doc, fresh)) << "a saved switch counts";
}

// Switching groups can move the register without altering any membership. Here, leaving Groups 1,
// 4 and 1 again sets it to 1, 4 and finally 2, so the register must not count as a change.
TEST(MemoryGroups, BrowsingTheGroupsIsNoChangeForCancel) {
  auto doc = EmptyFile();
  for (int n = 1; n <= 3; ++n) Program(*doc, n, {});
  SaveGroup(*doc, 0, {1, 2});
  SaveGroup(*doc, 3, {3});
  RadioDataFile wc = *doc;
  GroupDialogState s = OpenGroupDialog(wc);
  for (int g : {1, 3, 4, 0, 2}) SwitchGroup(wc, s, g);
  EXPECT_NE(wc.Img(img::kCurrentGroup), doc->Img(img::kCurrentGroup)) << "the register moved";
  EXPECT_FALSE(GroupCancelNeedsQuestion(wc, *doc, s));
  // A membership that differs still asks.
  SaveGroup(wc, 4, {2});
  EXPECT_TRUE(GroupCancelNeedsQuestion(wc, *doc, s));
}

}  // namespace
}  // namespace zq4
