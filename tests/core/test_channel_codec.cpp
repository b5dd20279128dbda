/*
 * Checks how a channel is stored in the image, from the bottom up: where a slot's record and flag
 * byte lie, how frequencies are packed as BCD, how fields share bytes, and how DecodeChannel joins
 * these into one view. The packed form has no 100 Hz digit, so a 12.5 kHz frequency loses its last
 * 500 Hz when stored and has to be given them back on reading. Several tables exist to fix that
 * pair of rules and the values derived from it.
 */
#include <gtest/gtest.h>

#include <array>

#include "channel_fixture.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/code_tables.h"
#include "core/model/memory_channel.h"

namespace zq4 {
namespace {

TEST(SlotAddressing, OffsetsAndBounds) {
  auto f = test::EmptyFile();
  // Records are 22 bytes and flags one byte. Channel n starts at 618 + (n - 1) * 22, so 240 is at
  // 5876. Behind the memories come -21 to -30, then -1 to -10, then -11 to -20; the flag bytes
  // follow the same order from 298.
  struct Case {
    int n;
    long record;  // image offset, -1 for none
    long flags;
  } cases[] = {{1, 618, 298},    {240, 5876, 537}, {-1, 6118, 548},  {-10, 6316, 557},
               {-11, 6338, 558}, {-20, 6536, 567}, {-21, 5898, 538}, {-30, 6096, 547},
               {0, -1, -1},      {241, -1, -1},    {-31, -1, -1}};
  for (const auto& c : cases) {
    const std::uint8_t* rec = GetChannelRecord(*f, c.n);
    const std::uint8_t* flg = GetChannelFlags(*f, c.n);
    const std::uint8_t* base = f->Image().data();
    EXPECT_EQ(rec ? rec - base : -1, c.record) << c.n;
    EXPECT_EQ(flg ? flg - base : -1, c.flags) << c.n;
  }
  EXPECT_EQ(ChannelIndex(*f, 1), 0);
  EXPECT_EQ(ChannelIndex(*f, 240), 239);
  // Numbers without a memory channel give index 0, the same as channel 1, so the index alone does
  // not show that a number was valid.
  EXPECT_EQ(ChannelIndex(*f, -5), 0);
  EXPECT_EQ(ChannelIndex(*f, 241), 0);
}

TEST(SlotAddressing, BoundFollowsTheHeaderButNeverPassesTheRecords) {
  auto f = test::EmptyFile();
  f->SetU16(hdr::kChannelCount, 100);
  EXPECT_EQ(ChannelCount(*f), 100);
  EXPECT_NE(GetChannelRecord(*f, 100), nullptr);
  EXPECT_EQ(GetChannelRecord(*f, 101), nullptr);
  EXPECT_EQ(ChannelIndex(*f, 150), 0);
  // A count beyond the image's 240 records would make channel 241 alias the Home records.
  f->SetU16(hdr::kChannelCount, 0xFFFF);
  // Without the cap, channel 241 would start at 618 + 240 * 22 = 5898, which is the record of slot
  // -21.
  EXPECT_EQ(ChannelCount(*f), 240);
  EXPECT_EQ(GetChannelRecord(*f, 241), nullptr);
  f->SetU16(hdr::kChannelCount, 0);
  EXPECT_EQ(GetChannelRecord(*f, 1), nullptr);
  EXPECT_NE(GetChannelRecord(*f, -1), nullptr);  // band slots do not depend on the count
}

TEST(Bcd, DecodeAndEncode) {
  // Three bytes hold six decimal digits of the value divided by ten: 1450120 is stored as 14 50
  // 12.
  struct Case {
    std::array<std::uint8_t, 3> bytes;
    std::int32_t value;
  } cases[] = {{{0x14, 0x40, 0x00}, 1440000}, {{0x14, 0x50, 0x12}, 1450120},
               {{0x00, 0x07, 0x02}, 7020},    {{0x99, 0x90, 0x00}, 9990000},
               {{0x00, 0x00, 0x00}, 0},       {{0x00, 0x06, 0x00}, 6000}};
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeBcd(c.bytes.data()), c.value);
    // Starting from 0xFF shows that bytes which become zero are really written.
    std::array<std::uint8_t, 3> out{0xFF, 0xFF, 0xFF};
    EncodeBcd(out.data(), c.value);
    EXPECT_EQ(out, c.bytes) << c.value;
  }
  // Encoding truncates the 100 Hz digit and takes the absolute value.
  std::array<std::uint8_t, 3> out{};
  EncodeBcd(out.data(), 1450125);
  EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0x14, 0x50, 0x12}));
  EncodeBcd(out.data(), -6009);
  EXPECT_EQ(out, (std::array<std::uint8_t, 3>{0x00, 0x06, 0x00}));
  // Digits above 6 are dropped rather than spilling into the next field.
  std::array<std::uint8_t, 4> wide{0, 0, 0, 0xAB};
  // Divided by ten this is 1234567, seven digits, of which the leading 1 is dropped. The fourth
  // byte guards against writing past three.
  EncodeBcd(wide.data(), 12345670);
  EXPECT_EQ(wide, (std::array<std::uint8_t, 4>{0x23, 0x45, 0x67, 0xAB}));
}

