/*
 * Converts texts between single radio bytes and UTF-8, one code point at a time. Outward,
 * RadioCodePoint picks the code point of each byte and AppendUtf8 encodes it. Inward, DecodeUtf8
 * must accept the whole text before RadioByteOf maps its characters back. The functions share no
 * state, so the order of calls is free.
 */
#include "core/common/radio_text.h"

#include <algorithm>

namespace zq4 {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string RadioTextToUtf8(std::string_view radioBytes) {
  std::string out;
  // Only an estimate, the string still grows when needed: byte 0xB1 takes two bytes (C2 B1), but
  // control code 0x01 becomes U+E001 and takes three (EE 80 81).
  out.reserve(radioBytes.size() * 2);
  for (char c : radioBytes) AppendUtf8(out, RadioCodePoint(static_cast<std::uint8_t>(c)));
  return out;
}

bool DecodeUtf8(std::string_view s, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    if (b0 < 0x80) {
      out += b0;
      ++i;
      continue;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t least = 0;  // the smallest code point of this length: below it is overlong
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2, cp = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, cp = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, cp = b0 & 0x07, least = 0x10000;
    } else {
      return false;  // a continuation byte, C0/C1 (always overlong), or F5..FF
    }
    // Must come before the loop, which reads up to s[i + len - 1].
    if (i + len > s.size())
      return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto bk = static_cast<std::uint8_t>(s[i + k]);
      if ((bk & 0xC0) != 0x80)
        return false;
      cp = (cp << 6) | (bk & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 A2 gives 0x22, below 0x800, and F4 90 80 80
    // gives 0x110000.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    out += cp;
    i += len;
  }
  return true;
}

std::string Utf8ToRadioText(std::string_view text) {
  // Pure ASCII, control characters included, would come out of the long way unchanged.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::u32string decoded;
  if (!DecodeUtf8(text, decoded))
    return std::string(text);  // Latin-1: each byte is the radio byte of the same code
  std::string out;
  out.reserve(decoded.size());
  for (char32_t cp : decoded) {
    int b = RadioByteOf(cp);
    // U+0085 has no byte in RadioByteOf and becomes 0x85; U+20AC is above 0xFF and becomes '?'.
    if (b < 0 && cp <= 0xFF)
      b = static_cast<int>(cp);  // a control character written as itself
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

}  // namespace zq4
