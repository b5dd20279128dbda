// The code tables of the channel record: CTCSS tones, DCS codes and step codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zq4 {

// CTCSS tones in 0.1 Hz, indexed by the record's tone byte (0..38).
inline constexpr std::array<std::uint16_t, 39> kCtcssTones = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
inline constexpr int kDefaultToneIndex = 12;  // 100.0 Hz
inline constexpr std::uint8_t kToneNotInTable = 255;

// DCS codes, indexed by the record's DCS byte (0..103); shown as three digits ("%03d").
inline constexpr std::array<std::uint16_t, 104> kDcsCodes = {
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

// Index of the exact tone (0.1 Hz) in kCtcssTones, or -1 (the record then stores 255).
int FindToneIndex(int tone);

// Step codes (record byte 1).
enum StepCode : std::uint8_t {
  kStep5kHz = 0,
  kStep10kHz = 1,
  kStep12_5kHz = 2,
  kStep15kHz = 3,
  kStep20kHz = 4,
  kStep25kHz = 5,
  kStep50kHz = 6,
  kStep100kHz = 7,
  kStep9kHz = 8,  // MW only, while NineKhzMode is on
};

struct StepInfo {
  StepCode code;
  std::string_view text;  // as offered in the step lists
  int size;               // the step in 100 Hz units
};

// Indexed by StepCode.
inline constexpr std::array<StepInfo, 9> kSteps = {{
    {kStep5kHz, "5 kHz", 50},
    {kStep10kHz, "10 kHz", 100},
    {kStep12_5kHz, "12.5 kHz", 125},
    {kStep15kHz, "15 kHz", 150},
    {kStep20kHz, "20 kHz", 200},
    {kStep25kHz, "25 kHz", 250},
    {kStep50kHz, "50 kHz", 500},
    {kStep100kHz, "100 kHz", 1000},
    {kStep9kHz, "9 kHz", 90},
}};

// Text of a step code, or an empty text for a code outside the table.
std::string_view StepText(int code);

}  // namespace zq4