TEST(Bcd, DisplayFrequencyRestoresTheLost500Hz) {
  // A kHz value ending in 2 or 7 is taken as a cut-off 12.5 kHz frequency and gets 5 added, so
  // 1450120 becomes 1450125. MW is exempt, because 702 kHz is a real 9 kHz channel; 18020, just
  // above MW, is corrected again.
  struct Case {
    std::int32_t decoded, shown;
  } cases[] = {{1450120, 1450125}, {1450370, 1450375}, {1450000, 1450000}, {1450250, 1450250},
               {1450620, 1450625}, {7020, 7020},       {17970, 17970},     {18020, 18025},
               {4999920, 4999925}, {4970, 4975}};
  for (const auto& c : cases) EXPECT_EQ(DisplayFrequency(c.decoded), c.shown) << c.decoded;
}

TEST(GridClass, Classes) {
  // Multiples of 50 give class 0, other multiples of 125 class 1, and the rest 5. The class has to
  // be taken from the full frequency: 1450125 gives 1, but its stored form 1450120 gives 5.
  struct Case {
    std::int32_t f;
    int cls;
  } cases[] = {{1450000, 0}, {1450050, 0}, {1450125, 1}, {1450375, 1}, {1450120, 5},
               {1450110, 5}, {5400, 0},    {5310, 5},    {0, 0},       {1450625, 1}};
  for (const auto& c : cases) EXPECT_EQ(FrequencyGridClass(c.f), c.cls) << c.f;
}

TEST(OffStep, PerStepCode) {
  // The test works on whole kHz. For 12.5 kHz steps the cut-off values count as on the grid, so
  // 145012 and 145037 pass while 145010 does not. Unknown step codes such as 9 and 255 are
  // reported as off step.
  struct Case {
    std::int32_t receive;
    int step;
    bool off;
  } cases[] = {
      {1450050, kStep5kHz, false},    {1450120, kStep5kHz, true},
      {1450100, kStep10kHz, false},   {1450050, kStep10kHz, false},  // divisible by 5 counts
      {1450120, kStep10kHz, true},    {1450250, kStep12_5kHz, false},
      {1450120, kStep12_5kHz, false}, {1450370, kStep12_5kHz, false},
      {1450100, kStep12_5kHz, true},  {1450050, kStep12_5kHz, true},
      {1450150, kStep15kHz, true},    {1450050, kStep15kHz, false},  // 145005 = 15 x 9667
      {1450200, kStep20kHz, false},   {1450100, kStep20kHz, true},
      {1450250, kStep25kHz, false},   {1450100, kStep25kHz, true},
      {1450500, kStep50kHz, false},   {1450250, kStep50kHz, true},
      {1450000, kStep100kHz, false},  {1450500, kStep100kHz, true},
      {5310, kStep9kHz, false},       {5400, kStep9kHz, false},
      {5300, kStep9kHz, true},        {1450000, 9, true},
      {1450000, 255, true},           {1450129, kStep12_5kHz, false},  // kHz truncates 100 Hz
  };
  for (const auto& c : cases)
    EXPECT_EQ(OffStepFlag(c.receive, c.step), c.off) << c.receive << " step " << c.step;
}

