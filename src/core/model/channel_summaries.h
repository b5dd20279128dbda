// The radio-neutral tables of the data file, derived from the image.
#pragma once

#include "core/model/radio_data_file.h"

namespace zq4 {

// Run before every save, before export, when a template is created and after an import: sets the
// header's channel count to 240, zeroes the summary table, and for every used memory channel
// builds its summary from the record and sets its name entry to the eight raw name bytes and a
// zero byte. Unused channels keep a zeroed summary and their name entries. The image is not
// touched.
//
// ChannelSummary (12 bytes): u16 at 0 = bit 0 used, bit 1 tone encode (also for tone squelch),
// bit 2 tone squelch, bit 3 skip, bits 4..5 duplex, bit 6 DCS, bits 7..13 DCS index, bits 14..15
// mode; u32 at 2 receive and u32 at 6 transmit in 10 Hz; u16 at 10 CTCSS tone in 0.1 Hz (100.0 Hz
// for an index outside the table).
void RebuildChannelSummaries(RadioDataFile& file);

// After data arrived from the radio: every memory channel's name entry receives the channel's name
// from the image (GetChannelName), used or not.
void RefreshChannelNameTable(RadioDataFile& file);

}  // namespace zq4
