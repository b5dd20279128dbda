/*
 * Checks the rules that tie a frequency to a band, a tuning step and a radio's coverage, and then
 * the normalisation that applies band and step rules to a whole data file. Frequencies are
 * integers in units of 100 Hz, so 5400 is 540 kHz. Band slots have the numbers -1 to -30 and
 * memory channels 1 to 240. Many rules take a nine kHz flag, which changes the MW step and also
 * whether parts of the 800 MHz range belong to a band. The normalisation tests build a file that
 * already obeys the rules, disturb one slot, normalise, and compare the whole file so that side
 * effects show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/model/band_normalize.h"
#include "core/model/band_plan.h"
#include "core/model/step_lists.h"

namespace zq4 {
namespace {

TEST(Bands, BandOfFrequencyAtTheEdges) {
  // Lower limits belong to the band and upper limits mostly do not: 17999 is MW and 18000 is SW.
  // The exceptions are 1080000, which is still FM, and 9990000, which is still Act2. With the flag
  // off, Act2 has gaps, for example from 8240000 up to but not including 8490000; with it on,
  // those frequencies are in the band.
  struct Case {
    std::int32_t f;
    int off, on;  // band with NineKhzMode off / on
  } cases[] = {
      {4999, kNoBand, kNoBand},        {5000, kBandMW, kBandMW},
      {17999, kBandMW, kBandMW},       {18000, kBandSW, kBandSW},
      {159999, kBandSW, kBandSW},      {160000, kNoBand, kNoBand},
      {479999, kNoBand, kNoBand},      {480000, kBand6m, kBand6m},
      {589999, kBand6m, kBand6m},      {590000, kBandFM, kBandFM},
      {1079999, kBandFM, kBandFM},     {1080000, kBandFM, kBandFM},
      {1080001, kBandAir, kBandAir},   {1369999, kBandAir, kBandAir},
      {1370000, kBandVHam, kBandVHam}, {1740000, kBandTV, kBandTV},
      {2219999, kBandTV, kBandTV},     {2220000, kBandAct1, kBandAct1},
      {4199999, kBandAct1, kBandAct1}, {4200000, kBandUHam, kBandUHam},
      {4700000, kBandTV, kBandTV},     {7289999, kBandTV, kBandTV},
      {7290000, kNoBand, kNoBand},     {7999999, kNoBand, kNoBand},
      {8000000, kBandAct2, kBandAct2}, {8239900, kBandAct2, kBandAct2},
      {8240000, kNoBand, kBandAct2},   {8489999, kNoBand, kBandAct2},
      {8490000, kBandAct2, kBandAct2}, {8680000, kNoBand, kBandAct2},
      {9200000, kNoBand, kBandAct2},   {9700000, kNoBand, kBandAct2},
      {9890000, kBandAct2, kBandAct2}, {9990000, kBandAct2, kBandAct2},
      {9990001, kNoBand, kNoBand},     {-5, kNoBand, kNoBand},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BandOfFrequency(c.f, false), c.off) << c.f;
    EXPECT_EQ(BandOfFrequency(c.f, true), c.on) << c.f;
  }
  // IsInBand answers by the named band's own range, even where an earlier band wins.
  EXPECT_TRUE(IsInBand(1080000, kBandFM, false));
  // FM and Air both contain 1080000. BandOfFrequency has to pick one and gives FM, so the two
  // functions can disagree at this edge.
  EXPECT_TRUE(IsInBand(1080000, kBandAir, false));
  EXPECT_FALSE(IsInBand(1079999, kBandAir, false));
  // Values that name no band give false, even for a frequency that lies in a real band.
  EXPECT_FALSE(IsInBand(1450000, kNoBand, false));
  EXPECT_FALSE(IsInBand(1450000, -1, false));
}

TEST(Bands, NamesSlotsDefaults) {
  EXPECT_EQ(BandName(kBandVHam), "V Ham");
  EXPECT_EQ(BandName(kBandAct2), "Act2");
  EXPECT_EQ(BandName(kNoBand), "");
  // The bands repeat every ten slots: -1 and -11 are MW, -6 is V Ham, -17 is U Ham and -30 is
  // Act2. Zero, memory channels and numbers below -30 have no band, and their default frequency is
  // 0.
  struct Case {
    int n, band;
    std::int32_t def;
  } cases[] = {{-1, kBandMW, 5400},       {-6, kBandVHam, 1450000},  {-11, kBandMW, 5400},
               {-17, kBandUHam, 4300000}, {-30, kBandAct2, 8000000}, {-22, kBandSW, 18000},
               {1, kNoBand, 0},           {0, kNoBand, 0},           {-31, kNoBand, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(SlotBand(c.n), c.band) << c.n;
    EXPECT_EQ(BandDefaultFrequency(c.n), c.def) << c.n;
  }
}

TEST(Bands, DefaultStepPerBand) {
  // The flag matters in two rows. MW changes from 10 to 9 kHz, and 8300000 changes from 5 to 10
  // kHz because it is in Act2 only with the flag on. A frequency in no band, such as 300000, gets
  // 5 kHz.
  struct Case {
    std::int32_t f;
    StepCode off, on;
  } cases[] = {{5400, kStep10kHz, kStep9kHz},         {70000, kStep5kHz, kStep5kHz},
               {880000, kStep25kHz, kStep25kHz},      {1800000, kStep50kHz, kStep50kHz},
               {520000, kStep10kHz, kStep10kHz},      {1450000, kStep5kHz, kStep5kHz},
               {4350000, kStep25kHz, kStep25kHz},     {1200000, kStep25kHz, kStep25kHz},
               {3800000, kStep12_5kHz, kStep12_5kHz}, {8600000, kStep10kHz, kStep10kHz},
               {8300000, kStep5kHz, kStep10kHz},      {300000, kStep5kHz, kStep5kHz}};
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultStepForBand(c.f, false), c.off) << c.f;
    EXPECT_EQ(DefaultStepForBand(c.f, true), c.on) << c.f;
  }
}

TEST(Coverage, SelectionFromVersionBytes) {
  // Byte 8 is looked at first, then byte 7 where byte 8 is 2, and byte 13 picks between paired
  // lists. Byte 13 is not read the same way everywhere: 2/0/2 gives list 4, so a value other than
  // 1 counts there, but 2/5/3 gives list 5, while 2/9/1 gives list 7. List 0 is the answer for
  // combinations that have no coverage.
  struct Case {
    int b8, b7, b13, list;
  } cases[] = {{0, 0, 0, 1}, {0, 9, 1, 2}, {2, 1, 0, 1}, {2, 1, 1, 2}, {1, 0, 0, 3},  {1, 5, 7, 4},
               {2, 0, 0, 3}, {2, 0, 2, 4}, {2, 2, 1, 7}, {2, 9, 1, 7}, {2, 2, 0, 5},  {2, 3, 0, 5},
               {2, 5, 3, 5}, {2, 4, 0, 6}, {2, 6, 0, 0}, {3, 0, 1, 0}, {255, 1, 1, 0}};
  for (const auto& c : cases) {
    auto f = test::EmptyFile();
    f->Img(8) = static_cast<std::uint8_t>(c.b8);
    f->Img(7) = static_cast<std::uint8_t>(c.b7);
    f->Img(13) = static_cast<std::uint8_t>(c.b13);
    EXPECT_EQ(SelectCoverageList(*f), c.list) << c.b8 << "/" << c.b7 << "/" << c.b13;
  }
}

TEST(Coverage, AcceptedFrequencies) {
  // Ranges include their start and exclude their end: 1479999 is covered and 1480000 is not.
  // Coverage is separate from the band plan: 9990000 is in Act2 but not covered by list 2, and
  // list 3 begins at 5040 although MW begins at 5000. With list 0, as for 2/6/0, even 5400 is
  // refused.
  struct Case {
    int b8, b7, b13;
    std::int32_t f;
    bool covered;
  } cases[] = {
      {0, 0, 0, 1460000, true},  {0, 0, 0, 1480000, false}, {0, 0, 0, 1479999, true},
      {0, 0, 0, 1439999, false}, {0, 0, 0, 4300000, true},  {0, 0, 0, 4500000, false},
      {2, 2, 0, 1460000, false}, {2, 2, 0, 1450000, true},  {2, 4, 0, 4310000, false},
      {2, 4, 0, 4320000, true},  {2, 6, 0, 1450000, false}, {2, 6, 0, 5400, false},
      {0, 0, 1, 5000, true},     {0, 0, 1, 8240000, false}, {0, 0, 1, 8490000, true},
      {0, 0, 1, 9990000, false}, {1, 0, 0, 5039, false},    {1, 0, 0, 5040, true},
      {1, 0, 1, 7800000, true},  {2, 2, 1, 7900000, true},  {2, 2, 1, 9989999, true},
  };
  for (const auto& c : cases) {
    auto f = test::EmptyFile();
    f->Img(8) = static_cast<std::uint8_t>(c.b8);
    f->Img(7) = static_cast<std::uint8_t>(c.b7);
    f->Img(13) = static_cast<std::uint8_t>(c.b13);
    EXPECT_EQ(IsFrequencyCovered(*f, c.f), c.covered)
        << c.b8 << "/" << c.b7 << "/" << c.b13 << " " << c.f;
  }
}

std::vector<std::string> Texts(const std::vector<StepChoice>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.emplace_back(s.text);
  return out;
}

TEST(StepChoices, ListsAndCodes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Texts(LongStepList(false)),
            (V{"5 kHz", "10 kHz", "12.5 kHz", "15 kHz", "20 kHz", "25 kHz", "50 kHz", "100 kHz"}));
  // The 9 kHz entry goes in second place and moves the later ones down by one, so a position in
  // the list means different steps in the two modes. Callers need the code carried by the entry,
  // not its index.
  const auto nine = LongStepList(true);
  EXPECT_EQ(Texts(nine), (V{"5 kHz", "9 kHz", "10 kHz", "12.5 kHz", "15 kHz", "20 kHz", "25 kHz",
                            "50 kHz", "100 kHz"}));
  EXPECT_EQ(nine[1].code, kStep9kHz);
  EXPECT_EQ(nine[2].code, kStep10kHz);
  const auto shortList = ShortStepList();
  EXPECT_EQ(Texts(shortList), (V{"10 kHz", "12.5 kHz", "20 kHz", "25 kHz", "50 kHz", "100 kHz"}));
  EXPECT_EQ(shortList[2].code, kStep20kHz);
}

TEST(StepChoices, WhichListApplies) {
  // The flag does not change the choice in these rows: 8300000 uses the short list even with the
  // flag off, when it is in no band. The choice therefore cannot be derived from BandOfFrequency
  // alone. Limits are sharp, as 479999 and 2499999 still use the long list.
  struct Case {
    std::int32_t f;
    bool shortOff, shortOn;
  } cases[] = {{1460000, false, false}, {880000, true, true},    {2600000, true, true},
               {6000000, true, true},   {520000, true, true},    {700000, true, true},
               {760000, true, true},    {479999, false, false},  {2499999, false, false},
               {3000000, false, false}, {5799999, false, false}, {9990000, true, true},
               {8300000, true, true},   {4350000, false, false}, {5400, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(UsesShortStepList(c.f, false), c.shortOff) << c.f;
    EXPECT_EQ(UsesShortStepList(c.f, true), c.shortOn) << c.f;
  }
  EXPECT_EQ(StepListForFrequency(1460000, false).size(), 8u);
  // The short list keeps its six entries with the flag on, because 9 kHz is added to the long list
  // only.
  EXPECT_EQ(StepListForFrequency(880000, true).size(), 6u);
  // Band slots follow the same ten-slot cycle, so -3 and -13 agree. Memory channel numbers give
  // the long list here, since a number alone does not tell their frequency.
  struct SlotCase {
    int n;
    bool isShort;
  } slots[] = {{-3, true},  {-5, true},  {-10, true},  {-13, true}, {-25, true}, {-30, true},
               {-1, false}, {-6, false}, {-17, false}, {1, false},  {240, false}};
  for (const auto& s : slots) EXPECT_EQ(SlotUsesShortStepList(s.n), s.isShort) << s.n;
  EXPECT_EQ(StepListForSlot(-6, true).size(), 9u);
}

// Slot helpers for the normalisation fixtures.
void PutSlot(RadioDataFile& f, int n, std::int32_t rx, int step, int duplex, std::int32_t field) {
  // The record is read, changed in four fields and written back, so its remaining bits survive.
  // The result is used without a check, so n must be a slot that exists.
  auto r = ReadChannelRecord(f, n);
  r->SetReceive(rx);
  r->SetStep(step);
  r->SetDuplex(duplex);
  // The field has two meanings: a shift for plus and minus, where 6000 is 600 kHz, and a transmit
  // frequency for split, where 1460000 is 146 MHz.
  r->SetOffsetField(field);
  WriteChannelRecord(f, n, *r);
}

// Every band slot starts on its band's default with step 10 kHz in MW, simplex.
std::unique_ptr<RadioDataFile> NormalFile(std::uint8_t version) {
  auto f = test::EmptyFile(version);
  // MW slots need the 10 kHz step here, or normalising with the flag off would rewrite them and
  // break the whole-file comparisons.
  for (int n = -1; n >= -30; --n)
    PutSlot(*f, n, BandDefaultFrequency(n), SlotBand(n) == kBandMW ? kStep10kHz : kStep5kHz,
            kSimplex, 0);
  return f;
}

TEST(Normalize, BandSlots) {
  // A receive frequency outside the slot's band becomes the band default, so 4300000 in slot -6
  // turns into 1450000. An MW slot with another step gets 10 kHz, which is 100 units, and is
  // rounded down: 12340 - 40 = 12300. That rewrite also drops its shift. With the step already 10
  // kHz, 12340 stays although it is off the grid. A split is kept only if its transmit frequency
  // is in the slot's band; otherwise the slot becomes simplex with field 0.
  struct Case {
    const char* what;
    int n;
    std::int32_t rx;
    int step, duplex;
    std::int32_t field;
    std::int32_t rxAfter;
    int stepAfter, duplexAfter;
    std::int32_t fieldAfter;
  } cases[] = {
      {"V Ham slot on 430 MHz", -6, 4300000, kStep5kHz, kSimplex, 0, 1450000, kStep5kHz, kSimplex,
       0},
      {"MW Home on 1234 kHz step 5", -21, 12340, kStep5kHz, kSimplex, 0, 12300, kStep10kHz,
       kSimplex, 0},
      {"MW with shift loses it", -1, 12340, kStep9kHz, kPlus, 6000, 12300, kStep10kHz, kSimplex, 0},
      {"MW already 10 kHz keeps all", -11, 12340, kStep10kHz, kSimplex, 0, 12340, kStep10kHz,
       kSimplex, 0},
      {"minus keeps its shift", -6, 1450000, kStep5kHz, kMinus, 6000, 1450000, kStep5kHz, kMinus,
       6000},
      {"plus keeps its shift", -17, 4350000, kStep25kHz, kPlus, 50000, 4350000, kStep25kHz, kPlus,
       50000},
      {"split inside its band", -6, 1450000, kStep5kHz, kSplit, 1460000, 1450000, kStep5kHz, kSplit,
       1460000},
      {"split outside its band", -16, 1450000, kStep5kHz, kSplit, 4350000, 1450000, kStep5kHz,
       kSimplex, 0},
      {"split out of band, receive too", -26, 4350000, kStep5kHz, kSplit, 4400000, 1450000,
       kStep5kHz, kSimplex, 0},
      {"Act2 cellular receive", -10, 8300000, kStep10kHz, kSimplex, 0, 8000000, kStep10kHz,
       kSimplex, 0},
  };
  for (const auto& c : cases) {
    auto f = NormalFile(2);
    PutSlot(*f, c.n, c.rx, c.step, c.duplex, c.field);
    NormalizeBandChannels(*f, false);
    const auto r = ReadChannelRecord(*f, c.n);
    EXPECT_EQ(r->Receive(), c.rxAfter) << c.what;
    EXPECT_EQ(r->Step(), c.stepAfter) << c.what;
    EXPECT_EQ(r->Duplex(), c.duplexAfter) << c.what;
    EXPECT_EQ(r->OffsetField(), c.fieldAfter) << c.what;
    // Nothing else moves.
    auto expected = NormalFile(2);
    // The slot under test is then copied whole from the result, because its four fields were
    // checked above. The comparison that follows is therefore about the other slots and the rest
    // of the file.
    PutSlot(*expected, c.n, c.rxAfter, c.stepAfter, c.duplexAfter, c.fieldAfter);
    *GetChannelRecord(*expected, c.n) = *GetChannelRecord(*f, c.n);  // byte 0: grid, off-step
    EXPECT_TRUE(*f == *expected) << c.what;
  }
}

// The counterpart of the Act2 row above: with the flag on, 8300000 is inside the band, so there is
// no reason to replace it with 8000000.
TEST(Normalize, CellularReceiveIsKeptInNineKhzMode) {
  auto f = NormalFile(2);
  PutSlot(*f, -10, 8300000, kStep10kHz, kSimplex, 0);
  NormalizeBandChannels(*f, true);
  EXPECT_EQ(ReadChannelRecord(*f, -10)->Receive(), 8300000);
}

TEST(Normalize, RewrittenReceiveGetsItsGridAndOffStep) {
  auto f = NormalFile(1);
  // Both frequencies lie outside V Ham and are 125 units past a round value, with grid classes and
  // off-step set to match. Once the receive frequency becomes 1450000 and the split is dropped,
  // those marks would describe frequencies that are gone, so they must be cleared as well.
  PutSlot(*f, -6, 4300125, kStep5kHz, kSplit, 4350125);
  auto r = ReadChannelRecord(*f, -6);
  r->SetRxGridClass(1);
  r->SetTxGridClass(1);
  r->SetOffStep(true);
  WriteChannelRecord(*f, -6, *r);
  NormalizeBandChannels(*f, false);
  r = ReadChannelRecord(*f, -6);
  EXPECT_EQ(r->Receive(), 1450000);
  EXPECT_EQ(r->RxGridClass(), 0);
  EXPECT_EQ(r->TxGridClass(), 0);
  EXPECT_FALSE(r->OffStep());
}

// Memories may hold any band, so 4300000 in channel 2 stays, but the MW step rule applies to them:
// 12340 becomes 12300 and loses its minus shift, and 9990 becomes 9900. Channel 3 is written with
// PutSlot and not Program, which leaves it unused.
TEST(Normalize, MemoryChannelsOnlyMwStepAndOnlyWhenUsed) {
  auto f = NormalFile(2);
  test::Program(*f, 1, {.receive = 12340, .duplex = kMinus, .offsetField = 100, .step = 0});
  test::Program(*f, 2, {.receive = 4300000, .step = 0});  // no band rule for memories
  test::Program(*f, 240, {.receive = 9990, .step = kStep9kHz});
  PutSlot(*f, 3, 12340, kStep5kHz, kSimplex, 0);  // unused: left alone
  NormalizeBandChannels(*f, false);
  EXPECT_EQ(ReadChannelRecord(*f, 1)->Receive(), 12300);
  EXPECT_EQ(ReadChannelRecord(*f, 1)->Step(), kStep10kHz);
  EXPECT_EQ(ReadChannelRecord(*f, 1)->Duplex(), kSimplex);
  EXPECT_EQ(ReadChannelRecord(*f, 2)->Receive(), 4300000);
  EXPECT_EQ(ReadChannelRecord(*f, 240)->Receive(), 9900);
  EXPECT_EQ(ReadChannelRecord(*f, 3)->Receive(), 12340);
  EXPECT_EQ(ReadChannelRecord(*f, 3)->Step(), kStep5kHz);
}

TEST(Normalize, NineKhzModeKeepsMwChannelsOnTheNineKhzGrid) {
  // The grid is multiples of 90 units. 5850 is 65 x 90, so with the 9 kHz step the channel and its
  // shift stay. 10000 rounds down to 111 x 90 = 9990, and 5900 to 5850. 5020 would round down to
  // 4950, below the band's start at 5000, so it goes up to 56 x 90 = 5040. A rewritten channel
  // becomes simplex.
  struct Case {
    const char* what;
    int n;
    std::int32_t rx;
    int step, duplex;
    std::int32_t field;
    std::int32_t rxAfter;
    int stepAfter, duplexAfter;
    std::int32_t fieldAfter;
  } cases[] = {
      {"585 kHz, 9 kHz step, with a shift", 1, 5850, kStep9kHz, kPlus, 100, 5850, kStep9kHz, kPlus,
       100},
      {"675 kHz", 2, 6750, kStep9kHz, kSimplex, 0, 6750, kStep9kHz, kSimplex, 0},
      {"1665 kHz", 240, 16650, kStep9kHz, kMinus, 90, 16650, kStep9kHz, kMinus, 90},
      {"VFO A on 1602 kHz", -1, 16020, kStep9kHz, kMinus, 90, 16020, kStep9kHz, kMinus, 90},
      {"10 kHz step goes to the 9 kHz grid", 3, 10000, kStep10kHz, kPlus, 100, 9990, kStep9kHz,
       kSimplex, 0},
      {"9 kHz step off the grid", 4, 5900, kStep9kHz, kSimplex, 0, 5850, kStep9kHz, kSimplex, 0},
      {"below the first grid frequency of the band", 5, 5020, kStep5kHz, kSimplex, 0, 5040,
       kStep9kHz, kSimplex, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = NormalFile(2);
    // NormalFile leaves these slots on the 10 kHz step, which the nine kHz mode would rewrite.
    // Their default of 5400 is 60 x 90, so with the 9 kHz step they are already in order.
    for (int n = -1; n >= -30; --n) {  // a 9 kHz radio's MW slots
      if (SlotBand(n) == kBandMW)
        PutSlot(*f, n, BandDefaultFrequency(n), kStep9kHz, kSimplex, 0);
    }
    // A memory channel must be programmed first, since unused ones are skipped. PutSlot then sets
    // the duplex and shift of the row.
    if (c.n > 0)
      test::Program(*f, c.n, {.receive = c.rx, .step = c.step});
    PutSlot(*f, c.n, c.rx, c.step, c.duplex, c.field);
    // The copy is taken before normalising, so it holds the disturbed slot and serves directly as
    // the expected file for rows that must not change.
    auto expected = std::make_unique<RadioDataFile>(*f);
    NormalizeBandChannels(*f, true);
    const auto r = ReadChannelRecord(*f, c.n);
    EXPECT_EQ(r->Receive(), c.rxAfter);
    EXPECT_EQ(r->Step(), c.stepAfter);
    EXPECT_EQ(r->Duplex(), c.duplexAfter);
    EXPECT_EQ(r->OffsetField(), c.fieldAfter);
    if (c.rxAfter == c.rx && c.stepAfter == c.step) {
      EXPECT_TRUE(*f == *expected);  // not a byte changed
    } else {
      PutSlot(*expected, c.n, c.rxAfter, c.stepAfter, c.duplexAfter, c.fieldAfter);
      *GetChannelRecord(*expected, c.n) = *GetChannelRecord(*f, c.n);  // byte 0: grid, off-step
      EXPECT_TRUE(*f == *expected);                                    // nothing else moves
    }
    // Without NineKhzMode the same slot goes to the 10 kHz step, as every MW slot not on it.
    auto off = std::make_unique<RadioDataFile>(*expected);
    // The row's starting values go back in because the first run may have changed them. The other
    // MW slots are still on 9 kHz and get rewritten too, so only this slot is checked.
    PutSlot(*off, c.n, c.rx, c.step, c.duplex, c.field);
    NormalizeBandChannels(*off, false);
    EXPECT_EQ(ReadChannelRecord(*off, c.n)->Step(), kStep10kHz);
    // 10 kHz is 100 units, so a remainder of 0 means the frequency is on the grid: 5850 ends at
    // 5800.
    EXPECT_EQ(ReadChannelRecord(*off, c.n)->Receive() % 100, 0);
  }
}

TEST(Normalize, VersionZeroFilesAreLeftAlone) {
  auto f = NormalFile(0);
  // Receive and transmit both lie outside the slot's band, which would be rewritten in a file of
  // another version.
  PutSlot(*f, -6, 4300000, kStep5kHz, kSplit, 4350000);
  const RadioDataFile before = *f;
  NormalizeBandChannels(*f, false);
  EXPECT_TRUE(*f == before);
}

TEST(Normalize, SafeOnAnyChannelCount) {
  // The count comes from the file and may exceed the 240 channels that exist, so the loop over
  // memories must be limited by both. Zero must process no memory at all.
  for (std::uint16_t count : {0, 1, 239, 241, 0xFFFF}) {
    auto f = NormalFile(2);
    // All 240 channels are given a value that needs rounding, so whichever one is last within the
    // count can show that it was reached.
    for (int n = 1; n <= 240; ++n) test::Program(*f, n, {.receive = 12340, .step = 0});
    f->SetU16(hdr::kChannelCount, count);
    NormalizeBandChannels(*f, false);
    // For 241 and 0xFFFF this is 240, for 239 it is 239, and for 0 there is no channel to look at.
    const int last = std::min<int>(count, 240);
    if (last >= 1) {
      EXPECT_EQ(ReadChannelRecord(*f, last)->Receive(), 12300) << count;
    }
    EXPECT_EQ(ReadChannelRecord(*f, -21)->Receive(), 5400) << count;  // Home untouched
  }
}

}  // namespace
}  // namespace zq4
