/*
 * Scans text once from the left, checking the index against its size before each read, so an empty
 * or all-blank text gives 0.
 */
#include "core/common/leading_integer.h"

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
  // Clamping at every digit keeps value * 10 within 64 bits however many digits follow.
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
    value = std::min(value * 10 + (text[i] - '0'), kBound);
  return negative ? -value : value;
}

int Atoi(std::string_view text) {
  return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(text), INT_MIN, INT_MAX));
}

}  // namespace zq4
