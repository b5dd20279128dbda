// The value texts that an exported line writes and the import selection list shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq4 {

// "%u.%04u" of f / 10000 and f mod 10000: a frequency or shift in 100 Hz units as MHz with four
// decimals and no padding (1465200 gives "146.5200", 6000 "0.6000").
std::string MegahertzText(std::uint32_t f);

// "%u.%01u" of tone / 10 and tone mod 10: a tone in 0.1 Hz units ("88.5").
std::string ToneText(std::uint16_t tone);

// Appends `text` to `line` between double quotes, a quote inside doubled.
void AppendQuoted(std::string& line, std::string_view text);

}  // namespace zq4
