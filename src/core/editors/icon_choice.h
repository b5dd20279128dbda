// The fifteen icon choices: each one picture number 0..26, shown as a column of the 27 pictures
// whose top visible picture is the value.
#pragma once

#include <cstdint>

namespace zq4 {

inline constexpr int kIconChoiceCount = 15;
inline constexpr int kPictureCount = 27;

// The picture a stored value shows, or -1 (nothing selected, the column stays at its first
// picture) for a value above 26.
inline int IconEntryOf(std::uint8_t stored) {
  return stored < kPictureCount ? stored : -1;
}

// The value stored for a column: its top visible picture.
inline std::uint8_t IconValueOf(int topIndex) {
  return topIndex >= 0 && topIndex < kPictureCount ? static_cast<std::uint8_t>(topIndex) : 0;
}

}  // namespace zq4
