// Radio texts are single bytes (names, comments, radio characters, the split sign 0xB1). They
// cross into UTF-8 (messages, the desktop program) through this one mapping: printable codes as
// Latin-1, and the control codes 0x00-0x1F and 0x7F-0x9F as the private-use code points
// U+E000 + code, where the display font "ZQ4" carries their glyphs. Every byte round-trips.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq4 {

// Code point that radio byte b stands for.
inline char32_t RadioCodePoint(std::uint8_t b) {
  if (b < 0x20 || (b >= 0x7F && b <= 0x9F))
    return 0xE000u + b;
  return b;
}

// Radio byte of a code point, or -1 when no byte stands for it. "±" (U+00B1) is 0xB1 anyway.
inline int RadioByteOf(char32_t cp) {
  if (cp >= 0xE000u && cp <= 0xE0FFu) {
    std::uint8_t b = static_cast<std::uint8_t>(cp - 0xE000u);
    if (b < 0x20 || (b >= 0x7F && b <= 0x9F))
      return b;
    return -1;
  }
  if (cp <= 0xFFu && !(cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)))
    return static_cast<int>(cp);
  return -1;
}

std::string RadioTextToUtf8(std::string_view radioBytes);
// Unmappable code points become '?'; invalid UTF-8 bytes are taken as Latin-1.
std::string Utf8ToRadioText(std::string_view utf8);

}  // namespace zq4
