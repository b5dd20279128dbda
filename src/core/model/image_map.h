// Where everything lives in the 8122-byte radio image. Offsets are image offsets (add
// body::kImage for a record offset). Inside the channel regions numbers are packed BCD or small
// codes, never multi-byte binary integers.
//
// | Offset      | Length | Content                                                        |
// |-------------|--------|----------------------------------------------------------------|
// | 0           | 10     | clone header; byte 0 is 10                                     |
// | 7           | 1      | radio version sub-code (selects the coverage list)             |
// | 8           | 1      | radio version code 0, 1 or 2                                   |
// | 10..13      | 4      | identification bytes taken from the template on send; 13 =     |
// |             |        | coverage code                                                  |
// | 42          | 5      | memory group status bytes (255 empty, 0 with members)          |
// | 50          | 240    | five member tables of 24 two-byte entries                      |
// | 298         | 240    | channel flags of memory channels 1..240                        |
// | 538         | 10     | channel flags of the Home slots                                |
// | 548         | 10     | channel flags of the VFO A slots                               |
// | 558         | 10     | channel flags of the VFO B slots                               |
// | 618         | 5280   | channel records of memory channels 1..240, 22 bytes each       |
// | 5898        | 220    | channel records of the Home slots                              |
// | 6118        | 220    | channel records of the VFO A slots                             |
// | 6338        | 220    | channel records of the VFO B slots                             |
// | 6558        | 496    | 62 text entries, carried with the defaults only                |
// | 7054        | 80     | WX channel names, 10 x 8                                       |
// | 7134..7191  | 58     | set-mode settings, PROX fields, icon selection                 |
// | 7192        | 144    | autodial memories, 9 x 16                                      |
// | 7336..7351  | 16     | settings carried with the defaults                             |
// | 7391..7435  | 45     | active-channel registers                                       |
// | 7436..7446  | 11     | settings bytes (7437, 7442..7446 carried with the defaults)    |
// Every other byte is not used by the program and travels back to the radio unchanged.
#pragma once

#include <cstddef>

namespace zq4::img {

inline constexpr std::size_t kHeader = 0;
inline constexpr std::size_t kHeaderSize = 10;
inline constexpr std::size_t kVersionSubCode = 7;
inline constexpr std::size_t kVersionCode = 8;
inline constexpr std::size_t kIdBytes = 10;
inline constexpr std::size_t kCoverageCode = 13;

inline constexpr std::size_t kGroupStatus = 42;   // + g
inline constexpr std::size_t kGroupMembers = 50;  // + 48 g + 2 e
inline constexpr int kGroupCount = 5;
inline constexpr int kGroupEntries = 24;
inline constexpr std::size_t kGroupTableSize = 48;

inline constexpr std::size_t kMemoryFlags = 298;  // + (n - 1)
inline constexpr std::size_t kHomeFlags = 538;    // + band
inline constexpr std::size_t kVfoAFlags = 548;    // + band
inline constexpr std::size_t kVfoBFlags = 558;    // + band

inline constexpr std::size_t kRecordSize = 22;
inline constexpr std::size_t kMemoryRecords = 618;  // + 22 (n - 1)
inline constexpr std::size_t kHomeRecords = 5898;   // + 22 band
inline constexpr std::size_t kVfoARecords = 6118;   // + 22 band
inline constexpr std::size_t kVfoBRecords = 6338;   // + 22 band

inline constexpr std::size_t kTextEntries = 6558;  // 496 bytes
inline constexpr std::size_t kWxNames = 7054;      // 10 x 8
inline constexpr std::size_t kWxNameSize = 8;
inline constexpr int kWxNameCount = 10;
inline constexpr std::size_t kSettings = 7134;  // 7134..7191
inline constexpr std::size_t kAutodial = 7192;  // 9 x 16
inline constexpr std::size_t kAutodialSize = 16;
inline constexpr int kAutodialCount = 9;

// Active-channel registers.
inline constexpr std::size_t kOperatingMode = 7391;
inline constexpr std::size_t kActiveVfo = 7394;
inline constexpr std::size_t kActiveVfoBand = 7395;
inline constexpr std::size_t kActiveCopy = 7396;  // 7396..7419
inline constexpr std::size_t kActiveCopyExtra = 7420;
inline constexpr std::size_t kActiveMemoryIndex = 7422;
inline constexpr std::size_t kActiveMemoryFlags = 7424;
inline constexpr std::size_t kCurrentGroup = 7427;
inline constexpr std::size_t kVfoABand = 7434;
inline constexpr std::size_t kVfoBBand = 7435;

}  // namespace zq4::img
