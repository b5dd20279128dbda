// The image of every new document: a radio as it leaves the factory, with memory channel 1 on
// 144.000 MHz, the VFO and Home slots of the ten bands, empty groups and autodial memories and
// the factory set-mode settings.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/model/radio_data_file.h"

namespace zq4 {

using RadioImageBytes = std::array<std::uint8_t, kImageSize>;

// The built-in default image, 8122 bytes.
const RadioImageBytes& DefaultImage();

// Copies the default image into `image`.
void InitDefaultImage(std::span<std::uint8_t, kImageSize> image);

}  // namespace zq4