TEST(CodeTables, ToneIndexAndTables) {
  EXPECT_EQ(FindToneIndex(1000), 12);
  EXPECT_EQ(FindToneIndex(670), 0);
  EXPECT_EQ(FindToneIndex(2503), 38);
  EXPECT_EQ(FindToneIndex(885), 8);
  // Tones are in tenths of a hertz and must match exactly; 100.5 Hz is not rounded to its
  // neighbour 100.0 but gives -1.
  EXPECT_EQ(FindToneIndex(1005), -1);
  EXPECT_EQ(FindToneIndex(0), -1);
  EXPECT_EQ(kCtcssTones[kDefaultToneIndex], 1000);
  EXPECT_EQ(kDcsCodes.front(), 23);
  EXPECT_EQ(kDcsCodes.back(), 754);
  // A step's code equals its place in the table, so a new entry in the middle would change the
  // meaning of stored codes.
  for (std::size_t i = 0; i < kSteps.size(); ++i) EXPECT_EQ(kSteps[i].code, i);
  EXPECT_EQ(StepText(kStep12_5kHz), "12.5 kHz");
  EXPECT_EQ(StepText(kStep9kHz), "9 kHz");
  EXPECT_EQ(StepText(9), "");
}

TEST(ChannelRecordFields, EachFieldKeepsItsNeighbours) {
  ChannelRecord r;
  // With all bits set beforehand, a setter that clears a neighbour's bits becomes visible. Mode
  // takes the low two bits of byte 5 and the picture number the six above. Duplex, power and tone
  // mode share byte 17, which is why they are read back after the last one is set.
  r.bytes.fill(0xFF);
  r.SetRxGridClass(1);
  r.SetTxGridClass(0);
  r.SetOption1(false);
  r.SetOffStep(false);
  EXPECT_EQ(r.bytes[0], 0xA1);  // bits 7 and 5 kept
  r.SetMode(kFmWide);
  r.SetPicture(26);
  EXPECT_EQ(r.bytes[5], (26 << 2) | 2);
  r.SetDuplex(kSplit);
  r.SetPower(kLow1);
  r.SetToneMode(kToneDcs);
  EXPECT_EQ(r.bytes[17], 0x33);
  EXPECT_EQ(r.Duplex(), kSplit);
  EXPECT_EQ(r.Power(), kLow1);
  EXPECT_EQ(r.ToneMode(), kToneDcs);
  r.SetReceive(1450125);
  EXPECT_EQ(r.bytes[2], 0x14);
  EXPECT_EQ(r.bytes[4], 0x12);
  EXPECT_EQ(r.Receive(), 1450120);
  EXPECT_EQ(r.bytes[20], 0xFF);
  EXPECT_EQ(r.bytes[21], 0xFF);
}

TEST(ChannelRecordFields, Names) {
  // Names fill eight bytes from byte 6, padded with blanks or cut, and reading keeps the padding.
  // The explicit length 5 is needed to carry the zero byte into SetName, which stops there.
  struct Case {
    std::string_view set;
    std::string stored, read;
  } cases[] = {{"W1AW", "W1AW    ", "W1AW    "},
               {"LONGNAME9", "LONGNAME", "LONGNAME"},
               {"", "        ", "        "},
               {std::string_view("AB\0CD", 5), "AB      ", "AB      "}};
  for (const auto& c : cases) {
    ChannelRecord r;
    r.SetName(c.set);
    EXPECT_EQ(std::string(r.bytes.begin() + 6, r.bytes.begin() + 14), c.stored);
    EXPECT_EQ(r.Name(), c.read);
  }
  // A stored zero byte ends the name as read.
  ChannelRecord r;
  r.SetName("ABCDEFGH");
  // Byte 9 is the fourth character of the name, so three remain.
  r.bytes[9] = 0;
  EXPECT_EQ(r.Name(), "ABC");
}

