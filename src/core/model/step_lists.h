// The step choices offered for a frequency. The MW band has no choice (its step is fixed).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model/code_tables.h"

namespace zq4 {

struct StepChoice {
  std::string_view text;
  StepCode code;
};

// "5 kHz", "9 kHz" (only while NineKhzMode is on), "10 kHz", "12.5 kHz", "15 kHz", "20 kHz",
// "25 kHz", "50 kHz", "100 kHz".
std::vector<StepChoice> LongStepList(bool nineKhzMode);
// "10 kHz", "12.5 kHz", "20 kHz", "25 kHz", "50 kHz", "100 kHz".
std::vector<StepChoice> ShortStepList();

// The short list applies to f in the 6m, FM or Act2 band, or in [480000, 760000),
// [2500000, 3000000) or [5800000, 9990000); the long list to every other frequency.
bool UsesShortStepList(std::int32_t f, bool nineKhzMode);
// With no frequency known yet (an empty slot): the short list for the FM, 6m and Act2 slots of
// VFO A, VFO B and Home, the long list for every other slot.
bool SlotUsesShortStepList(int n);

std::vector<StepChoice> StepListForFrequency(std::int32_t f, bool nineKhzMode);
std::vector<StepChoice> StepListForSlot(int n, bool nineKhzMode);

}  // namespace zq4
