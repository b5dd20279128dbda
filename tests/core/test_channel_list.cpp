/*
 * Runs the memory channel list's commands, from delete and insert to OK, Cancel and the control
 * keys, against a radio file held in memory. A test typically starts from an empty file, programs
 * channels whose frequency, name and comment reveal their number, opens a MemoryListState on it
 * and puts channels into groups there. A command then works on the file and on the state's group
 * table, and returns a ListAction saying what to redraw, select or show. Groups reach the image
 * only through ListOk, so the tests look for them in s.groups before that. List items and group
 * entries count from 0, channels from 1: item 4 is channel 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/editors/channel_list.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_tables.h"

namespace zq4 {
namespace {

using test::EmptyFile;
using test::Program;

// A distinct receive frequency per channel, so moved channels can be recognised.
std::int32_t FreqOf(int n) {
  // In units of 100 Hz: channel 5 gets 1440500 (144.05 MHz) and channel 240 gets 1464000 (146.4
  // MHz).
  return 1440000 + 100 * n;
}

// "N5" and "C5": the name and comment channel 5 gets from Use. (Built by appending: GCC 12 warns
// falsely about Tag('N', n) when optimising.)
std::string Tag(char kind, int n) {
  std::string text(1, kind);
  text += std::to_string(n);
  return text;
}

// Marks channel n in three places, its record, its name entry and its comment, so a command that
// moves one and forgets another is caught.
void Use(RadioDataFile& f, int n) {
  Program(f, n, {.receive = FreqOf(n)});
  SetChannelNameEntry(f, n, Tag('N', n));
  SetChannelComment(f, n, Tag('C', n));
}

// Says nothing about whether the channel is in use: clearing leaves the record in place, so tests
// ask IsChannelUsed for that. The result is dereferenced unchecked, so n must be a channel the
// file has.
std::int32_t Rx(const RadioDataFile& f, int n) {
  return ReadChannelRecord(f, n)->Receive();
}

// Skips empty entries instead of stopping at the first, so a gap can't hide a later member. The
// order is that of the table.
std::vector<int> Members(const GroupTable& t, int g) {
  std::vector<int> v;
  for (std::uint8_t e : t.entries[g])
    if (e != kEmptyGroupEntry)
      v.push_back(e + 1);  // as channel numbers
  return v;
}

// Makes the item both the current one and the only selected one, the usual state after a plain
// click.
ListSelection At(int item) {
  return {item, {item}};
}

// Stands in for the user and always gives the same answer. The vector is held by pointer and must
// outlive the returned function; with null the messages are not recorded.
AskUser Answering(Answer a, std::vector<Message>* asked = nullptr) {
  return [a, asked](const Message& m) {
    if (asked != nullptr)
      asked->push_back(m);
    return a;
  };
}

// Deleting closes the gap only up to channel 220. Channels 221 and 240 are programmed too, so that
// a shift running past the edge would show.
TEST(MemoryList, DeleteShiftsUpToChannel220AndKeepsEachChannelsOwnGroups) {
  auto f = EmptyFile();
  for (int n = 5; n <= 220; ++n) Use(*f, n);
  Use(*f, 221);
  Use(*f, 240);
  // Keeps the state before the delete, needed for the byte comparison of channels 221 to 240.
  const RadioDataFile before = *f;
  MemoryListState s = OpenMemoryList(*f);
  AppendGroupMember(s.groups, 0, 4);    // channel 5, the deleted one
  AppendGroupMember(s.groups, 1, 5);    // channel 6
  AppendGroupMember(s.groups, 2, 99);   // channel 100
  AppendGroupMember(s.groups, 3, 219);  // channel 220

  const ListAction a = ListDelete(*f, s, At(4));
  EXPECT_TRUE(a.refill);
  EXPECT_EQ(a.select, 4);
  // Each slot now holds its successor's content: channel 5 reads FreqOf(6) = 1440600, channel 219
  // reads FreqOf(220). Channel 220 has no successor to take from and ends up unused.
  for (int n = 5; n <= 219; ++n) {
    ASSERT_EQ(Rx(*f, n), FreqOf(n + 1)) << n;
    ASSERT_EQ(GetChannelComment(*f, n), Tag('C', n + 1));
  }
  EXPECT_FALSE(IsChannelUsed(*f, 220));
  for (int n = 221; n <= 240; ++n) {
    // A record is 22 bytes, so channel 221 starts 22 * 220 = 4840 bytes into the record area. The
    // image offset is added because bytes covers the whole file.
    const std::size_t rec = body::kImage + img::kMemoryRecords + 22 * (n - 1);
    ASSERT_TRUE(std::equal(f->bytes.begin() + rec, f->bytes.begin() + rec + 22,
                           before.bytes.begin() + rec));
    ASSERT_EQ(IsChannelUsed(*f, n), IsChannelUsed(before, n));
  }
  // The deleted channel's group loses it; the others follow their channels.
  EXPECT_EQ(Members(s.groups, 0), std::vector<int>{});
  // Memberships travel with the content: channel 6 became 5, 100 became 99 and 220 became 219.
  EXPECT_EQ(Members(s.groups, 1), std::vector<int>{5});
  EXPECT_EQ(Members(s.groups, 2), std::vector<int>{99});
  EXPECT_EQ(Members(s.groups, 3), std::vector<int>{219});
}

// Making room pushes channel 220 off the end, so the user must agree while it is in use. The same
// insert runs twice, first answered No, then Yes, and the second run starts from the untouched
// state that the first must leave.
TEST(MemoryList, InsertShiftsDownAfterAskingAndChannel220LeavesItsGroups) {
  auto f = EmptyFile();
  for (int n = 1; n <= 220; ++n) Use(*f, n);
  MemoryListState s = OpenMemoryList(*f);
  AppendGroupMember(s.groups, 0, 9);    // channel 10, where room is made
  AppendGroupMember(s.groups, 3, 219);  // channel 220, whose content is lost
  AppendGroupMember(s.groups, 4, 218);  // channel 219

  // Both halves are saved, after the groups are filled, because an insert touches the file and the
  // group table.
  const RadioDataFile before = *f;
  const MemoryListState sBefore = s;
  std::vector<Message> asked;
  ListAction a = ListInsert(*f, s, At(9), Answering(Answer::No, &asked));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (Message{"Memory channel 220 is active and will be deleted\nProceed?",
                               kProgramTitle, Icon::Question, Buttons::YesNo}));
  EXPECT_EQ(*f, before);
  EXPECT_EQ(s.groups, sBefore.groups);
  EXPECT_FALSE(a.refill);

  a = ListInsert(*f, s, At(9), Answering(Answer::Yes));
  EXPECT_TRUE(a.refill);
  EXPECT_EQ(a.select, 9);
  EXPECT_FALSE(IsChannelUsed(*f, 10));
  EXPECT_EQ(GetChannelComment(*f, 10), "");
  // Channel 11 reads FreqOf(10) and channel 220 reads FreqOf(219). Channel 9 lies above the new
  // gap and must not move.
  for (int n = 11; n <= 220; ++n) ASSERT_EQ(Rx(*f, n), FreqOf(n - 1)) << n;
  EXPECT_EQ(Rx(*f, 9), FreqOf(9));
  EXPECT_EQ(Members(s.groups, 0), std::vector<int>{11});
  // The lost channel must leave group 3. Otherwise that group would now list the former channel
  // 219, which has moved into slot 220 and belongs to group 4.
  EXPECT_EQ(Members(s.groups, 3), std::vector<int>{});
  EXPECT_EQ(Members(s.groups, 4), std::vector<int>{220});
}

// With no slot below to shift into, the insert comes down to clearing channel 220. Its content is
// still lost, so the question is still asked, and channel 221 must not receive it.
TEST(MemoryList, InsertOnChannel220OnlyClearsIt) {
  auto f = EmptyFile();
  Use(*f, 219);
  Use(*f, 220);
  MemoryListState s = OpenMemoryList(*f);
  int questions = 0;
  // The comma expression counts the question first and then returns Yes.
  ListInsert(*f, s, At(219), [&](const Message&) { return ++questions, Answer::Yes; });
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(IsChannelUsed(*f, 220));
  EXPECT_EQ(Rx(*f, 219), FreqOf(219));
  EXPECT_FALSE(IsChannelUsed(*f, 221));
}

// An empty channel 220 has nothing to lose, so the shift goes ahead without asking. Channel 1
// moves to 2 and leaves a free slot.
TEST(MemoryList, InsertWithUnusedChannel220AsksNothing) {
  auto f = EmptyFile();
  Use(*f, 1);
  MemoryListState s = OpenMemoryList(*f);
  // Being called at all fails the test. Answering No would also stop the shift, so the checks
  // below would fail as well.
  ListInsert(*f, s, At(0), [](const Message&) -> Answer {
    ADD_FAILURE() << "asked";
    return Answer::No;
  });
  EXPECT_FALSE(IsChannelUsed(*f, 1));
  EXPECT_EQ(Rx(*f, 2), FreqOf(1));
}

// Commands refused at the ends of the list or without a current item beep and change nothing.
TEST(MemoryList, CommandsOutsideTheirRangeBeep) {
  struct Case {
    const char* what;
    std::optional<int> item;
    // ListInsert doesn't fit this pointer type because it also takes the question callback, so it
    // has its own loop at the end of the test.
    ListAction (*run)(RadioDataFile&, MemoryListState&, const ListSelection&);
    bool beeps;
  };
  // The limits differ by command. Clear is refused on item 239 but allowed on 238, while Delete is
  // allowed up to item 219 (channel 220) and refused from item 220 on, as tested with channel 221.
  const Case cases[] = {
      {"Up on channel 1", 0, ListUp, true},
      {"Up on channel 2", 1, ListUp, false},
      {"Down on channel 240", 239, ListDown, true},
      {"Down on channel 239", 238, ListDown, false},
      {"Clear on U10", 239, ListClear, true},
      {"Clear on L10", 238, ListClear, false},
      {"Delete on L1", 220, ListDelete, true},
      {"Delete on 220", 219, ListDelete, false},
      {"Up without current item", std::nullopt, ListUp, true},
      {"Down without current item", std::nullopt, ListDown, true},
      {"Clear without current item", std::nullopt, ListClear, true},
      {"Delete without current item", std::nullopt, ListDelete, true},
  };
  for (const Case& c : cases) {
    auto f = EmptyFile();
    // With distinct content in all 240 channels, an accepted command is sure to change the file.
    // Swapping two blank channels would look the same as a refusal.
    for (int n = 1; n <= 240; ++n) Use(*f, n);
    const RadioDataFile before = *f;
    MemoryListState s = OpenMemoryList(*f);
    ListSelection sel;
    sel.current = c.item;
    if (c.item)
      sel.selected = {*c.item};
    const ListAction a = c.run(*f, s, sel);
    EXPECT_EQ(a.beep, c.beeps) << c.what;
    // Checks both directions: a beep means an unchanged file, and no beep means a changed one.
    EXPECT_EQ(*f == before, c.beeps) << c.what;
  }
  // Tries channel 221 and then no current item. The answer is Yes, so a refusal can't come from
  // the user.
  for (std::optional<int> item : {std::optional<int>(220), std::optional<int>()}) {
    auto f = EmptyFile();
    MemoryListState s = OpenMemoryList(*f);
    ListSelection sel{item, {}};
    EXPECT_TRUE(ListInsert(*f, s, sel, Answering(Answer::Yes)).beep);
  }
}

// Up swaps channels 3 and 4, then Down starts from the moved channel's new item 2 and undoes it.
// The selection and the group membership go along each time, while the redrawn pair is {2, 3} in
// both directions.
TEST(MemoryList, UpAndDownSwapWithTheNeighbourAndFollowTheChannel) {
  auto f = EmptyFile();
  Use(*f, 3);
  Use(*f, 4);
  MemoryListState s = OpenMemoryList(*f);
  AppendGroupMember(s.groups, 1, 3);  // channel 4
  ListAction a = ListUp(*f, s, At(3));
  EXPECT_EQ(Rx(*f, 3), FreqOf(4));
  EXPECT_EQ(Rx(*f, 4), FreqOf(3));
  EXPECT_EQ(a.replaceItems, (std::vector<int>{2, 3}));
  EXPECT_EQ(a.select, 2);
  EXPECT_EQ(Members(s.groups, 1), std::vector<int>{3});
  a = ListDown(*f, s, At(2));
  EXPECT_EQ(Rx(*f, 3), FreqOf(3));
  EXPECT_EQ(a.replaceItems, (std::vector<int>{2, 3}));
  EXPECT_EQ(a.select, 3);
  EXPECT_EQ(Members(s.groups, 1), std::vector<int>{4});
}

TEST(MemoryList, CopyAndPasteMoveRecordsNamesCommentsAndGroups) {
  auto f = EmptyFile();
  Use(*f, 3);
  Use(*f, 4);
  MemoryListState s = OpenMemoryList(*f);
  AppendGroupMember(s.groups, 0, 2);  // channel 3
  AppendGroupMember(s.groups, 2, 3);  // channel 4
  // The current item is 3, yet the paste below writes channel 3 first: the selection counts, not
  // the current item. Copying gets no file, so it can only note the items in the state.
  ListAction a = ListCopy(s, {3, {2, 3}});
  EXPECT_TRUE(a.clearSelection);
  a = ListPaste(*f, s, At(9));
  EXPECT_EQ(a.replaceItems, (std::vector<int>{9, 10}));
  EXPECT_EQ(a.select, 9);
  EXPECT_FALSE(s.copySet.has_value());
  // The sources still hold their data after a copy, so channels 10 and 11 can be compared with 3
  // and 4 in the same file.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(*ReadChannelRecord(*f, 10 + k), *ReadChannelRecord(*f, 3 + k));
    EXPECT_EQ(*GetChannelFlags(*f, 10 + k), *GetChannelFlags(*f, 3 + k));
    EXPECT_EQ(GetChannelNameEntry(*f, 10 + k), Tag('N', 3 + k));
    EXPECT_EQ(GetChannelComment(*f, 10 + k), Tag('C', 3 + k));
  }
  // Memberships are moved, not duplicated: group 0 held channel 3 and now holds only channel 10.
  EXPECT_EQ(Members(s.groups, 0), std::vector<int>{10});
  EXPECT_EQ(Members(s.groups, 2), std::vector<int>{11});
  // A second paste without a new copy does nothing.
  const RadioDataFile after = *f;
  // The first paste used up the copy set. Pasting without one is silently ignored, unlike a paste
  // at a refused position, which beeps.
  a = ListPaste(*f, s, At(20));
  EXPECT_FALSE(a.beep);
  EXPECT_EQ(*f, after);
}

// Pasting over the copied channels themselves reads each one before it is overwritten.
TEST(MemoryList, PasteOverlappingItsSourcesCopiesEverySourceOnce) {
  struct Case {
    std::vector<int> copied;  // channels
    int pasteAt;              // channel
  };
  // The cases overlap in both directions. For {3, 4} at 4, writing 3 to 4 first would destroy 4
  // before it reaches 5; for {5, 6} at 4, writing 6 to 5 first would destroy 5. In {4, 6} at 5,
  // channel 6 lands on itself.
  const Case cases[] = {
      {{3, 4}, 4}, {{3, 4, 5}, 4}, {{5, 6}, 4}, {{3, 4}, 3}, {{3, 5, 6}, 5}, {{4, 6}, 5},
  };
  for (const Case& c : cases) {
    auto f = EmptyFile();
    for (int n = 1; n <= 8; ++n) Use(*f, n);
    MemoryListState s = OpenMemoryList(*f);
    // Group k holds only source k, so its single member shows where that source went.
    for (std::size_t k = 0; k < c.copied.size(); ++k)
      AppendGroupMember(s.groups, static_cast<int>(k), c.copied[k] - 1);
    // No current item is set: the selection alone is enough for a copy.
    ListSelection copy;
    for (int n : c.copied) copy.selected.push_back(n - 1);
    ListCopy(s, copy);
    ListPaste(*f, s, At(c.pasteAt - 1));
    for (std::size_t k = 0; k < c.copied.size(); ++k) {
      const int to = c.pasteAt + static_cast<int>(k);
      EXPECT_EQ(Rx(*f, to), FreqOf(c.copied[k])) << "paste at " << c.pasteAt << " k " << k;
      EXPECT_EQ(GetChannelComment(*f, to), Tag('C', c.copied[k]));
      EXPECT_EQ(Members(s.groups, static_cast<int>(k)), std::vector<int>{to})
          << "paste at " << c.pasteAt << " k " << k;
    }
  }
}

TEST(MemoryList, PasteNearTheEndWritesWhatFitsAndRefusesTheLastChannel) {
  struct Case {
    int item;
    bool beeps;
    std::vector<int> written;
  };
  // Item 239 is refused although one channel would still fit. Item 238 takes two of the three
  // copied channels and drops the third.
  const Case cases[] = {
      {239, true, {}},
      {237, false, {238, 239, 240}},
      {238, false, {239, 240}},
  };
  for (const Case& c : cases) {
    auto f = EmptyFile();
    for (int n : {1, 2, 3}) Use(*f, n);
    MemoryListState s = OpenMemoryList(*f);
    ListCopy(s, {0, {0, 1, 2}});
    const ListAction a = ListPaste(*f, s, At(c.item));
    EXPECT_EQ(a.beep, c.beeps) << c.item;
    EXPECT_EQ(s.copySet.has_value(), c.beeps) << "the copy set stays only after a beep";
    std::vector<int> written;
    // Starts at 4 because the copied channels 1 to 3 stay in use themselves.
    for (int n = 4; n <= 240; ++n)
      if (IsChannelUsed(*f, n))
        written.push_back(n);
    EXPECT_EQ(written, c.written) << c.item;
    std::vector<int> rows;  // the list redraws exactly the written channels, none past the last
    for (int n : c.written) rows.push_back(n - 1);
    EXPECT_EQ(a.replaceItems, rows) << c.item;
    // What doesn't fit is dropped from the end: with two slots, channels 1 and 2 are written and 3
    // is left out.
    for (std::size_t k = 0; k < c.written.size(); ++k)
      EXPECT_EQ(Rx(*f, c.written[k]), FreqOf(1 + static_cast<int>(k)));
  }
}

// A cut clears its channels at once; the paste that follows puts what they held (record, flags,
// name, comment, groups) at the paste position, also over the cut slots themselves.
TEST(MemoryList, CutThenPasteMovesTheChannels) {
  struct Case {
    std::vector<int> cut;  // channels
    int pasteAt;           // channel
    // Cut slots that the paste doesn't fill again, so they must still be unused at the end.
    std::vector<int> cleared;
  };
  // For {3, 5, 6} at 5 the paste fills 5, 6 and 7, so only 3 stays empty. For {4, 6} at 3 it fills
  // 3 and 4, so only 6 does.
  const Case cases[] = {
      {{5}, 8, {5}}, {{3, 4}, 10, {3, 4}}, {{3, 4}, 4, {3}}, {{3, 5, 6}, 5, {3}}, {{4, 6}, 3, {6}},
  };
  for (const Case& c : cases) {
    auto f = EmptyFile();
    // A bystander that neither the cut nor the paste may touch.
    Use(*f, 1);
    for (int n : c.cut) Use(*f, n);
    // The cut empties the slots and the paste may overwrite them, so the expected content has to
    // come from this copy.
    const RadioDataFile before = *f;
    MemoryListState s = OpenMemoryList(*f);
    for (std::size_t k = 0; k < c.cut.size(); ++k)
      AppendGroupMember(s.groups, static_cast<int>(k), c.cut[k] - 1);
    ListSelection sel{c.cut.front() - 1, {}};
    for (int n : c.cut) sel.selected.push_back(n - 1);
    ListAction a = ListCut(*f, s, sel);
    EXPECT_TRUE(a.clearSelection);
    for (int n : c.cut) EXPECT_FALSE(IsChannelUsed(*f, n)) << n;
    // The groups are already empty here. The memberships found after the paste must therefore come
    // from what the cut set aside, not from the table.
    for (std::size_t k = 0; k < c.cut.size(); ++k)
      EXPECT_EQ(Members(s.groups, static_cast<int>(k)), std::vector<int>{});

    a = ListPaste(*f, s, At(c.pasteAt - 1));
    EXPECT_FALSE(a.beep);
    EXPECT_EQ(a.select, c.pasteAt - 1);
    EXPECT_FALSE(s.copySet.has_value());
    const std::string where = "paste at " + std::to_string(c.pasteAt);
    for (std::size_t k = 0; k < c.cut.size(); ++k) {
      const int to = c.pasteAt + static_cast<int>(k), from = c.cut[k];
      EXPECT_EQ(a.replaceItems[k], to - 1) << where;
      EXPECT_EQ(*ReadChannelRecord(*f, to), *ReadChannelRecord(before, from)) << where;
      EXPECT_EQ(*GetChannelFlags(*f, to), *GetChannelFlags(before, from)) << where;
      EXPECT_EQ(GetChannelNameEntry(*f, to), Tag('N', from)) << where;
      EXPECT_EQ(GetChannelComment(*f, to), Tag('C', from)) << where;
      EXPECT_EQ(Members(s.groups, static_cast<int>(k)), std::vector<int>{to}) << where;
    }
    for (int n : c.cleared) EXPECT_FALSE(IsChannelUsed(*f, n)) << where << " channel " << n;
    EXPECT_TRUE(IsChannelUsed(*f, 1));
  }
}

// Cut channels pasted near the end: what fits is written; on the last channel the paste beeps
// and keeps the cut for another try; a later copy replaces the cut.
TEST(MemoryList, CutPastedNearTheEndOrReplacedByACopy) {
  auto f = EmptyFile();
  for (int n : {1, 2, 3, 4}) Use(*f, n);
  MemoryListState s = OpenMemoryList(*f);
  // Cuts items 1 to 3, which are channels 2, 3 and 4.
  ListCut(*f, s, {1, {1, 2, 3}});
  EXPECT_TRUE(ListPaste(*f, s, At(239)).beep);
  ListPaste(*f, s, At(237));
  for (int n : {238, 239, 240}) {
    EXPECT_TRUE(IsChannelUsed(*f, n)) << n;
    // Channel 238 holds what was cut from 2, and 240 what was cut from 4, hence n - 236.
    EXPECT_EQ(Rx(*f, n), FreqOf(n - 236)) << n;
    EXPECT_EQ(GetChannelComment(*f, n), Tag('C', n - 236)) << n;
  }

  auto g = EmptyFile();
  for (int n : {1, 2, 3}) Use(*g, n);
  MemoryListState t = OpenMemoryList(*g);
  // Cuts channel 2, then copies channel 3 before any paste. The paste must deliver channel 3, and
  // channel 2 stays cleared because its cut content has been given up.
  ListCut(*g, t, {1, {1}});
  ListCopy(t, {2, {2}});
  ListPaste(*g, t, At(9));
  EXPECT_EQ(Rx(*g, 10), FreqOf(3));
  EXPECT_EQ(GetChannelComment(*g, 10), "C3");
  EXPECT_FALSE(IsChannelUsed(*g, 2));
}

// One selected item opens its channel, and without a selection the current item stands in. With
// several selected, the message appears and the selection shrinks to the first selected item, 3,
// not to the current item 9.
TEST(MemoryList, EditOpensOneChannelOnly) {
  auto f = EmptyFile();
  ListAction a = ListEdit(*f, {7, {7}});
  EXPECT_EQ(a.editChannel, 8);
  a = ListEdit(*f, {7, {}});
  EXPECT_EQ(a.editChannel, 8);
  a = ListEdit(*f, {std::nullopt, {}});
  EXPECT_TRUE(a.beep);
  a = ListEdit(*f, {9, {3, 9, 12}});
  EXPECT_FALSE(a.editChannel);
  EXPECT_TRUE(a.clearSelection);
  EXPECT_EQ(a.select, 3);
  EXPECT_EQ(a.message, StopMessage("Only one channel can be selected for editing."));
}

TEST(MemoryList, OkKeepsChannelOneProgrammedAndWritesTheGroupsBack) {
  auto f = EmptyFile();
  Use(*f, 2);
  MemoryListState s = OpenMemoryList(*f);
  // Puts channel 2 into group 1, so the test can see when the table is written to the image.
  AppendGroupMember(s.groups, 1, 1);
  ListAction a = ListOk(*f, s);
  EXPECT_EQ(a.end, ListEnd::StayOpen);
  EXPECT_EQ(a.message, StopMessage("Memory channel 1 must always be programmed"));
  EXPECT_EQ(a.select, 0);
  EXPECT_TRUE(a.focusList);
  // A group takes 48 bytes, 24 entries of two bytes, so this is the low byte of group 1's first
  // entry. 255 marks it as empty.
  EXPECT_EQ(f->Img(img::kGroupMembers + 48 + 1), 255) << "nothing written while refused";

  Use(*f, 1);
  a = ListOk(*f, s);
  EXPECT_EQ(a.end, ListEnd::Ok);
  // The high byte comes first: 0, 1 is index 1, channel 2.
  EXPECT_EQ(f->Img(img::kGroupMembers + 48), 0);
  EXPECT_EQ(f->Img(img::kGroupMembers + 48 + 1), 1);
  EXPECT_EQ(f->Img(img::kGroupStatus + 1), 255) << "status bytes are the group dialog's";
}

TEST(MemoryList, CancelAsksOnlyWhenSomethingChanged) {
  auto doc = EmptyFile();
  Use(*doc, 1);
  Use(*doc, 6);
  // The dialog edits this working copy, and Cancel compares it with the document to find changes.
  RadioDataFile wc = *doc;
  MemoryListState s = OpenMemoryList(wc);
  std::vector<Message> asked;
  // The callback would answer No, which keeps the dialog open, so closing here also shows that no
  // question was needed.
  EXPECT_EQ(ListCancel(wc, *doc, s, Answering(Answer::No, &asked)).end, ListEnd::Cancel);
  EXPECT_TRUE(asked.empty());

  // A change that lives only in the group table counts too.
  AppendGroupMember(s.groups, 0, 5);
  EXPECT_EQ(ListCancel(wc, *doc, s, Answering(Answer::No, &asked)).end, ListEnd::StayOpen);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (Message{"Cancel all changes to memory channels?", kProgramTitle,
                               Icon::Question, Buttons::YesNo}));
  // The No above left the change in place, so the question comes again, and this time Yes closes
  // the dialog.
  EXPECT_EQ(ListCancel(wc, *doc, s, Answering(Answer::Yes)).end, ListEnd::Cancel);
}

// Control arms the next key only. Letters work in either case, and that next key disarms again
// whether or not it is a command.
TEST(MemoryList, ControlKeyArmsCopyCutAndPasteForOneKey) {
  auto f = EmptyFile();
  Use(*f, 2);
  MemoryListState s = OpenMemoryList(*f);
  const ListSelection sel{1, {1}};
  EXPECT_FALSE(ListKeyPressed(*f, s, sel, ListKey::Other, 'c').handled) << "not armed";
  EXPECT_TRUE(ListKeyPressed(*f, s, sel, ListKey::Control, 0).handled);
  EXPECT_TRUE(ListKeyPressed(*f, s, sel, ListKey::Other, 'C').handled);
  EXPECT_EQ(s.copySet, std::vector<int>{1});
  EXPECT_FALSE(ListKeyPressed(*f, s, At(5), ListKey::Other, 'v').handled) << "disarmed";

  ListKeyPressed(*f, s, sel, ListKey::Control, 0);
  // A letter without a command is not handled but still uses up the arming.
  EXPECT_FALSE(ListKeyPressed(*f, s, At(5), ListKey::Other, 'q').handled);
  EXPECT_FALSE(s.controlArmed);

  ListKeyPressed(*f, s, sel, ListKey::Control, 0);
  // The copy set from the earlier C survived the ignored v and q, so channel 2 is pasted to item
  // 5, channel 6.
  const ListKeyResult r = ListKeyPressed(*f, s, At(5), ListKey::Other, 'V');
  EXPECT_TRUE(r.handled);
  EXPECT_EQ(r.action.replaceItems, std::vector<int>{5});
  EXPECT_EQ(Rx(*f, 6), FreqOf(2));

  ListKeyPressed(*f, s, sel, ListKey::Control, 0);
  ListKeyPressed(*f, s, sel, ListKey::Other, 'x');
  EXPECT_FALSE(IsChannelUsed(*f, 2));
}

}  // namespace
}  // namespace zq4
