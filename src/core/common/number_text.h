// The two readings of a number typed as text. LeadingInteger and Atoi read it the way the C
// library's atoi does: leading blanks, one optional sign, then the decimal digits up to the first
// other character; a text that does not begin with a number reads as 0. Locale-independent: the
// blanks are the C locale's (space, tab, line feed, vertical tab, form feed, carriage return).
// PlainUnsigned takes only a text that is nothing but digits.
#pragma once

#include <cstdint>
#include <optional>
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

// The value of a text of one to nine decimal digits and nothing else; none for any other text
// (empty, longer, a blank, a sign).
std::optional<int> PlainUnsigned(std::string_view text);

}  // namespace zq4
