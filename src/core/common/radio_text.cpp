#include "core/common/radio_text.h"

namespace zq4 {

namespace {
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
}  // namespace

std::string RadioTextToUtf8(std::string_view radioBytes) {
  std::string out;
  out.reserve(radioBytes.size() * 2);
  for (char c : radioBytes) AppendUtf8(out, RadioCodePoint(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Utf8ToRadioText(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto b0 = static_cast<std::uint8_t>(s[i]);
    char32_t cp = b0;
    std::size_t len = 1;
    if (b0 >= 0xC0 && b0 < 0xE0)
      len = 2, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 < 0xF0)
      len = 3, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 < 0xF8)
      len = 4, cp = b0 & 0x07;
    bool valid = len > 1 && i + len <= s.size();
    for (std::size_t k = 1; valid && k < len; ++k) {
      auto bk = static_cast<std::uint8_t>(s[i + k]);
      if ((bk & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (bk & 0x3F);
    }
    if (!valid) {
      // A plain ASCII byte, or a stray byte taken as Latin-1.
      len = 1;
      cp = b0;
    }
    int rb = RadioByteOf(cp);
    if (rb < 0 && len == 1)
      rb = b0;  // raw byte (including control bytes) passes through
    out += static_cast<char>(rb < 0 ? '?' : rb);
    i += len;
  }
  return out;
}

}  // namespace zq4
