// The two checksums of a radio data file (and of a template, the same record under another
// magic). Both are byte sums modulo 256; the image checksum is also the checksum byte of the
// clone transfer.
#pragma once

#include <cstdint>
#include <span>

#include "core/model/radio_data_file.h"

namespace zq4 {

// Sum of the 8122 image bytes modulo 256.
std::uint8_t ImageChecksum(std::span<const std::uint8_t, kImageSize> image);
inline std::uint8_t ImageChecksum(const RadioDataFile& file) {
  return ImageChecksum(file.Image());
}

// Zeroes the filler (bytes 82..99) of `file`, then returns the value that makes the byte sum of
// the whole record a multiple of 256. Stored in byte 81 after byte 81 was set to 0, it makes the
// record sum 0; computed over an intact record as stored, it is 0.
std::uint8_t FileChecksum(RadioDataFile& file);

// Stores the file checksum in byte 81 (the filler zeroed on the way): the record sums to 0.
void SetFileChecksum(RadioDataFile& file);
// Stores the image checksum in byte 80, then the file checksum over the result: what every
// writer of the record does before it writes.
void SetChecksums(RadioDataFile& file);

}  // namespace zq4
