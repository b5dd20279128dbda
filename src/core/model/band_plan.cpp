/*
 * Answers two separate questions about a frequency: which band it belongs to, and whether the
 * radio described by the file accepts it. Band lookups all go through IsInBand, while coverage
 * goes from the version bytes to a list number, then to its ranges, then to a linear search.
 * Neither answer implies the other: 7500000 lies in list 4 but in no band. Nothing here changes
 * the file or keeps state.
 */
#include "core/model/band_plan.h"

#include "core/model/channel_slots.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

// Indexed by Band value, so the order has to follow the enum.
constexpr std::array<std::string_view, kBandCount> kBandNames = {
    "MW", "SW", "FM", "TV", "6m", "V Ham", "U Ham", "Air", "Act1", "Act2"};

// Leaving out the upper end lets neighbouring ranges share a limit without overlapping: 18000
// fails 5000..18000 and passes 18000..160000.
bool InRange(std::int32_t f, std::int32_t low, std::int32_t high) {
  return f >= low && f < high;
}

constexpr FrequencyRange kList1[] = {{500000, 540000}, {1440000, 1480000}, {4300000, 4500000}};
constexpr FrequencyRange kList2[] = {{5000, 18000},      {18000, 160000},    {480000, 590000},
                                     {590000, 1080000},  {1080000, 1370000}, {1370000, 1740000},
                                     {1740000, 2220000}, {2220000, 4200000}, {4200000, 4700000},
                                     {4700000, 7290000}, {8000000, 8240000}, {8490000, 8690000},
                                     {8940000, 9180000}, {9440000, 9630000}, {9890000, 9990000}};
constexpr FrequencyRange kList3[] = {{5040, 18000},      {18000, 160000},    {500000, 540000},
                                     {760000, 880000},   {880000, 1080000},  {1440000, 1460000},
                                     {1740000, 2220000}, {4300000, 4400000}, {4700000, 7700000}};
constexpr FrequencyRange kList4[] = {{5040, 18000},      {18000, 160000},    {480000, 760000},
                                     {760000, 880000},   {880000, 1080000},  {1080000, 1370000},
                                     {1370000, 1740000}, {1740000, 2220000}, {2220000, 4200000},
                                     {4200000, 4700000}, {4700000, 7700000}, {7700000, 9990000}};
constexpr FrequencyRange kList5[] = {{500000, 520000}, {1440000, 1460000}, {4300000, 4400000}};
constexpr FrequencyRange kList6[] = {{500000, 520000}, {1440000, 1460000}, {4320000, 4380000}};
constexpr FrequencyRange kList7[] = {{5040, 18000},      {18000, 160000},    {480000, 880000},
                                     {880000, 1080000},  {1080000, 1370000}, {1370000, 1740000},
                                     {1740000, 2220000}, {2220000, 4200000}, {4200000, 4700000},
                                     {4700000, 8000000}, {8000000, 9990000}};

}  // namespace

std::string_view BandName(int band) {
  if (band < 0 || band >= kBandCount)
    return {};
  return kBandNames[static_cast<std::size_t>(band)];
}

// With frequencies on whole 10 kHz, the open lower limit makes 8240000 the first one inside the
// first block, while 8239900 and 8490000 are outside.
bool IsInCellularBlock(std::int32_t f) {
  return (f > 8239900 && f < 8490000) || (f > 8679900 && f < 8940000) ||
         (f > 9179900 && f < 9440000) || (f > 9629900 && f < 9890000);
}

bool IsInBand(std::int32_t f, int band, bool nineKhzMode) {
  switch (band) {
    case kBandMW:
      return InRange(f, 5000, 18000);
    case kBandSW:
      return InRange(f, 18000, 160000);
    case kBandFM:
      // Because the upper limit counts, 1080000 satisfies both FM and Air. A caller asking about a
      // known band gets true for either.
      return f >= 590000 && f <= 1080000;
    case kBandTV:
      return InRange(f, 1740000, 2220000) || InRange(f, 4700000, 7290000);
    case kBand6m:
      return InRange(f, 480000, 590000);
    case kBandVHam:
      return InRange(f, 1370000, 1740000);
    case kBandUHam:
      return InRange(f, 4200000, 4700000);
    case kBandAir:
      return InRange(f, 1080000, 1370000);
    case kBandAct1:
      return InRange(f, 2220000, 4200000);
    case kBandAct2:
      // 8300000 is in Act2 only with nineKhzMode on; 8500000 is in it either way.
      return f >= 8000000 && f <= 9990000 && (nineKhzMode || !IsInCellularBlock(f));
    default:
      return false;
  }
}

