// One channel read from an import file, before it becomes a memory channel. Frequencies and
// offsets in 100 Hz units, tones in 0.1 Hz.
#pragma once

#include <cstdint>
#include <string>

namespace zq4 {

struct ImportRecord {
  std::uint32_t rx = 0;          // receive frequency; 0 when absent
  std::uint32_t txOrOffset = 0;  // transmit frequency (above 995000) or offset (up to 995000)
  std::uint8_t duplex = 0;       // 0 simplex, 1 minus, 2 plus, 3 split
  std::uint8_t toneMode = 0;     // 0 none, 1 tone encode, 2 tone squelch, 3 DCS
  bool skip = false;
  std::uint8_t power = 2;  // 0 low, 1 medium, 2 high
  std::uint16_t encTone = 0;
  std::uint16_t decTone = 0;
  std::string name;     // at most 9 characters
  std::string comment;  // at most 31 characters
  // What a known channel-list layout gives beyond the ten definitions; the defaults leave the
  // channel as every import builds it.
  std::uint16_t dcsCode = 0;   // DCS code as the DCS table holds it (23 for 023); 0: index 0
  std::int8_t powerCode = -1;  // the radio's power level (Low1 0 .. High 3); -1: from `power`
  std::int8_t mode = -1;       // FM-Narrow 0, AM 1, FM-Wide 2; -1: FM-Narrow
  std::int8_t step = -1;       // step code when the list names one the frequency can use

  bool operator==(const ImportRecord&) const = default;
};

}  // namespace zq4
