/*
 * Converts autodial memories between stored digit codes and field text. Parsing goes through a
 * local buffer, and storing a dialog runs that parser field by field, copying each result into its
 * own 16-byte slot until one fails.
 */
#include "core/editors/autodial_code.h"

#include "core/editors/input_error.h"
#include "core/editors/phone_number.h"

namespace zq4 {

std::string FormatAutodial(std::span<const std::uint8_t, kAutodialMemorySize> memory,
                           bool symbols) {
  return FormatPhoneNumber(SwitchAutodialText(AutodialDigits(memory), symbols));
}

namespace {

// The first `limit` characters of UTF-8 text (a character is a lead byte and its continuations).
std::string_view FirstCharacters(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      continue;
    // Tested only on a lead byte, before counting it, so the cut falls between characters and
    // never inside one.
    if (count == limit)
      return text.substr(0, i);
    ++count;
  }
  return text;
}

}  // namespace

Outcome ParseAutodial(std::string_view text, AutodialMemory& memory) {
  std::string digits;
  for (char c : FirstCharacters(text, kAutodialFieldLength)) {
    if (c == '*')
      c = 'E';
    if (c == '#')
      c = 'F';
    if (c == ' ' || c == '-')
      continue;
    digits += c;
  }
  // Counts characters, not bytes. Sixteen characters may span more bytes, but the first non-ASCII
  // byte fails in the loop below, so the index never passes 15.
  if (FirstCharacters(digits, kAutodialMemorySize).size() < digits.size())
    return Outcome::Failure(InputErrorMessage(kTooManyDigitsText));
  AutodialMemory parsed;
  // Pre-filling ends a short number with 0xFF; sixteen digits leave no end mark.
  parsed.fill(0xFF);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    char c = digits[i];
    if (c >= '0' && c <= '9') {
      parsed[i] = static_cast<std::uint8_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      // "*" became "E" above, so it yields 'E' - 'A' + 10 = 14.
      parsed[i] = static_cast<std::uint8_t>(c - 'A' + 10);
    } else {
      return Outcome::Failure(InputErrorMessage(kInvalidDigitText));
    }
  }
  memory = parsed;
  return Outcome::Success();
}

std::string SwitchAutodialText(std::string_view text, bool symbols) {
  std::string out(text);
  for (char& c : out) {
    if (symbols) {
      if (c == 'E')
        c = '*';
      else if (c == 'F')
        c = '#';
    } else {
      if (c == '*')
        c = 'E';
      else if (c == '#')
        c = 'F';
    }
  }
  return out;
}

AutodialStore StoreAutodialMemories(std::span<const std::string> fields,
                                    std::span<std::uint8_t> dest) {
  AutodialStore result;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    AutodialMemory memory;
    Outcome parsed = ParseAutodial(fields[i], memory);
    if (!parsed.ok) {
      result.failedField = static_cast<int>(i);
      result.outcome = std::move(parsed);
      return result;
    }
    // Field 2 starts at byte 32; `dest` must hold 16 bytes for each field.
    std::copy(memory.begin(), memory.end(), dest.begin() + i * kAutodialMemorySize);
  }
  return result;
}

}  // namespace zq4
