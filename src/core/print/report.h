// The printed report of a document: a title line, the used memory channels, the ten Home
// channels and the nine autodial memories, each channel on one fixed-column line.
//
// Channel line, by character position:
// | 0-2   | label, right-aligned and cut to three ("  5", "L10", "V H")                    |
// | 4-11  | receive frequency, display-corrected, "%3ld.%04ld" MHz                          |
// | 12    | duplex: ' ' simplex, '-' minus, '+' plus, '/' split                             |
// | 13-20 | split: the transmit frequency, formatted the same way; otherwise blanks        |
// | 22-27 | tone modes 0-2: the CTCSS tone "%3d.%01d "; DCS: the code "%03d   "; blanks     |
// |       | when the index is outside its table                                            |
// | 28-30 | tone mode "   ", "E  ", "ED ", "DCS"                                           |
// | 32-33 | power "H " (High) or "L "                                                      |
// | 35    | "S" when skipped                                                               |
// | 37    | "M" when masked                                                                |
// | 38-   | memory channels only: a blank, the name "%-8.8s", a blank, the comment        |
// Positions 3, 21, 31, 34 and 36 are blanks.
#pragma once

#include <string>
#include <string_view>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"
#include "core/print/report_text.h"

namespace zq4 {

inline constexpr int kReportTitleWidth = 71;
inline constexpr int kReportTitleColumn = 27;
inline constexpr const char* kReportColumnHeader =
    " #   Rx      Tx       CTCSS     P  S M A/N    Comment";

// Builds the report of `file` into `report`. `fileName` is the document's file name without
// folder (UTF-8; it enters the report as radio text). When the report outgrows its buffer the
// outcome carries "Out of memory" and `report` holds nothing.
Outcome BuildReport(const RadioDataFile& file, std::string_view fileName, ReportText& report);

// The report's first line, "ZQ-4M Programmer file: %s", as UTF-8 with the file name as given.
// BuildReport keeps it as the report's title beside its radio-text form, so the printer and the
// command-line tool show a file name outside Latin-1 as it was given (ReportUtf8Lines).
std::string ReportTitleText(std::string_view fileName);

// The report line of slot n into `out`. False (and no line) for a memory channel that is not
// used or for a number that addresses no slot; Home and VFO slots always give a line.
bool PrintLine(const RadioDataFile& file, int n, std::string& out);

// 71 "-" with the title written over them from position 27 on.
std::string ReportTitleLine(std::string_view title);

}  // namespace zq4
