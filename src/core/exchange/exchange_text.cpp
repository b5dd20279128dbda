/*
 * Turns fixed-point integers into decimal text from quotient and zero-padded remainder, and quotes
 * field text for list lines.
 */
#include "core/exchange/exchange_text.h"

#include <cstdio>

namespace zq4 {

std::string MegahertzText(std::uint32_t f) {
  char text[24];
  std::snprintf(text, sizeof text, "%u.%04u", static_cast<unsigned>(f / 10000),
                static_cast<unsigned>(f % 10000));
  return text;
}

std::string ToneText(std::uint16_t tone) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%01u", static_cast<unsigned>(tone / 10),
                static_cast<unsigned>(tone % 10));
  return text;
}

void AppendQuoted(std::string& line, std::string_view text) {
  line += '"';
  for (char c : text) {
    // The extra quote goes in before the original, so a"b is appended as "a""b".
    if (c == '"')
      line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace zq4