// Table order settles the overlap at 1080000: FM is tried before Air and wins. Code that knows its
// slot's band should therefore ask IsInBand instead of comparing this result.
int BandOfFrequency(std::int32_t f, bool nineKhzMode) {
  for (int b = 0; b < kBandCount; ++b)
    if (IsInBand(f, b, nineKhzMode))
      return b;
  return kNoBand;
}

// The slot test comes first because the arithmetic suits negative slot numbers alone. Slot -1
// gives 0 (MW), -11 gives 0 again in the next group of slots, and -30 gives 29 % 10 = 9 (Act2).
int SlotBand(int n) {
  return IsBandSlot(n) ? (-n - 1) % kBandSlotsPerKind : kNoBand;
}

// Each table entry passes IsInBand for its own band in both modes, so a slot reset to it needs no
// second range check. Keep that true when changing a default.
std::int32_t BandDefaultFrequency(int n) {
  const int b = SlotBand(n);
  return b == kNoBand ? 0 : kBandDefaultFrequencies[static_cast<std::size_t>(b)];
}

StepCode DefaultStepForBand(std::int32_t f, bool nineKhzMode) {
  switch (BandOfFrequency(f, nineKhzMode)) {
    case kBandMW:
      return nineKhzMode ? kStep9kHz : kStep10kHz;
    case kBandSW:
      return kStep5kHz;
    case kBandFM:
      return kStep25kHz;
    case kBandTV:
      return kStep50kHz;
    case kBand6m:
      return kStep10kHz;
    case kBandVHam:
      return kStep5kHz;
    case kBandUHam:
      return kStep25kHz;
    case kBandAir:
      return kStep25kHz;
    case kBandAct1:
      return kStep12_5kHz;
    case kBandAct2:
      return kStep10kHz;
    default:
      return kStep5kHz;
  }
}

// The order of the tests matters: version 2 with sub-code 0 or 1 is settled before the general
// version 2 block. With coverage 1, sub-code 1 therefore gives list 2, whereas sub-code 3 gives
// list 7. With coverage 0, sub-code 3 falls through to list 5.
int SelectCoverageList(const RadioDataFile& file) {
  const int version = file.Img(img::kVersionCode);
  const int sub = file.Img(img::kVersionSubCode);
  const int coverage = file.Img(img::kCoverageCode);
  if (version == 0 || (version == 2 && sub == 1))
    return coverage == 1 ? 2 : 1;
  if (version == 1 || (version == 2 && sub == 0))
    return coverage != 0 ? 4 : 3;
  if (version == 2) {
    if (coverage == 1)
      return 7;
    if (sub == 2 || sub == 3 || sub == 5)
      return 5;
    if (sub == 4)
      return 6;
  }
  // Reached by versions above 2, and by version 2 with a sub-code above 5 unless coverage is 1.
  // Such a file covers no frequency, so imports into it are refused.
  return kNoCoverageList;
}

// The spans refer to constant arrays that live as long as the program, so callers may keep them.
std::span<const FrequencyRange> CoverageRanges(int list) {
  switch (list) {
    case 1:
      return kList1;
    case 2:
      return kList2;
    case 3:
      return kList3;
    case 4:
      return kList4;
    case 5:
      return kList5;
    case 6:
      return kList6;
    case 7:
      return kList7;
    default:
      return {};
  }
}

// The list is chosen afresh on each call, so a change to the version bytes takes effect at once.
bool IsFrequencyCovered(const RadioDataFile& file, std::int32_t f) {
  for (const FrequencyRange& r : CoverageRanges(SelectCoverageList(file)))
    if (InRange(f, r.low, r.high))
      return true;
  return false;
}

}  // namespace zq4
