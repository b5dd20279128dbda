// Fixed-size text fields of the settings area as the editors show and store them. Texts are radio
// bytes (core/common/radio_text.h converts them for display).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zq4 {

// A WX channel name: the shown text ends at a zero byte and loses its trailing blanks.
std::string ShowWxName(std::span<const std::uint8_t> stored);

// Stores at most dest.size() bytes of `text` and fills the rest with `fill`: blanks for the WX
// names (never a terminating zero), zero bytes for the symbol text.
void StoreFixedText(std::string_view text, std::span<std::uint8_t> dest, std::uint8_t fill);

// A zero-filled text (the symbol text): the bytes up to the first zero.
std::string ShowZeroFilledText(std::span<const std::uint8_t> stored);

}  // namespace zq4
