/*
 * Reads and writes fixed-size texts, with zero bytes or blanks as padding.
 */
#include "core/editors/text_fields.h"

#include <algorithm>

namespace zq4 {

std::string ShowZeroFilledText(std::span<const std::uint8_t> stored) {
  auto end = std::find(stored.begin(), stored.end(), std::uint8_t{0});
  return std::string(stored.begin(), end);
}

std::string ShowWxName(std::span<const std::uint8_t> stored) {
  std::string text = ShowZeroFilledText(stored);
  // For an all-blank name the search gives npos, npos + 1 wraps to 0 and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void StoreFixedText(std::string_view text, std::span<std::uint8_t> dest, std::uint8_t fill) {
  std::fill(dest.begin(), dest.end(), fill);
  std::copy_n(text.begin(), std::min(text.size(), dest.size()), dest.begin());
}

}  // namespace zq4
