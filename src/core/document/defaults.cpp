/*
 * Fills the defaults record either from its file or from a radio image, and writes it back out as
 * a whole file. At start-up the file wins if it can be opened, and the image serves only as the
 * fallback. Both routes set every byte of the buffer.
 */
#include "core/document/defaults.h"

#include <algorithm>
#include <vector>

#include "core/document/atomic_file.h"
#include "core/document/file_read.h"

namespace zq4 {
namespace {

struct Span {
  std::size_t record, image, length;
};
// Each row starts where the previous one ends (789 + 4 = 793, 793 + 1 = 794), and the last ends at
// 794 + 5 = 799, the buffer size.
constexpr Span kSpans[] = {{0, 6558, 789}, {789, 7430, 4}, {793, 7437, 1}, {794, 7442, 5}};

}  // namespace

void BuildDefaultsFromImage(std::span<const std::uint8_t, kImageSize> image,
                            DefaultsBuffer& defaults) {
  for (const Span& s : kSpans)
    std::copy_n(image.begin() + s.image, s.length, defaults.begin() + s.record);
}

bool FillDefaults(const std::string& path, std::span<const std::uint8_t, kImageSize> image,
                  DefaultsBuffer& defaults) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileHead(path, kDefaultsSize, bytes)) {
    BuildDefaultsFromImage(image, defaults);
    return false;
  }
  DefaultsFromFileBytes(bytes, defaults);
  return true;
}

void DefaultsFromFileBytes(std::span<const std::uint8_t> bytes, DefaultsBuffer& defaults) {
  defaults.fill(0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), defaults.size()), defaults.begin());
}

Outcome SaveDefaultsFile(const std::string& path, const DefaultsBuffer& defaults) {
  return WriteFileAtomically(path, std::span<const std::uint8_t>(defaults));
}

}  // namespace zq4
