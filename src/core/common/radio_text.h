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

// Radio bytes of a text read from outside (a field of a channel list, a file name). A text that
// is valid UTF-8 has each character turned into its radio byte: the private-use code points of
// the display codes into those codes, a control character written as itself into its own byte,
// and a character no byte stands for into one '?'. A text that is not valid UTF-8 is taken
// byte by byte as Latin-1, whole, so its bytes stay as they are.
std::string Utf8ToRadioText(std::string_view text);

// Strict UTF-8: decodes `text` into `out` and returns true only when every sequence is the
// shortest form of a code point up to U+10FFFF that is no surrogate. Overlong forms (C0 A2 for
// a double quote), surrogates, code points above U+10FFFF, stray continuation bytes and cut
// sequences are invalid; `out` then holds what was decoded before the fault.
bool DecodeUtf8(std::string_view text, std::u32string& out);

// Appends the UTF-8 form of code point `cp` (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace zq4
