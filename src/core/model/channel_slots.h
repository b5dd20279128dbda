// Slot addressing. A slot is named by its ChannelNumber: 1..240 memory channels, -1..-10 VFO A,
// -11..-20 VFO B, -21..-30 Home (band b = (-n - 1) mod 10 for the band slots).
//
// | ChannelNumber | slot                  | record offset (image) | flags offset (image) |
// |---------------|-----------------------|-----------------------|----------------------|
// | 1..240        | memory channel n      | 618 + 22 (n - 1)      | 297 + n              |
// | -1..-10       | VFO A, b = -n - 1     | 6118 + 22 b           | 548 + b              |
// | -11..-20      | VFO B, b = -n - 11    | 6338 + 22 b           | 558 + b              |
// | -21..-30      | Home, b = -n - 21     | 5898 + 22 b           | 538 + b              |
//
// Everything takes the RadioDataFile, not the bare image, so the same calls work on the document
// and the WorkingCopy and reach the per-channel tables outside the image.
#pragma once

#include <cstdint>

#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr int kFirstVfoA = -1;
inline constexpr int kFirstVfoB = -11;
inline constexpr int kFirstHome = -21;
inline constexpr int kLastBandSlot = -30;
inline constexpr int kBandSlotsPerKind = 10;

// Number of memory channels of the record: the header's ChannelCount, never more than the 240
// records the image has room for (a loaded file is outside input). Every loop over memory channels
// runs from 1 to this value.
int ChannelCount(const RadioDataFile& file);

// True for 1..ChannelCount(file).
bool IsMemoryChannel(const RadioDataFile& file, int n);
// True for -1..-30 (VFO A, VFO B, Home).
bool IsBandSlot(int n);

// The 22 bytes of slot n's record, or nullptr when n addresses no slot (above the channel count,
// 0, or below -30). Editors read through ReadChannelRecord and write through WriteChannelRecord
// (channel_record.h); these pointers are for code that copies whole records.
std::uint8_t* GetChannelRecord(RadioDataFile& file, int n);
const std::uint8_t* GetChannelRecord(const RadioDataFile& file, int n);

// Slot n's ChannelFlags byte, or nullptr with the same bounds.
std::uint8_t* GetChannelFlags(RadioDataFile& file, int n);
const std::uint8_t* GetChannelFlags(const RadioDataFile& file, int n);

// n - 1 for a memory channel; 0 for anything else. Indexes every 240-entry table (groups, the
// summary, name and comment tables).
int ChannelIndex(const RadioDataFile& file, int n);

}  // namespace zq4
