// The one bounded accessor for texts kept in fixed fields of a record (radio name, description,
// channel name entries, comments). A file is outside input: a text ends at its first zero byte or
// at the field's longest text, whichever comes first, and nothing past the field is ever read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zq4 {

// The text of a field holding at most `maxLength` bytes of text (the field itself may be longer,
// for its terminator).
inline std::string_view BoundedText(const std::uint8_t* field, std::size_t maxLength) {
  const std::uint8_t* end = std::find(field, field + maxLength, std::uint8_t{0});
  return {reinterpret_cast<const char*>(field), static_cast<std::size_t>(end - field)};
}

// Writes the text up to its first zero byte or `maxLength` bytes, then a zero byte; the field
// must hold maxLength + 1 bytes. Bytes after the terminator are left as they were.
inline void PutBoundedText(std::uint8_t* field, std::size_t maxLength, std::string_view text) {
  std::size_t n = std::min(text.size(), maxLength);
  n = std::min(n, text.substr(0, n).find('\0'));
  std::copy_n(text.begin(), n, field);
  field[n] = 0;
}

}  // namespace zq4
