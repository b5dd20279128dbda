// The autodial memories as the Autodial dialog shows and reads them: digit codes 0..15, one per
// byte, ended by 0xFF; codes 14 and 15 show as "*" and "#" (symbols on) or "E" and "F".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/common/message.h"

namespace zq4 {

inline constexpr std::size_t kAutodialMemorySize = 16;
// The characters a field takes: room for sixteen digits with blanks and dashes between them, so
// that a number too long is refused with its message instead of being cut while typed.
inline constexpr std::size_t kAutodialFieldLength = 32;
using AutodialMemory = std::array<std::uint8_t, kAutodialMemorySize>;

inline constexpr const char* kTooManyDigitsText =
    "Too many digits in phone number\nPlease limit to 16 digits";
inline constexpr const char* kInvalidDigitText =
    "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -";

// The shown text of a stored memory, with the telephone layout of 7 and 11 digits.
std::string FormatAutodial(std::span<const std::uint8_t, kAutodialMemorySize> memory, bool symbols);

// Reads one field's text (UTF-8): at most kAutodialFieldLength characters, "*" and "#" as E and F,
// blanks and dashes ignored. On success `memory` holds the codes then 0xFF; on an error it is
// unchanged and the outcome carries the "Input Error" message.
Outcome ParseAutodial(std::string_view text, AutodialMemory& memory);

// The display switch rewrites a field's text: "E"->"*", "F"->"#" when symbols turn on, the
// reverse when they turn off; nothing else changes.
std::string SwitchAutodialText(std::string_view text, bool symbols);

// The result of storing the dialog's fields in order.
struct AutodialStore {
  int failedField = -1;  // index of the field that stopped the store, -1 when all were stored
  Outcome outcome;
};

// Parses the fields in order into consecutive 16-byte memories of `dest`, stopping at the first
// error; the memories before the offending field are already stored.
AutodialStore StoreAutodialMemories(std::span<const std::string> fields,
                                    std::span<std::uint8_t> dest);

}  // namespace zq4
