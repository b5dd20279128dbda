/*
 * Computes and stores the record's two byte sums, where the file sum also covers the stored image
 * sum and so has to be set last.
 */
#include "core/document/data_file_checksum.h"

#include <algorithm>
#include <numeric>

namespace zq4 {

std::uint8_t ImageChecksum(std::span<const std::uint8_t, kImageSize> image) {
  return static_cast<std::uint8_t>(std::accumulate(image.begin(), image.end(), 0u));
}

std::uint8_t FileChecksum(RadioDataFile& file) {
  std::fill_n(file.bytes.begin() + hdr::kFiller, hdr::kFillerSize, std::uint8_t{0});
  unsigned sum = std::accumulate(file.bytes.begin(), file.bytes.end(), 0u);
  // A sum of 4660 leaves 52, giving 204; the outer modulo turns 256 into 0.
  return static_cast<std::uint8_t>((256u - sum % 256u) % 256u);
}

void SetFileChecksum(RadioDataFile& file) {
  file.SetU8(hdr::kFileChecksum, 0);
  file.SetU8(hdr::kFileChecksum, FileChecksum(file));
}

void SetChecksums(RadioDataFile& file) {
  file.SetU8(hdr::kImageChecksum, ImageChecksum(file));
  SetFileChecksum(file);
}

}  // namespace zq4
