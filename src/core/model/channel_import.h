// Storing one imported channel into a memory channel.
#pragma once

#include <cstdint>

#include "core/model/import_record.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// The flags word of an import entry: bits 0..1 duplex, bits 2..3 tone mode, bit 4 skip, bits 5..6
// power (0 low, 1 medium, 2 high). The one place an ImportRecord's codes become flags.
std::uint16_t ImportFlagsWord(const ImportRecord& entry);

// Writes memory channel p + 1 from the entry when the radio in the file accepts its receive
// frequency (IsFrequencyCovered); false, with nothing written, otherwise or when p + 1 is no
// memory channel. The channel is built from a zeroed record (only byte 0 bit 7 and bytes 20..21,
// which the program never writes, keep their values): receive frequency and its grid
// class, the band's default step and the off-step flag for it, duplex, tone mode, skip, power
// (High for medium and high, Low3 for low), the tone index (100.0 Hz for no tone, 255 for a tone
// not in the table), DCS index 0, FM-Narrow, picture 0, the name (its name entry empty when the
// name is "----") and the comment; used and visible set, mark cleared. What a known list layout
// adds replaces those defaults: the power level, the mode, a step the frequency's step list
// offers and the DCS index of a code in the table.
// An offset of 0 becomes 600 kHz below 280 MHz and 5 MHz from there on, in the entry too; offsets
// are stored rounded down to 5 kHz. A split entry's offset is its transmit frequency: one the
// radio does not accept becomes 600 kHz / 5 MHz likewise, and it is stored when it lies on a
// 500 Hz or shifted 12.5 kHz grid (otherwise the rounded value stays).
bool StoreImportedChannel(RadioDataFile& file, ImportRecord& entry, int p, bool nineKhzMode);

}  // namespace zq4
