// The Export command's file: a header line with the ten definition names, then one line per used
// memory channel, every field in double quotes, in the forms the import reads back. The file is
// UTF-8 text: names, comments and the split sign go through the radio mapping
// (core/common/radio_text.h), so an export imports back with every name and comment byte.
#pragma once

#include <string>

#include "core/model/radio_data_file.h"

namespace zq4 {

// The line end of text files written on this platform.
#ifdef _WIN32
inline constexpr const char* kTextLineEnd = "\r\n";
#else
inline constexpr const char* kTextLineEnd = "\n";
#endif

// The export line of memory channel n (1-based), from its summary, name and comment entries and
// the power of its record, without the line end. Frequencies carry the display correction of
// every list (145.0125 MHz, not 145.0120); a double quote inside a text is doubled.
std::string ExportCsvLine(const RadioDataFile& file, int n);

// The whole file for `file` (whose summaries the caller has rebuilt): the header line and the
// line of every used memory channel in channel order.
std::string ExportCsvText(const RadioDataFile& file);

}  // namespace zq4
