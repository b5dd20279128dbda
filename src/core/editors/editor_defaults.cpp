/*
 * Moves settings between the defaults buffer and an image through one table of rows, so both
 * directions touch the same bits.
 */
#include "core/editors/editor_defaults.h"

namespace zq4 {

namespace {
// Takes the bits set in `mask` from `from` and the rest from `into`: 0xA5 and 0x3C with mask 0x0F
// give 0xAC.
std::uint8_t Merge(std::uint8_t into, std::uint8_t from, std::uint8_t mask) {
  return static_cast<std::uint8_t>((into & ~mask) | (from & mask));
}
}  // namespace

// Appends to `rows`, so several ranges can be gathered in one table.
void AddDefaultsRange(std::vector<DefaultsRow>& rows, std::size_t image, std::size_t defaults,
                      std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) rows.push_back({image + i, defaults + i, 0xFF});
}

void ApplyDefaultsRows(std::span<const DefaultsRow> rows, const DefaultsBuffer& defaults,
                       std::span<std::uint8_t, kImageSize> image) {
  for (const DefaultsRow& r : rows)
    image[r.image] = Merge(image[r.image], defaults[r.defaults], r.mask);
}

void SaveDefaultsRows(std::span<const DefaultsRow> rows,
                      std::span<const std::uint8_t, kImageSize> image, DefaultsBuffer& defaults) {
  for (const DefaultsRow& r : rows)
    defaults[r.defaults] = Merge(defaults[r.defaults], image[r.image], r.mask);
}

}  // namespace zq4
