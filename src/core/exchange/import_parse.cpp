#include "core/exchange/import_parse.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/common/number_text.h"
#include "core/model/channel_text.h"
#include "core/model/code_tables.h"

namespace zq4 {

namespace {

// In 100 Hz units: 0.6, 1, 1.6, 3, 5 and 7.6 MHz.
constexpr std::array<std::int64_t, 6> kStandardShifts = {6000, 10000, 16000, 30000, 50000, 76000};

bool IsStandardShift(std::int64_t d) {
  for (auto s : kStandardShifts) {
    if (d == s)
      return true;
  }
  return false;
}

// 5 MHz for receive frequencies from 280 MHz up, 0.6 MHz below that.
std::uint32_t DefaultOffset(std::uint32_t rx) {
  return rx >= 2800000 ? 50000 : 6000;
}

}  // namespace

std::uint32_t ParseImportFrequency(std::string_view field) {
  const std::int64_t value = ParseFrequencyUnbounded(field.substr(0, 17));
  // The range is tested while the value still has 64 bits; narrowing first would wrap a huge
  // number into a plausible frequency.
  return value > 0xFFFFFFFFLL ? 0 : static_cast<std::uint32_t>(value);
}

int ParseDuplexCode(std::string_view text) {
  if (text.size() != 1)
    return 0;
  // Compared as unsigned, because 0xB1 in a signed char would be negative and miss its case.
  switch (static_cast<unsigned char>(text[0])) {
    case '-':
    case 'M':
    case 'm':
    case '1':
      return 1;
    case '+':
    case 'P':
    case 'p':
    case '2':
      return 2;
    case 0xB1:
    case 'S':
    case 's':
    case '3':
      return 3;
    default:
      return 0;
  }
}

std::uint16_t ParseToneNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !IsDecimalDigit(text[i])) ++i;
  std::uint32_t whole = 0;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
    whole = whole * 10 + static_cast<std::uint32_t>(text[i] - '0');
    if (whole > 6553)
      return 0;  // no tone has so many hertz
  }
  std::uint32_t tenths = 0;
  if (i + 1 < text.size() && text[i] == '.' && IsDecimalDigit(text[i + 1]))
    tenths = static_cast<std::uint32_t>(text[i + 1] - '0');
  return static_cast<std::uint16_t>(whole * 10 + tenths);
}

std::uint16_t ParseDcsCode(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && !IsDecimalDigit(text[i])) ++i;
  std::uint32_t code = 0;
  std::size_t digits = 0;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i, ++digits) {
    if (text[i] > '7' || digits == 3)
      return 0;  // three octal digits at most
    code = code * 10 + static_cast<std::uint32_t>(text[i] - '0');
  }
  return static_cast<std::uint16_t>(code);
}

void CompleteDuplexAndOffset(ImportRecord& r) {
  // 99.5 MHz: a larger value in txOrOffset is a transmit frequency, anything up to it an offset.
  const std::uint32_t limit = 995000;
  bool classify = false;
  if (r.duplex == 0) {
    if (r.txOrOffset > limit) {
      // Transmitting on the receive frequency is plain simplex, so duplex stays 0 and the field
      // goes back to holding an offset.
      if (r.txOrOffset == r.rx) {
        r.txOrOffset = DefaultOffset(r.rx);
      } else {
        classify = true;
      }
    }
  } else if (r.txOrOffset == 0) {
    r.txOrOffset = DefaultOffset(r.rx);
  } else if (r.txOrOffset > limit) {
    // A full transmit frequency outweighs the duplex sign that came with it; the sign is worked
    // out again below.
    classify = true;
  }
  if (!classify)
    return;
  // Signed 64-bit, since the difference may be negative. Receive 1469400 with transmit 1463400
  // gives 6000, so minus with offset 6000; transmit 1475400 gives -6000, so plus with the same
  // offset.
  std::int64_t d = static_cast<std::int64_t>(r.rx) - static_cast<std::int64_t>(r.txOrOffset);
  if (IsStandardShift(d)) {
    r.duplex = 1;
    r.txOrOffset = static_cast<std::uint32_t>(d);
  } else if (IsStandardShift(-d)) {
    r.duplex = 2;
    r.txOrOffset = static_cast<std::uint32_t>(-d);
  } else {
    // Split keeps the whole transmit frequency in txOrOffset.
    r.duplex = 3;
  }
}

ImportRecord ParseImportRecord(std::string_view line, const FieldMap& map, FieldReader& reader) {
  ImportRecord r;
  const bool toneAssigned = map[kDefTone] != 0;
  std::string text;
  int number = 0;
  for (bool more = reader.NextField(line, text); more; more = reader.NextField(text)) {
    ++number;
    switch (DefinitionOfField(map, number)) {
      case kDefRxFrequency: {
        r.rx = ParseImportFrequency(text);
        // A hand-made list glues the shift's sign to the frequency ("145.230-").
        std::string_view t = text;
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        if (r.rx != 0 && !t.empty() && (t.back() == '-' || t.back() == '+'))
          r.duplex = static_cast<std::uint8_t>(t.back() == '-' ? 1 : 2);
        break;
      }
      case kDefTxFrequency:
        if (int code = ParseDuplexCode(text)) {
          r.duplex = static_cast<std::uint8_t>(code);
        } else {
          r.txOrOffset = ParseImportFrequency(text);
        }
        break;
      case kDefOffset:
        r.duplex = static_cast<std::uint8_t>(ParseDuplexCode(text));
        break;
      case kDefTone:
        if (!text.empty() && IsDecimalDigit(text[0])) {
          r.toneMode =
              text[0] >= '1' && text[0] <= '3' ? static_cast<std::uint8_t>(text[0] - '0') : 0;
        } else if (text.starts_with("ED")) {
          r.toneMode = 2;
        } else if (text.starts_with("E")) {
          r.toneMode = 1;
        } else if (text.starts_with("DCS")) {
          r.toneMode = 3;
        } else {
          r.toneMode = 0;
        }
        break;
      case kDefSkip:
        if (!text.empty() && (text[0] == 's' || text[0] == 'S'))
          r.skip = true;
        break;
      case kDefPower:
        if (text.empty() || text[0] == 'L' || text[0] == 'l') {
          r.power = 0;
        } else if (text[0] == 'M' || text[0] == 'm') {
          r.power = 1;
        } else if (text[0] == 'H' || text[0] == 'h') {
          r.power = 2;
        }
        break;
      case kDefEncFrequency:
        r.encTone = ParseToneNumber(text);
        if (!toneAssigned && FindToneIndex(r.encTone) >= 0)
          r.toneMode = 1;
        break;
      case kDefDecFrequency:
        r.decTone = ParseToneNumber(text);
        if (!toneAssigned && FindToneIndex(r.decTone) >= 0)
          r.toneMode = 2;
        break;
      case kDefName:
        r.name = text.substr(0, 9);
        break;
      case kDefComment:
        r.comment = text.substr(0, 31);
        break;
      default:
        break;
    }
  }
  CompleteDuplexAndOffset(r);
  return r;
}

}  // namespace zq4
