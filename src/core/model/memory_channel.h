// MemoryChannel: the decoded view of one slot, which the editor, import, merge, export and the
// report reason about.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/radio_data_file.h"

namespace zq4 {

struct MemoryChannel {
  int number = 0;  // ChannelNumber
  bool used = false, visible = false, skip = false, mark = false;
  std::int32_t receive = 0;   // DisplayFrequency of the stored receive frequency
  std::int32_t offset = 0;    // the stored offset for duplex 0..2; 0 for split
  std::int32_t transmit = 0;  // receive, receive -/+ offset, or the split transmit frequency
  int duplex = 0, power = 0, toneMode = 0, mode = 0;
  int toneIndex = 0, dcsIndex = 0;  // as stored (may lie outside the tables)
  int step = 0;
  int picture = 0;
  bool option1 = false, option2 = false, offStep = false;
  std::string name;     // up to 8 bytes, trailing spaces removed
  std::string comment;  // memory channels only

  bool operator==(const MemoryChannel&) const = default;
};

// The decoded slot n, or none when n addresses no slot.
std::optional<MemoryChannel> DecodeChannel(const RadioDataFile& file, int n);

}  // namespace zq4
