// The ten bands, the radio's coverage lists and the default frequency and step of each band.
// Frequencies in 100 Hz units; ranges are half-open [low, high) unless noted.
//
// NineKhzMode (ProgramState::nineKhzMode) is an explicit `bool nineKhzMode` argument of every
// function whose answer depends on it, with no default, so a caller cannot forget it and tests
// need no program-wide state. It changes two things: the cellular blocks belong to Act2, and the
// MW band's step is 9 kHz.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/model/code_tables.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

enum Band : int {
  kBandMW = 0,
  kBandSW = 1,
  kBandFM = 2,
  kBandTV = 3,
  kBand6m = 4,
  kBandVHam = 5,
  kBandUHam = 6,
  kBandAir = 7,
  kBandAct1 = 8,
  kBandAct2 = 9,
  kNoBand = 10,
};
inline constexpr int kBandCount = 10;

// Names as menus and titles show them; an empty text for kNoBand or anything else.
std::string_view BandName(int band);

// | band  | range                                                       |
// |-------|-------------------------------------------------------------|
// | MW    | 5000 <= f < 18000                                           |
// | SW    | 18000 <= f < 160000                                         |
// | FM    | 590000 <= f <= 1080000 (upper limit included)               |
// | TV    | 1740000 <= f < 2220000 or 4700000 <= f < 7290000            |
// | 6m    | 480000 <= f < 590000                                        |
// | V Ham | 1370000 <= f < 1740000                                      |
// | U Ham | 4200000 <= f < 4700000                                      |
// | Air   | 1080000 <= f < 1370000                                      |
// | Act1  | 2220000 <= f < 4200000                                      |
// | Act2  | 8000000 <= f <= 9990000 (included), outside the cellular    |
// |       | blocks unless NineKhzMode is on                             |
// Cellular blocks, open at both ends: (8239900, 8490000), (8679900, 8940000),
// (9179900, 9440000), (9629900, 9890000).
bool IsInCellularBlock(std::int32_t f);
// Whether f lies in the range of `band` (0..9); false for any other band number.
bool IsInBand(std::int32_t f, int band, bool nineKhzMode);
// The first band, in table order, whose range holds f; kNoBand when none does.
int BandOfFrequency(std::int32_t f, bool nineKhzMode);

// Band of a VFO or Home slot ((-n - 1) mod 10); kNoBand for any other ChannelNumber.
int SlotBand(int n);

// Default frequency of each band, given to a band slot whose frequency lies outside its band.
inline constexpr std::array<std::int32_t, kBandCount> kBandDefaultFrequencies = {
    5400, 18000, 880000, 1740000, 520000, 1450000, 4300000, 1080000, 3800000, 8000000};
// The default of slot n's band; 0 for a ChannelNumber that is no VFO or Home slot.
std::int32_t BandDefaultFrequency(int n);

// Step code a new channel on f gets: MW 10 kHz (9 kHz in NineKhzMode), SW 5, FM 25, TV 50, 6m 10,
// V Ham 5, U Ham 25, Air 25, Act1 12.5, Act2 10, no band 5 kHz.
StepCode DefaultStepForBand(std::int32_t f, bool nineKhzMode);

// Coverage: which frequencies the radio in the file accepts, chosen by image bytes 8 (version
// code), 7 (sub-code) and 13 (coverage code).
struct FrequencyRange {
  std::int32_t low;   // included
  std::int32_t high;  // excluded
};
inline constexpr int kNoCoverageList = 0;
// The coverage list (1..7) the file's version bytes select, or kNoCoverageList.
int SelectCoverageList(const RadioDataFile& file);
// The ranges of list 1..7; empty for any other number.
std::span<const FrequencyRange> CoverageRanges(int list);
// Whether some range of the file's coverage list holds f (never, without a list).
bool IsFrequencyCovered(const RadioDataFile& file, std::int32_t f);

}  // namespace zq4
