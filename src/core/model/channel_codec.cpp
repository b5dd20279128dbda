/*
 * Converts between frequencies in 100 Hz units and the packed digits of a record, and classifies
 * frequencies by tuning grid. Encoding drops the last decimal digit: 1440125 is stored as 144012
 * and decodes to 1440120, which DisplayFrequency turns back into 1440125. The grid functions work
 * on numbers alone and leave storing the result to the caller.
 */
#include "core/model/channel_codec.h"

#include <cstdlib>

#include "core/model/band_plan.h"
#include "core/model/code_tables.h"

namespace zq4 {

namespace {

int Nibble(const std::uint8_t* field, int i) {
  const std::uint8_t b = field[i / 2];
  return (i % 2 == 0) ? (b >> 4) : (b & 0x0F);
}

}  // namespace

std::int32_t DecodeBcd(const std::uint8_t* field, int digits) {
  // Nibbles above 9 are taken at face value, as the radio's own arithmetic would.
  std::int64_t v = 0;
  for (int i = 0; i < digits; ++i) v = v * 10 + Nibble(field, i);
  return static_cast<std::int32_t>(v * 10);
}

void EncodeBcd(std::uint8_t* field, std::int32_t value, int digits) {
  // Widened before taking the absolute value, since the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  std::int64_t v = std::llabs(static_cast<long long>(value)) / 10;
  // Fills from the last digit backwards, replacing one nibble at a time and keeping its neighbour.
  for (int i = digits - 1; i >= 0; --i) {
    const int d = static_cast<int>(v % 10);
    v /= 10;
    std::uint8_t& b = field[i / 2];
    if (i % 2 == 0)
      b = static_cast<std::uint8_t>((b & 0x0F) | (d << 4));
    else
      b = static_cast<std::uint8_t>((b & 0xF0) | d);
  }
}

std::int32_t DisplayFrequency(std::int32_t decoded) {
  const int tail = decoded % 100;
  if ((tail == 20 || tail == 70) && !IsInBand(decoded, kBandMW, false))
    return decoded + 5;
  return decoded;
}

// Multiplying by 10 makes 62.5 a whole number; as f is whole too, the second test passes just for
// multiples of 125. The product is formed in 64 bits to avoid overflow. 1440125 gives 14401250 =
// 625 * 23042, hence class 1.
int FrequencyGridClass(std::int32_t f) {
  if (f % 50 == 0)
    return kGrid5kHz;
  if ((static_cast<std::int64_t>(f) * 10) % 625 == 0)
    return kGrid12_5kHz;
  return kGridInvalid;
}

bool OffStepFlag(std::int32_t receive, int stepCode) {
  const std::int32_t k = receive / 10;
  bool onGrid = false;
  switch (stepCode) {
    case kStep5kHz:
      onGrid = k % 5 == 0;
      break;
    case kStep10kHz:
      onGrid = k % 10 == 0 || k % 5 == 0;
      break;
    case kStep12_5kHz:
      // A stored frequency has lost its 500 Hz, so 5 is added back before the grid test. For
      // 1440120, k is 144012 and the tested value is 1440125, which is on the grid.
      onGrid = k % 25 == 0 ||
               (k % 10 != 0 && FrequencyGridClass(static_cast<std::int32_t>(
                                   static_cast<std::int64_t>(k) * 10 + 5)) == kGrid12_5kHz);
      break;
    case kStep15kHz:
      onGrid = k % 15 == 0;
      break;
    case kStep20kHz:
      onGrid = k % 20 == 0;
      break;
    case kStep25kHz:
      onGrid = k % 25 == 0;
      break;
    case kStep50kHz:
      onGrid = k % 50 == 0;
      break;
    case kStep100kHz:
      onGrid = k % 100 == 0;
      break;
    case kStep9kHz:
      onGrid = k % 9 == 0;
      break;
    default:
      onGrid = false;
      break;
  }
  return !onGrid;
}

}  // namespace zq4
