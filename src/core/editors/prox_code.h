// The PROX identifier: up to 16 characters stored in the radio's own 44-character code, one index
// per byte, ended by 0xFF (sixteen 0xFF bytes are an empty identifier).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zq4 {

inline constexpr std::string_view kProxCharacterSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/";
inline constexpr std::size_t kProxIdSize = 16;
using ProxId = std::array<std::uint8_t, kProxIdSize>;

// The code of one character (lower case counts as upper case), or -1 when the radio cannot show it.
int ProxCode(char32_t c);

// What the identifier field keeps of typed or pasted text: the characters the radio can show,
// lower case turned to upper case; everything else is left out.
std::u32string FilterProxText(std::u32string_view typed);

// Text of a stored identifier: stops at 0xFF; a code above 43 shows as a blank.
std::string DecodeProxId(std::span<const std::uint8_t, kProxIdSize> bytes);

// Codes of the first 16 characters that the radio can show (upper case), then 0xFF up to 16
// bytes. The identifier field lets nothing else through, so nothing else is ever stored.
ProxId EncodeProxId(std::string_view text);

}  // namespace zq4
