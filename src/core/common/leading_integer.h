// The one reading of a number typed as text the way the C library's atoi reads it: leading
// blanks, one optional sign, then the decimal digits up to the first other character. A text
// that does not begin with a number reads as 0. Locale-independent: the blanks are the C
// locale's (space, tab, line feed, vertical tab, form feed, carriage return).
#pragma once

#include <cstdint>
#include <string_view>

namespace zq4 {

inline constexpr bool IsCBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline constexpr bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// Saturates at plus or minus 10^12, far beyond any channel number, frequency or setting, instead
// of overflowing; the products callers form from it still fit 64 bits.
std::int64_t LeadingInteger(std::string_view text);

// LeadingInteger bounded to the range of int, as atoi answers for texts it can represent.
int Atoi(std::string_view text);

}  // namespace zq4
