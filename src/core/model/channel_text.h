// Channels and their values as text: labels, frequency and shift texts, the parser behind every
// frequency field, and the one-line renderings of the memory list and the group dialog. Texts are
// raw radio bytes (names untranslated, the split sign is the single byte 0xB1); they cross into
// the desktop program through core/common/radio_text.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/radio_data_file.h"

namespace zq4 {

// "%2d" for 1..count - 20; "L1", "U1" .. "L10", "U10" for the last twenty; the band name for a
// VFO or Home slot; an empty text for anything else.
std::string ChannelLabel(const RadioDataFile& file, int n);

// "%3ld.%04ld" of f / 10000 and f mod 10000: 1450125 gives "145.0125", 5400 "  0.5400".
std::string FormatFrequency(std::int32_t f);

// A typed frequency in 100 Hz units; 0 for an empty or unreadable text. At most the first 20
// characters count, in any letter case. A "K" marks kHz and ends the number, an "M" ends it too.
// Before a ".", the text is read as a C integer (leading blanks and a sign allowed); after it,
// past any blanks, the run of digits, padded with "0" and cut to four digits, is the fraction (so
// "145.230-" is 145.2300 MHz); a sign right after the point, or a negative whole part, gives 0.
// A kHz text, or a whole number above 9999 without a fraction, is kHz ("600 kHz" gives 6000,
// "146520" gives 1465200); anything else is MHz ("146.52" gives 1465200, "99" gives 990000).
// Values beyond 32 bits are bounded to the largest one.
std::int32_t ParseFrequency(std::string_view text);

// The same reading of the whole text, whatever its length (a zero byte ends it), without the
// 32-bit bound: for fields with their own length and range, such as the frequencies of an
// imported line.
std::int64_t ParseFrequencyUnbounded(std::string_view text);

// "600 kHz" for whole 10 kHz up to 999 kHz, "5 MHz" for whole MHz, otherwise MHz with three
// decimals of whole kHz ("1.600 MHz", "1.005 MHz").
std::string FormatShift(std::int32_t shift);

// Value texts of the memory list, the group dialog and the report.
inline constexpr char kSplitSign = '\xB1';
std::string_view DuplexListText(int duplex);  // " ", "-", "+", "\xB1"
char DuplexReportChar(int duplex);            // ' ', '-', '+', '/'
std::string_view ToneModeText(int toneMode);  // "   ", "E  ", "ED ", "DCS"
std::string_view SkipText(bool skipped);      // "S" / " "
std::string_view MaskedText(bool masked);     // "M" / " "
std::string_view PowerListText(int power);    // "H" for High, "L" otherwise
std::string_view PowerReportText(int power);  // "H " for High, "L " otherwise
// "%3d.%01d " of the tone (" 88.5 "); empty for an index outside the table.
std::string CtcssValueText(int toneIndex);
// "%03d   " of the code ("023   "); empty for an index outside the table.
std::string DcsValueText(int dcsIndex);

// The memory-list line of channel n: the label alone when unused, otherwise
// "%-3s\t%s%s\t%s\t%s\t%s\t%s\t%s" of label, frequency, duplex, tone mode, skip, masked, power and
// the eight name bytes.
std::string ListLine(const RadioDataFile& file, int n);

// The group-dialog line of channel n: the label alone when unused or masked, otherwise
// "%-3s %8s %s" of label, frequency and the eight name bytes.
std::string GroupLine(const RadioDataFile& file, int n);

// The memory list's columns in dialog units from the list's left edge (horizontal unit = base
// width / 4): where each header text is drawn and each line's tab stop.
struct ListColumn {
  std::string_view header;
  int headerPos;
  int tabStop;
};
inline constexpr std::array<ListColumn, 7> kMemoryListColumns = {{
    {"#", 5, 0},
    {"Frequency", 15, 15},
    {"PL", 56, 56},
    {"S", 72, 72},
    {"M", 80, 80},
    {"P", 89, 89},
    {"Alpha", 98, 98},
}};

}  // namespace zq4
