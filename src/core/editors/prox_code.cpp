/*
 * Converts between text and the radio's index codes, with one lookup that folds case and rejects
 * characters outside the set for both filtering and encoding.
 */
#include "core/editors/prox_code.h"

namespace zq4 {

int ProxCode(char32_t c) {
  if (c >= U'a' && c <= U'z')
    c = c - U'a' + U'A';
  // Must precede the cast to char, which would cut U+0141 down to 0x41 and accept it as "A".
  if (c > 0x7F)
    return -1;
  auto pos = kProxCharacterSet.find(static_cast<char>(c));
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::u32string FilterProxText(std::u32string_view typed) {
  std::u32string kept;
  for (char32_t c : typed) {
    int code = ProxCode(c);
    if (code >= 0)
      kept += static_cast<char32_t>(kProxCharacterSet[code]);
  }
  return kept;
}

std::string DecodeProxId(std::span<const std::uint8_t, kProxIdSize> bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b == 0xFF)
      break;
    text += b < kProxCharacterSet.size() ? kProxCharacterSet[b] : ' ';
  }
  return text;
}

ProxId EncodeProxId(std::string_view text) {
  ProxId id;
  // Filling first supplies the end marker for short texts; a full sixteen-character identifier has
  // none.
  id.fill(0xFF);
  std::size_t n = 0;
  for (char c : text) {
    if (n == kProxIdSize)
      break;
    // Bytes of multi-byte UTF-8 characters are never in the set, so they drop out here.
    int code = ProxCode(static_cast<unsigned char>(c));
    if (code >= 0)
      id[n++] = static_cast<std::uint8_t>(code);
  }
  return id;
}

}  // namespace zq4
