// What a new document holds before the desktop's defaults apply: a zeroed record with the
// standard header of this radio and the default image.
#pragma once

#include "core/model/radio_data_file.h"

namespace zq4 {

// Zeroes all 21282 bytes, writes the header (magic "RDF", "ZQ4M", version 2, size 21282, radio
// name "Orvik ZQ-4M", 240 channels, table sizes and offsets) and copies the default image in.
// Checksums, filler, description and the three tables stay zero.
void InitNewDocument(RadioDataFile& file);

}  // namespace zq4
