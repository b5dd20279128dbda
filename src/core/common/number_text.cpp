/*
 * Two ways to read a typed number: a lenient left-to-right scan that saturates and ignores what
 * follows the digits, and a strict one that refuses the whole text at the first non-digit.
 */
#include "core/common/number_text.h"

#include <algorithm>
#include <climits>

namespace zq4 {

std::int64_t LeadingInteger(std::string_view text) {
  constexpr std::int64_t kBound = 1'000'000'000'000;
  std::size_t i = 0;
  while (i < text.size() && IsCBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
    value = std::min(value * 10 + (text[i] - '0'), kBound);
  return negative ? -value : value;
}

int Atoi(std::string_view text) {
  return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(text), INT_MIN, INT_MAX));
}

std::optional<int> PlainUnsigned(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the loop needs no overflow
  // check.
  if (text.empty() || text.size() > 9)
    return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDecimalDigit(c))
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace zq4
