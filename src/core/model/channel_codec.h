// Numbers inside a channel record. Frequencies and offsets are signed 32-bit values in 100 Hz
// units (1440000 is 144.0000 MHz); the record stores them as six packed BCD digits of whole kHz,
// high nibble first, so the 500 Hz of a 12.5 kHz-grid frequency is not stored and
// DisplayFrequency puts it back.
#pragma once

#include <cstdint>

namespace zq4 {

inline constexpr int kBcdDigits = 6;

// Value of `digits` packed BCD digits (whole kHz) in 100 Hz units (kHz x 10).
std::int32_t DecodeBcd(const std::uint8_t* field, int digits = kBcdDigits);
// Writes |value| / 10 (whole kHz, truncated) as `digits` packed BCD digits; higher digits are
// dropped.
void EncodeBcd(std::uint8_t* field, std::int32_t value, int digits = kBcdDigits);

// A decoded value with its lost 500 Hz restored: ending in 20 or 70 (x 100 Hz) it gains 5, except
// inside the MW band, where 702 kHz is a real frequency.
std::int32_t DisplayFrequency(std::int32_t decoded);

// Grid classes: 0 on a 5 kHz multiple, 1 on a 12.5 kHz multiple, 5 for a frequency the radio cannot
// hold. The record keeps the low two bits only.
enum GridClass : int { kGrid5kHz = 0, kGrid12_5kHz = 1, kGridInvalid = 5 };
int FrequencyGridClass(std::int32_t f);

// The off-step flag (record byte 0 bit 6): true when the receive frequency is not on the grid of
// the given step code (any unknown code counts as off the grid).
bool OffStepFlag(std::int32_t receive, int stepCode);

}  // namespace zq4
