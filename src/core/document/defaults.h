// The defaults: one 799-byte record (no header, no checksum), byte k mirroring one settings byte
// of the image, kept in memory for the run and stored in "zq4.def" beside the settings file.
#pragma once

#include <span>
#include <string>

#include "core/common/message.h"
#include "core/document/defaults_state.h"

namespace zq4 {

// Record bytes 0..788 from image bytes 6558..7346, 789..792 from 7430..7433, 793 from 7437,
// 794..798 from 7442..7446.
void BuildDefaultsFromImage(std::span<const std::uint8_t, kImageSize> image,
                            DefaultsBuffer& defaults);

// The start-up fill: up to 799 bytes of the file when it can be opened (a shorter file fills only
// the bytes it has, the rest stay zero); otherwise built from `image`. Nothing is reported.
// True when the file was read.
bool FillDefaults(const std::string& path, std::span<const std::uint8_t, kImageSize> image,
                  DefaultsBuffer& defaults);

// The buffer as the start-up fill takes a file's bytes: the first 799, the rest zero.
void DefaultsFromFileBytes(std::span<const std::uint8_t> bytes, DefaultsBuffer& defaults);

// Writes the 799 bytes as the whole file. A file that cannot be written gives the writer's
// message, "Cannot create file:\n%s" in a folder that cannot be written (the buffer keeps its
// values for the run).
Outcome SaveDefaultsFile(const std::string& path, const DefaultsBuffer& defaults);

}  // namespace zq4
