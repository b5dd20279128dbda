// An editor's share of the defaults: rows of (image byte, defaults byte, bit mask). Applying
// copies the masked bits from the defaults buffer into an image, saving copies them back; every
// other bit of both stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/document/defaults_state.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

struct DefaultsRow {
  std::size_t image;
  std::size_t defaults;
  std::uint8_t mask = 0xFF;
};

// Rows for `length` whole bytes from image byte `image` and defaults byte `defaults` on.
void AddDefaultsRange(std::vector<DefaultsRow>& rows, std::size_t image, std::size_t defaults,
                      std::size_t length);

void ApplyDefaultsRows(std::span<const DefaultsRow> rows, const DefaultsBuffer& defaults,
                       std::span<std::uint8_t, kImageSize> image);
void SaveDefaultsRows(std::span<const DefaultsRow> rows,
                      std::span<const std::uint8_t, kImageSize> image, DefaultsBuffer& defaults);

}  // namespace zq4
