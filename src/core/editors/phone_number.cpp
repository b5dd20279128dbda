/*
 * Reads autodial codes into digits and punctuates a digit string by its length alone.
 */
#include "core/editors/phone_number.h"

namespace zq4 {

std::string AutodialDigits(std::span<const std::uint8_t> memory) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (std::size_t i = 0; i < memory.size() && i < 16; ++i) {
    // Tested before masking, because 0xFF & 0x0F would otherwise add an "F"; 0x1A, by contrast,
    // gives "A".
    if (memory[i] == 0xFF)
      break;
    digits += kHex[memory[i] & 0x0F];
  }
  return digits;
}

std::string FormatPhoneNumber(std::string_view d) {
  if (d.size() == 7)
    return std::string(d.substr(0, 3)) + "-" + std::string(d.substr(3));
  if (d.size() == 11) {
    return std::string(d.substr(0, 1)) + "-" + std::string(d.substr(1, 3)) + "-" +
           std::string(d.substr(4, 3)) + "-" + std::string(d.substr(7));
  }
  return std::string(d);
}

}  // namespace zq4
