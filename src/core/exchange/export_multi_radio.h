// The export in the multi-radio layout that many other programmers read: a header row of 21
// columns (Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,
// DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, URCALL, RPT1CALL,
// RPT2CALL, DVCODE), then one row per used memory channel.
#pragma once

#include <string>

#include "core/model/radio_data_file.h"

namespace zq4 {

// The row of memory channel n (1-based), without the line end. Frequencies in MHz with six
// decimals, the shift in MHz (the transmit frequency for a split channel), the power in watts
// (Low1 0.5 W, Low2 1 W, Low3 2 W, High 5 W), names and comments as UTF-8; a field holding a
// comma, a double quote or a line feed is quoted.
std::string MultiRadioLine(const RadioDataFile& file, int n);

// The header row and the row of every used memory channel in channel order.
std::string ExportMultiRadioText(const RadioDataFile& file);

}  // namespace zq4
