/*
 * Checks the channel editor's core logic without a user interface: a form is filled from a slot of
 * a radio file, changed as a user would type, and passed to an editor command, after which the
 * stored record, the flags, the form text and the outcome are compared. The Editor fixture holds
 * the state that lasts between commands: the working file, the group table, the remembered
 * defaults and the 9 kHz switch. Some tests call the field handlers directly, because leaving a
 * field has effects of its own before a command runs. Refused or unchanged input is checked by
 * comparing the whole file with a copy taken beforehand. Frequencies and shifts in numeric form
 * count units of 100 Hz, so 1460000 is 146.0000 MHz.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/editors/channel_editor.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"

namespace zq4 {
namespace {

using test::EmptyFile;
using test::Program;

// A radio whose coverage list accepts every band (list 2).
std::unique_ptr<RadioDataFile> WideRadio() {
  auto f = EmptyFile();
  f->Img(img::kCoverageCode) = 1;
  return f;
}

// Stands in for the editor window. Open and Run both take the slot number, so a test can run a
// form against another slot than the one it was opened from. Defaults changed by one Run are seen
// by the next Open.
struct Editor {
  std::unique_ptr<RadioDataFile> wc = WideRadio();
  GroupTable groups = EmptyGroupTable();
  ChannelDefaults defaults;
  bool nine = false;

  ChannelForm Open(int n) { return FillChannelForm(*wc, n, defaults, nine); }
  EditorOutcome Run(int n, ChannelForm& form, EditorCommand cmd = EditorCommand::Ok) {
    // Band slots, which have negative numbers here, get a null group table; memory channels get
    // the real one, so deleting or masking can remove their memberships.
    EditorContext ctx{*wc, IsBandSlot(n) ? nullptr : &groups, defaults, nine};
    return RunEditorCommand(ctx, n, form, cmd);
  }
  // Returns a copy of the stored record. Changing it has no effect on the file until
  // WriteChannelRecord is called, and the result is dereferenced unchecked, so n must name an
  // existing slot.
  ChannelRecord Rec(int n) const { return *ReadChannelRecord(*wc, n); }
};

// Copies the half-open range from at to at + count. There is no bounds check, so the range must
// lie within the record.
std::vector<std::uint8_t> Bytes(const ChannelRecord& r, std::size_t at, std::size_t count) {
  return {r.bytes.begin() + at, r.bytes.begin() + at + count};
}

// Reduces a step list to its codes so that two lists can be compared by content and order.
std::vector<int> Codes(const std::vector<StepChoice>& steps) {
  std::vector<int> v;
  for (const auto& s : steps) v.push_back(s.code);
  return v;
}

// Takes typed text through a save and checks the raw bytes, so that an encoding error cannot be
// hidden by a matching decoding error. The form's transmit text is checked after the command as
// well.
TEST(ChannelEditor, TypedValuesBecomeTheRecord) {
  struct Case {
    const char* receive;
    int duplex;
    const char* shift;
    const char* transmit;  // typed (split only)
    // Three packed BCD bytes hold six digits, down to 1 kHz. 145.0125 MHz is therefore stored as
    // 14 50 12, without its last digit. The second field holds the shift in the same way, 600 kHz
    // being 00 06 00, but for a split channel it holds the transmit frequency.
    std::vector<std::uint8_t> rxBcd, offsetBcd;
    int rxClass;
    const char* shownTransmit;
  };
  // The last row types the receive frequency in kHz: 146520 is read as 146.52 MHz, and adding 1.05
  // MHz gives 147.5700. The simplex row still stores its 600 kHz shift although the transmit
  // frequency equals the receive frequency.
  const Case cases[] = {
      {"145.0125", kPlus, "600 kHz", "", {0x14, 0x50, 0x12}, {0x00, 0x06, 0x00}, 1, "145.6125"},
      {"145.0125", kMinus, "600 kHz", "", {0x14, 0x50, 0x12}, {0x00, 0x06, 0x00}, 1, "144.4125"},
      {"146.52", kSimplex, "600 kHz", "", {0x14, 0x65, 0x20}, {0x00, 0x06, 0x00}, 0, "146.5200"},
      {"442.1", kMinus, "5 MHz", "", {0x44, 0x21, 0x00}, {0x00, 0x50, 0x00}, 0, "437.1000"},
      {"145.5",
       kSplit,
       "600 kHz",
       "435.0375",
       {0x14, 0x55, 0x00},
       {0x43, 0x50, 0x37},
       0,
       "435.0375"},
      {"146520", kPlus, "1.05 MHz", "", {0x14, 0x65, 0x20}, {0x00, 0x10, 0x50}, 0, "147.5700"},
  };
  for (const Case& c : cases) {
    Editor e;
    ChannelForm form = e.Open(7);
    form.receive = c.receive;
    form.shift = c.shift;
    form.transmit = c.transmit;
    // The duplex is chosen after the other fields are set because the transmit text is worked out
    // from receive and shift at that moment.
    ChooseDuplex(form, c.duplex);
    const EditorOutcome out = e.Run(7, form);
    // The streamed text is evaluated only when the assertion fails, which is when a message
    // exists, so the dereference is valid.
    ASSERT_FALSE(out.message) << c.receive << ": " << out.message->text;
    EXPECT_TRUE(out.close);
    const ChannelRecord r = e.Rec(7);
    EXPECT_EQ(Bytes(r, 2, 3), c.rxBcd) << c.receive;
    EXPECT_EQ(Bytes(r, 14, 3), c.offsetBcd) << c.receive;
    EXPECT_EQ(r.Duplex(), c.duplex);
    EXPECT_EQ(r.RxGridClass(), c.rxClass) << c.receive;
    EXPECT_EQ(form.transmit, c.shownTransmit) << c.receive;
    EXPECT_TRUE(IsChannelUsed(*e.wc, 7));
  }
}

// The receive text and the step are set directly. Calling LeaveReceiveField here would put the
// band's own step in place of the one under test.
TEST(ChannelEditor, OffStepFlagFollowsTheChosenStep) {
  struct Case {
    const char* receive;
    int step;
    bool offStep;
  };
  // 145.01 MHz is 11600.8 steps of 12.5 kHz, so the flag is set, but exactly 29002 steps of 5 kHz,
  // so it is clear. The flag is not a plain remainder test for every step: 145.015 is expected to
  // be clear at 10 kHz and set at 20 kHz.
  const Case cases[] = {
      {"145.01", kStep12_5kHz, true},    {"145.01", kStep5kHz, false},
      {"145.0125", kStep12_5kHz, false}, {"145.0125", kStep5kHz, true},
      {"145.025", kStep25kHz, false},    {"145.015", kStep20kHz, true},
      {"145.015", kStep10kHz, false},
  };
  for (const Case& c : cases) {
    Editor e;
    ChannelForm form = e.Open(3);
    form.receive = c.receive;
    form.step = c.step;
    ASSERT_FALSE(e.Run(3, form).message);
    EXPECT_EQ(e.Rec(3).OffStep(), c.offStep) << c.receive << " step " << c.step;
    EXPECT_EQ(e.Rec(3).Step(), c.step);
  }
}

// A shift must pass an upper limit and a 50 kHz grid, and each check has its own text. On refusal
// the command focuses the shift field, puts an accepted shift back and recomputes the transmit
// text, while the file stays untouched.
TEST(ChannelEditor, ShiftIsValidatedWithItsOwnMessages) {
  struct Case {
    const char* shift;
    const char* message;  // nullptr: accepted
    const char* shownAfter;
    const char* transmitAfter;  // plus: receive 146.0000 and the shift shown after
  };
  // The limit itself is accepted: 99.95 passes and gives 146 + 99.95 = 245.9500, while 99.9501 is
  // refused. 612.5 kHz is below the limit but lies between 600 and 650, so it fails the grid
  // check.
  const Case cases[] = {
      {"600000", "Tx Shift must be less than 99.95MHz.", "600 kHz", "146.6000"},
      {"99.9501", "Tx Shift must be less than 99.95MHz.", "600 kHz", "146.6000"},
      {"99.95", nullptr, "99.950 MHz", "245.9500"},
      {"612.5 kHz", "Tx Shift must be a 50kHz step.", "600 kHz", "146.6000"},
      {"1.602", "Tx Shift must be a 50kHz step.", "600 kHz", "146.6000"},
      {"1.05 MHz", nullptr, "1.050 MHz", "147.0500"},
      {"1.6", nullptr, "1.600 MHz", "147.6000"},
      {"500 kHz", nullptr, "500 kHz", "146.5000"},
  };
  for (const Case& c : cases) {
    Editor e;
    ChannelForm form = e.Open(2);
    form.receive = "146.0000";
    form.shift = c.shift;
    ChooseDuplex(form, kPlus);
    // ChooseDuplex can rewrite the shift text, so the raw text is put back to make the command
    // itself validate it.
    form.shift = c.shift;  // as typed, before it is left
    const RadioDataFile before = *e.wc;
    const EditorOutcome out = e.Run(2, form);
    if (c.message == nullptr) {
      EXPECT_FALSE(out.message) << c.shift;
    } else {
      ASSERT_TRUE(out.message) << c.shift;
      EXPECT_EQ(*out.message,
                (Message{c.message, "Tx Shift Error", Icon::Exclamation, Buttons::Ok}));
      EXPECT_EQ(out.focus, EditorField::Shift);
      EXPECT_EQ(*e.wc, before) << "nothing written";
    }
    EXPECT_EQ(form.shift, c.shownAfter) << c.shift;
    // The transmit text follows the shift shown, also right after a refused shift was reset.
    EXPECT_EQ(form.transmit, c.transmitAfter) << c.shift;
  }
}

// Covers the reasons for refusing a frequency: off the grid, outside the coverage, outside the
// slot's own band, or unreadable. In each case the editor stays open, the focus goes to the
// offending field and the file is unchanged.
TEST(ChannelEditor, RefusedFrequenciesLeaveTheSlotAsItWas) {
  struct Case {
    const char* what;
    int n;
    const char* receive;
    int duplex;
    const char* transmit;
    const char* message;
    EditorField focus;
  };
  // Slot 4 is in use, so these rows show that a refusal neither overwrites nor deletes an existing
  // channel. Slot 9 is unused and negative numbers are band slots. A zero is refused for a band
  // slot, whereas on a memory channel it means delete.
  const Case cases[] = {
      {"off every grid", 4, "145.0110", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"not covered", 4, "20.0000", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"split transmit off the grid", 4, "145.5", kSplit, "145.0110", kTransmitRequiredText,
       EditorField::Transmit},
      {"split transmit not covered", 4, "145.5", kSplit, "20.0000", kTransmitRequiredText,
       EditorField::Transmit},
      {"V Ham slot refuses U Ham", -6, "430.0000", kSimplex, "", kReceiveRequiredText,
       EditorField::Receive},
      {"VFO B U Ham refuses V Ham", -17, "146.0000", kSimplex, "", kReceiveRequiredText,
       EditorField::Receive},
      {"band slot refuses 0", -26, "0", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      // Text that does not read as a frequency never deletes the channel.
      {"a letter", 4, "x", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"a negative number", 4, "-146.52", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"two points", 4, "146.5.2", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"a unit", 4, "146.52MHz", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
      {"a typo on an unused channel", 9, "14x", kSimplex, "", kReceiveRequiredText,
       EditorField::Receive},
      {"a typo on a band slot", -6, "x", kSimplex, "", kReceiveRequiredText, EditorField::Receive},
  };
  for (const Case& c : cases) {
    Editor e;
    Program(*e.wc, 4, {.receive = 1460000});
    const RadioDataFile before = *e.wc;
    ChannelForm form = e.Open(c.n);
    // Chosen while the form still shows the stored frequency; the typed text is set afterwards, so
    // no handler has tidied it before the command reads it.
    ChooseDuplex(form, c.duplex);
    form.receive = c.receive;  // as typed, then Return
    form.transmit = c.transmit;
    const EditorOutcome out = e.Run(c.n, form);
    ASSERT_TRUE(out.message) << c.what;
    EXPECT_EQ(*out.message, StopMessage(c.message)) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
    EXPECT_FALSE(out.close);
    EXPECT_EQ(*e.wc, before) << c.what;
  }
}

// Saving to a band slot stores the frequency but must not mark the slot as used, so the flag byte
// is still zero afterwards. The titles are checked at both ends of the VFO A and VFO B ranges.
TEST(ChannelEditor, BandSlotsAcceptTheirOwnBandAndKeepTheirFlags) {
  Editor e;
  *GetChannelFlags(*e.wc, -6) = 0x00;  // a Home-like slot that is not marked used
  ChannelForm form = e.Open(-6);
  EXPECT_FALSE(form.showName);
  EXPECT_FALSE(form.splitAllowed);
  form.receive = "146.0000";
  form.name = "IGNORED";
  const EditorOutcome out = e.Run(-6, form);
  EXPECT_FALSE(out.message);
  EXPECT_TRUE(out.close);
  EXPECT_EQ(e.Rec(-6).Receive(), 1460000);
  EXPECT_EQ(e.Rec(-6).Picture(), 0);
  EXPECT_EQ(*GetChannelFlags(*e.wc, -6), 0x00);
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -17), "Edit VFO B U Ham");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -30), "Edit Home Act2");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -1), "Edit VFO A MW");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -10), "Edit VFO A Act2");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -11), "Edit VFO B MW");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, -20), "Edit VFO B Act2");
  EXPECT_EQ(ChannelEditorTitle(*e.wc, 222), "Edit Memory Channel U1");
  EXPECT_TRUE(e.Open(-21).showName);
  // Band slots have no next slot to move to, so the command beeps.
  EXPECT_EQ(e.Run(-21, form, EditorCommand::Next).beep, true);
}

// Typing 0 deletes a used channel and also takes it out of its groups. The editor then stays open
// and asks for a transmit frequency, so one outcome carries both a message and saved = true. On an
// unused channel the message is the same but nothing counts as saved.
TEST(ChannelEditor, ReceiveZeroDeletesAUsedChannel) {
  for (bool used : {true, false}) {
    Editor e;
    if (used) {
      Program(*e.wc, 9, {.receive = 1460000});
      // Group tables use zero-based channel indexes, so index 8 is channel 9.
      AppendGroupMember(e.groups, 2, 8);
    }
    ChannelForm form = e.Open(9);
    form.receive = "0";
    const EditorOutcome out = e.Run(9, form);
    ASSERT_TRUE(out.message);
    EXPECT_EQ(*out.message, StopMessage("A valid transmit frequency is required"));
    EXPECT_EQ(out.focus, EditorField::Transmit);
    EXPECT_EQ(out.saved, used);
    EXPECT_FALSE(out.close);
    EXPECT_FALSE(IsChannelUsed(*e.wc, 9));
    EXPECT_FALSE(IsGroupMember(e.groups, 2, 8));
  }
}

// An empty receive field means there is nothing to save, which differs from a typed 0. The command
// still closes or moves, and no message appears.
TEST(ChannelEditor, EmptyReceiveClosesOrStepsWithoutSaving) {
  Editor e;
  const RadioDataFile before = *e.wc;
  ChannelForm form = e.Open(5);
  EditorOutcome out = e.Run(5, form);
  EXPECT_TRUE(out.close);
  EXPECT_FALSE(out.saved);
  out = e.Run(5, form, EditorCommand::Next);
  EXPECT_EQ(out.moveTo, 6);
  out = e.Run(5, form, EditorCommand::Previous);
  EXPECT_EQ(out.moveTo, 4);
  EXPECT_EQ(*e.wc, before);

  // The same empty form serves for other slots because nothing is written from it. Channel 240 has
  // no successor and channel 1 no predecessor, so those moves beep instead of wrapping round.
  EXPECT_TRUE(e.Run(240, form, EditorCommand::Next).beep);
  EXPECT_TRUE(e.Run(1, form, EditorCommand::Previous).beep);
  EXPECT_FALSE(e.Run(1, form, EditorCommand::Next).beep);

  // A used channel whose receive field was emptied, or holds only blanks, is kept as it is.
  for (const char* emptied : {"", "   "}) {
    Program(*e.wc, 7, {.receive = 1460000});
    const RadioDataFile used = *e.wc;
    form = e.Open(7);
    form.receive = emptied;
    out = e.Run(7, form);
    EXPECT_TRUE(out.close);
    EXPECT_FALSE(out.message);
    EXPECT_EQ(*e.wc, used) << "[" << emptied << "]";
  }
}

// Next performs the same save as OK, then reports the neighbour to open instead of closing.
TEST(ChannelEditor, NextSavesAndMovesOn) {
  Editor e;
  ChannelForm form = e.Open(10);
  form.receive = "146.0000";
  const EditorOutcome out = e.Run(10, form, EditorCommand::Next);
  EXPECT_TRUE(out.saved);
  EXPECT_EQ(out.moveTo, 11);
  EXPECT_FALSE(out.close);
  EXPECT_TRUE(IsChannelUsed(*e.wc, 10));
}

// A save that changes something becomes the template for the next empty slot. Power, shift, step,
// CTCSS, DCS and picture are carried over; duplex and tone mode are not, and both frequencies
// start empty.
TEST(ChannelEditor, AnEmptySlotOpensWithTheLastChangedSave) {
  Editor e;
  ChannelForm form = e.Open(20);
  EXPECT_EQ(form.shift, "600 kHz");
  EXPECT_EQ(form.ctcss, 12);
  EXPECT_EQ(form.power, kHigh);
  EXPECT_EQ(form.step, kStep5kHz);
  form.receive = "442.0000";
  form.shift = "5 MHz";
  ChooseDuplex(form, kPlus);
  form.ctcss = 20;
  form.dcs = 7;
  form.power = kLow2;
  form.step = kStep25kHz;
  form.picture = 9;
  ASSERT_FALSE(e.Run(20, form).message);
  // The shift is remembered in units of 100 Hz, so 5 MHz is 50000.
  EXPECT_EQ(e.defaults, (ChannelDefaults{kLow2, 50000, kStep25kHz, 20, 7, 9}));

  ChannelForm empty = e.Open(21);
  EXPECT_TRUE(empty.receive.empty());
  EXPECT_TRUE(empty.transmit.empty());
  EXPECT_FALSE(empty.transmitEnabled);
  EXPECT_EQ(empty.duplex, kSimplex);
  EXPECT_EQ(empty.shift, "5 MHz");
  EXPECT_EQ(empty.ctcss, 20);
  EXPECT_EQ(empty.dcs, 7);
  EXPECT_EQ(empty.power, kLow2);
  EXPECT_EQ(empty.step, kStep25kHz);
  EXPECT_EQ(empty.picture, 9);
  EXPECT_EQ(empty.toneMode, kToneNone);

  // Saving the same values again changes nothing, so the defaults stay.
  e.defaults = ChannelDefaults{};
  ChannelForm again = e.Open(20);
  // Taken after the defaults were reset. Had the unchanged save updated them, they would hold the
  // values of channel 20, such as kLow2 and 50000, and the comparison would fail.
  const ChannelDefaults kept = e.defaults;
  ASSERT_FALSE(e.Run(20, again).message);
  EXPECT_EQ(e.defaults, kept);
}

// Checks the direction from slot to form, then that values the form cannot show survive an
// unchanged OK.
TEST(ChannelEditor, FillingShowsTheSlot) {
  Editor e;
  // The stored digits end at 1 kHz, so 1450120 is shown as 145.0125, the missing half kilohertz
  // being restored. The transmit text is then 145.0125 - 0.6 = 144.4125.
  Program(*e.wc, 30, {.receive = 1450120, .duplex = kMinus, .offsetField = 6000, .name = "RPT"});
  SetChannelComment(*e.wc, 30, "club");
  SetChannelSkipped(*e.wc, 30, true);
  ChannelForm form = e.Open(30);
  EXPECT_EQ(form.receive, "145.0125");
  EXPECT_EQ(form.transmit, "144.4125");
  EXPECT_EQ(form.shift, "600 kHz");
  EXPECT_FALSE(form.transmitEnabled);
  EXPECT_EQ(form.name, "RPT");
  EXPECT_EQ(form.comment, "club");
  EXPECT_TRUE(form.skip);
  EXPECT_TRUE(form.maskable);

  Program(*e.wc, 31, {.receive = 1455000, .duplex = kSplit, .offsetField = 4350370});
  // In a split slot the offset field holds the transmit frequency, so no shift is stored there.
  // The form shows the remembered default instead: 16000 units are 1.600 MHz.
  e.defaults.shift = 16000;
  form = e.Open(31);
  EXPECT_EQ(form.transmit, "435.0375");
  EXPECT_EQ(form.shift, "1.600 MHz");
  EXPECT_TRUE(form.transmitEnabled);
  EXPECT_FALSE(e.Open(1).maskable);

  // Indexes outside the tables select no entry; 9 kHz shows as 10 kHz without the mode. OK
  // without a change keeps every stored byte.
  ChannelRecord r = e.Rec(31);
  r.SetCtcssIndex(255);
  r.SetDcsIndex(120);
  r.SetStep(kStep9kHz);
  WriteChannelRecord(*e.wc, 31, r);
  form = e.Open(31);
  EXPECT_EQ(form.ctcss, -1);
  EXPECT_EQ(form.dcs, -1);
  EXPECT_EQ(form.step, kStep10kHz);
  const RadioDataFile before = *e.wc;
  // The form now shows no tone entry and a 10 kHz step, while the record holds 255, 120 and 9 kHz.
  // Writing back what is shown would alter those bytes, so only fields the user changed may be
  // stored.
  EXPECT_TRUE(e.Run(31, form).close);
  EXPECT_EQ(*e.wc, before);
  // Choosing an entry stores it.
  form = e.Open(31);
  form.ctcss = 3;
  form.dcs = 7;
  form.step = kStep12_5kHz;
  EXPECT_TRUE(e.Run(31, form).close);
  EXPECT_EQ(e.Rec(31).CtcssIndex(), 3);
  EXPECT_EQ(e.Rec(31).DcsIndex(), 7);
  EXPECT_EQ(e.Rec(31).Step(), kStep12_5kHz);
}

// A masked channel may not stay in a group, so the save removes it from both groups it was put in.
// Index 11 is channel 12, and the check runs over all five groups.
TEST(ChannelEditor, MaskingTakesTheChannelOutOfEveryGroup) {
  Editor e;
  Program(*e.wc, 12, {.receive = 1460000});
  for (int g : {0, 3}) AppendGroupMember(e.groups, g, 11);
  ChannelForm form = e.Open(12);
  form.masked = true;
  form.mark = true;
  ASSERT_FALSE(e.Run(12, form).message);
  EXPECT_TRUE(IsChannelMasked(*e.wc, 12));
  EXPECT_TRUE(IsChannelMarked(*e.wc, 12));
  for (int g = 0; g < 5; ++g) EXPECT_FALSE(IsGroupMember(e.groups, g, 11));
  form = e.Open(12);
  form.masked = false;
  ASSERT_FALSE(e.Run(12, form).message);
  EXPECT_FALSE(IsChannelMasked(*e.wc, 12));
}

// The name is kept in two places. The record pads it with blanks to eight characters, while the
// name entry is read back without padding. A name made only of blanks clears the entry.
TEST(ChannelEditor, NameAndCommentTravelWithTheChannel) {
  Editor e;
  ChannelForm form = e.Open(15);
  form.receive = "146.0000";
  form.name = "W1AW";
  form.comment = "net on sundays";
  ASSERT_FALSE(e.Run(15, form).message);
  EXPECT_EQ(e.Rec(15).Name(), "W1AW    ");
  EXPECT_EQ(GetChannelNameEntry(*e.wc, 15), "W1AW");
  EXPECT_EQ(GetChannelComment(*e.wc, 15), "net on sundays");
  form = e.Open(15);
  form.name = "   ";
  ASSERT_FALSE(e.Run(15, form).message);
  EXPECT_EQ(GetChannelNameEntry(*e.wc, 15), "");
}

// Leaving the receive field picks the step list, the selected step and whether the user may change
// it. The results depend on the slot, the frequency and the 9 kHz switch.
TEST(ChannelEditor, StepListFollowsTheReceiveFrequency) {
  struct Case {
    int n;
    const char* receive;
    bool nine;
    bool enabled;
    // An empty value means that the step is not checked for that row.
    std::optional<int> step;
    bool shortList;
  };
  const Case cases[] = {
      {-1, "1000 kHz", false, false, kStep10kHz, false},
      {-1, "1000 kHz", true, false, kStep9kHz, false},
      {-3, "88.0000", false, true, kStep25kHz, true},   // FM slot: short list kept
      {-3, "1000 kHz", true, false, kStep9kHz, false},  // short list gives way to the long one
      {40, "88.0000", false, true, kStep25kHz, true},   // long to short: the band's step
      {40, "146.0000", false, true, kStep5kHz, false},
      {40, "600.0000", false, true, kStep50kHz, true},
      {-1, "146.0000", false, false, std::nullopt, false},  // the MW slots never offer a choice
  };
  for (const Case& c : cases) {
    Editor e;
    e.nine = c.nine;
    ChannelForm form = e.Open(c.n);
    form.receive = c.receive;
    LeaveReceiveField(form, *e.wc, c.n, c.nine);
    EXPECT_EQ(form.stepEnabled, c.enabled) << c.n << " " << c.receive;
    if (c.step) {
      EXPECT_EQ(form.step, c.step) << c.n << " " << c.receive;
    }
    // Compares content, because the form may have kept its list or received a new one.
    EXPECT_EQ(Codes(form.steps) == Codes(ShortStepList()), c.shortList) << c.n << c.receive;
  }
}

// Leaving the field with a new frequency writes to the slot immediately, without any editor
// command. Only the option is cleared there; the new frequency waits for OK and exists only in the
// form until then.
TEST(ChannelEditor, LeavingTheReceiveFieldClearsOptionOneInTheSlot) {
  Editor e;
  Program(*e.wc, 8, {.receive = 1460000});
  ChannelRecord r = e.Rec(8);
  r.SetOption1(true);
  WriteChannelRecord(*e.wc, 8, r);
  ChannelForm form = e.Open(8);
  EXPECT_TRUE(form.option1);
  form.receive = "146.0000";
  LeaveReceiveField(form, *e.wc, 8, false);
  // Leaving the field without changing the frequency must not clear the option.
  EXPECT_TRUE(e.Rec(8).Option1()) << "same frequency";
  form.receive = "146.5";
  LeaveReceiveField(form, *e.wc, 8, false);
  EXPECT_FALSE(form.option1);
  EXPECT_FALSE(e.Rec(8).Option1());
  EXPECT_EQ(e.Rec(8).Receive(), 1460000) << "only the option is written at once";
  EXPECT_EQ(form.receive, "146.5000");
}

// The band comes from the receive text. A shift unlike any expected result is typed first, which
// shows that the band's value replaces it, even where that value is 0 kHz.
TEST(ChannelEditor, BandDefaultsSetShiftAndStep) {
  struct Case {
    const char* receive;
    const char* shift;
    int step;
  };
  const Case cases[] = {
      {"52.0000", "500 kHz", kStep10kHz},  {"146.0000", "600 kHz", kStep5kHz},
      {"442.0000", "5 MHz", kStep25kHz},   {"88.0000", "0 kHz", kStep25kHz},
      {"380.0000", "0 kHz", kStep12_5kHz},
  };
  for (const Case& c : cases) {
    Editor e;
    ChannelForm form = e.Open(50);
    form.receive = c.receive;
    LeaveReceiveField(form, *e.wc, 50, false);
    form.shift = "7.6 MHz";
    // Set directly instead of through ChooseDuplex, so the transmit text is not recomputed at this
    // point.
    form.duplex = kPlus;
    ApplyBandDefaults(form, false);
    EXPECT_EQ(form.shift, c.shift) << c.receive;
    EXPECT_EQ(form.step, c.step) << c.receive;
  }
}

// Uses a bare form without a file, since these handlers work on the form's text alone. Outside
// split the transmit text is derived and locked; in split it belongs to the user and is only
// tidied.
TEST(ChannelEditor, TransmitTextFollowsDuplexAndShift) {
  ChannelForm form;
  form.receive = "145.6";
  form.shift = "600 kHz";
  ChooseDuplex(form, kMinus);
  EXPECT_EQ(form.transmit, "145.0000");
  EXPECT_FALSE(form.transmitEnabled);
  form.shift = "6000000";  // 6 MHz typed in Hz
  // With true, the shift text is rewritten in its display form as well. The transmit text follows
  // as 145.6 - 6 = 139.6000.
  RecomputeTransmit(form, true);
  EXPECT_EQ(form.shift, "6 MHz");
  EXPECT_EQ(form.transmit, "139.6000");
  ChooseDuplex(form, kSplit);
  EXPECT_TRUE(form.transmitEnabled);
  form.transmit = "146.1";
  RecomputeTransmit(form, false);
  EXPECT_EQ(form.transmit, "146.1000");
  form.transmit = "1000.0000";  // beyond any frequency: the receive frequency instead
  RecomputeTransmit(form, false);
  EXPECT_EQ(form.transmit, "145.6000");
  form.receive = "";
  form.transmit = "kept";
  // Without a receive frequency there is nothing to compute from, so the transmit text is left
  // alone, even if it is not a number.
  RecomputeTransmit(form, false);
  EXPECT_EQ(form.transmit, "kept");
}

}  // namespace
}  // namespace zq4

namespace zq4 {
namespace {

// A file as a receive from the radio leaves it: names shorter than eight characters padded with
// blanks in the name table, and values outside the editor's lists (tone and DCS indexes beyond
// the tables, a 9 kHz step without NineKhzMode, an unknown mode, tone mode and picture).
std::unique_ptr<RadioDataFile> ReceivedFile() {
  auto f = WideRadio();
  // Each row gives the slot number, the ordinary values and then raw overrides by position: CTCSS,
  // DCS, mode, tone mode, picture, step. A value of -1 for tone mode or step leaves what Program
  // stored.
  struct Slot {
    int n;
    test::ChannelValues v;
    int ctcss = 12, dcs = 0, mode = 0, toneMode = -1, picture = 0, step = -1;
  };
  const Slot slots[] = {
      {1, {.receive = 1460000, .name = "AB"}},
      {2, {.receive = 1450125, .duplex = kPlus, .offsetField = 6000, .name = "RPT 1"}},
      {3, {.receive = 4421000, .duplex = kMinus, .offsetField = 50000, .name = "ABCDEFGH"}},
      {4, {.receive = 1455000, .duplex = kSplit, .offsetField = 4350375}},
      {5, {.receive = 1460000, .name = "TONE"}, 200},
      {6, {.receive = 1460000, .toneMode = kToneDcs}, 12, 150},
      {7, {.receive = 1000000}, 12, 0, 0, -1, 0, kStep9kHz},
      {8, {.receive = 1460000, .skip = true}, 12, 0, 3},
      {9, {.receive = 1460000, .masked = true}, 12, 0, 0, 9},
      {10, {.receive = 1460000, .name = "PIC"}, 12, 0, 0, -1, 40},
      {11, {.receive = 1460000, .name = " X"}, 38, 103, 2, -1, 26},
  };
  for (const Slot& s : slots) {
    test::Program(*f, s.n, s.v);
    ChannelRecord r = *ReadChannelRecord(*f, s.n);
    r.SetCtcssIndex(s.ctcss);
    r.SetDcsIndex(s.dcs);
    r.SetMode(s.mode);
    if (s.toneMode >= 0)
      r.SetToneMode(s.toneMode);
    r.SetPicture(s.picture);
    if (s.step >= 0)
      r.SetStep(s.step);
    // Must follow the step override, because the flag is derived from the final step as well as
    // from the frequency.
    r.SetOffStep(OffStepFlag(DisplayFrequency(r.Receive()), r.Step()));
    WriteChannelRecord(*f, s.n, r);
  }
  // Runs after the last record is written, since the name table has to match the names in the
  // records.
  RefreshChannelNameTable(*f);
  return f;
}

// Walks through used, unused, masked and out-of-range channels alike. The comparison sits inside
// the loop so that a failure names the first channel that changed.
TEST(ChannelEditor, OkWithoutAChangeKeepsEveryByteOfEveryChannel) {
  Editor e;
  e.wc = ReceivedFile();
  const RadioDataFile before = *e.wc;
  for (int n = 1; n <= kChannelCount; ++n) {
    ChannelForm form = e.Open(n);
    const EditorOutcome out = e.Run(n, form);
    ASSERT_FALSE(out.message) << n << ": " << out.message->text;
    ASSERT_TRUE(out.close);
    ASSERT_EQ(*e.wc, before) << "channel " << n << " changed by OK";
  }
}

// Goes up from channel 1 to the last one and back down. Each direction takes one move fewer than
// there are channels; a further command would beep at the end and give no moveTo.
TEST(ChannelEditor, PagingWithNextAndPreviousKeepsEveryByte) {
  Editor e;
  e.wc = ReceivedFile();
  const RadioDataFile before = *e.wc;
  int n = 1;
  for (EditorCommand cmd : {EditorCommand::Next, EditorCommand::Previous}) {
    for (int steps = 0; steps < kChannelCount - 1; ++steps) {
      ChannelForm form = e.Open(n);
      const EditorOutcome out = e.Run(n, form, cmd);
      ASSERT_FALSE(out.message) << n << ": " << out.message->text;
      ASSERT_TRUE(out.moveTo) << n;
      ASSERT_EQ(*e.wc, before) << "channel " << n << " changed by paging";
      n = *out.moveTo;
    }
  }
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace zq4
