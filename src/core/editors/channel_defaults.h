// The values the channel editor gives an empty memory channel: power, shift, step, CTCSS tone,
// DCS code and picture of the last save that changed something, for the rest of the run.
#pragma once

#include <cstdint>

#include "core/model/channel_record.h"
#include "core/model/code_tables.h"

namespace zq4 {

struct ChannelDefaults {
  int power = kHigh;
  std::int32_t shift = 6000;  // 600 kHz
  int step = kStep5kHz;
  int ctcssIndex = kDefaultToneIndex;  // 100.0 Hz
  int dcsIndex = 0;                    // 023
  int picture = 0;

  bool operator==(const ChannelDefaults&) const = default;
};

}  // namespace zq4