TEST(ChannelRecordWrites, ReplaceOnlyWhenDifferent) {
  auto f = test::EmptyFile();
  auto r = ReadChannelRecord(*f, 5);
  ASSERT_TRUE(r);
  // The result tells whether the image changed: an identical record gives false, and so does a
  // slot that does not exist.
  EXPECT_FALSE(WriteChannelRecord(*f, 5, *r));
  r->SetReceive(1460000);
  EXPECT_TRUE(WriteChannelRecord(*f, 5, *r));
  EXPECT_EQ(ReadChannelRecord(*f, 5)->Receive(), 1460000);
  EXPECT_FALSE(ReadChannelRecord(*f, 0));
  EXPECT_FALSE(WriteChannelRecord(*f, 241, *r));
  SetChannelName(*f, 5, "REPEATER");
  EXPECT_EQ(GetChannelName(*f, 5), "REPEATER");
  EXPECT_EQ(GetChannelName(*f, 0), "");
}

TEST(ChannelFlagBits, AccessorsTouchOnlyTheirBit) {
  auto f = test::EmptyFile();
  *GetChannelFlags(*f, 7) = 0xF0;
  SetChannelUsed(*f, 7, true);
  SetChannelSkipped(*f, 7, true);
  SetChannelMarked(*f, 7, true);
  // Used, skipped and marked set bits of their own, while the mask bit works the other way round:
  // bit 1 clear means masked. That is why 0xFD reads as masked and unmasking gives 0xFF. The upper
  // four bits belong to none of these and must stay.
  EXPECT_EQ(*GetChannelFlags(*f, 7), 0xFD);
  EXPECT_TRUE(IsChannelMasked(*f, 7));
  SetChannelMasked(*f, 7, false);
  EXPECT_FALSE(IsChannelMasked(*f, 7));
  EXPECT_EQ(*GetChannelFlags(*f, 7), 0xFF);
  SetChannelUsed(*f, 7, false);
  SetChannelSkipped(*f, 7, false);
  SetChannelMarked(*f, 7, false);
  SetChannelMasked(*f, 7, true);
  EXPECT_EQ(*GetChannelFlags(*f, 7), 0xF0);
  EXPECT_FALSE(IsChannelUsed(*f, 7));
  // No slot: reads clear, writes are ignored.
  SetChannelUsed(*f, 0, true);
  EXPECT_FALSE(IsChannelUsed(*f, 0));
  EXPECT_FALSE(IsChannelMasked(*f, 241));
}

TEST(MemoryChannelView, DecodesEveryDuplex) {
  auto f = test::EmptyFile();
  test::Program(*f, 1, {.receive = 1450125, .duplex = kMinus, .offsetField = 6000, .name = "RPT"});
  test::Program(*f, 2, {.receive = 1450000, .duplex = kPlus, .offsetField = 6000});
  test::Program(*f, 3, {.receive = 1450000, .duplex = kSplit, .offsetField = 4350125});
  test::Program(*f, 4, {.receive = 7020, .masked = true});
  // Offset is reported for plus and minus: 1450125 - 6000 = 1444125. In a split the same field
  // holds the transmit frequency, so offset is 0 and transmit is the field with its lost 500 Hz
  // restored. Simplex transmits on the receive frequency.
  struct Case {
    int n;
    std::int32_t receive, offset, transmit;
  } cases[] = {{1, 1450125, 6000, 1444125},
               {2, 1450000, 6000, 1456000},
               {3, 1450000, 0, 4350125},
               {4, 7020, 0, 7020}};
  for (const auto& c : cases) {
    auto m = DecodeChannel(*f, c.n);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->receive, c.receive) << c.n;
    EXPECT_EQ(m->offset, c.offset) << c.n;
    EXPECT_EQ(m->transmit, c.transmit) << c.n;
  }
  auto m1 = DecodeChannel(*f, 1);
  // Unlike ChannelRecord::Name, the decoded name comes without its padding blanks.
  EXPECT_EQ(m1->name, "RPT");
  EXPECT_TRUE(m1->used && m1->visible);
  EXPECT_FALSE(DecodeChannel(*f, 4)->visible);
  EXPECT_FALSE(DecodeChannel(*f, 0));
}

}  // namespace
}  // namespace zq4
