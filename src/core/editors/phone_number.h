// Autodial digits and their telephone layout, shared by the autodial editor and the report.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zq4 {

// The digits of one 16-byte autodial memory: up to the first 0xFF or 16 codes, each code's low
// four bits as a hexadecimal digit ("0".."9", "A".."F").
std::string AutodialDigits(std::span<const std::uint8_t> memory);

// 7 digits as "555-1234", 11 digits as "1-800-555-1234", any other length unchanged.
std::string FormatPhoneNumber(std::string_view digits);

}  // namespace zq4
