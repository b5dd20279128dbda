// The repair run over a file right after it has been opened.
#pragma once

#include "core/model/radio_data_file.h"

namespace zq4 {

// Does nothing when image byte 8 (the version code) is 0. Otherwise:
// 1. each VFO and Home slot (-1 down to -30), with b its band:
//    a. a receive frequency outside b becomes the band's default frequency;
//    b. a split slot whose transmit frequency lies outside b becomes simplex with offset 0
//       (minus and plus slots keep their shift: their field holds an offset, not a frequency);
//    c. on an MW receive frequency with a step other than 10 kHz: step 10 kHz, the frequency
//       rounded down to a whole 10 kHz, and a slot that was not simplex becomes simplex with
//       offset 0. While NineKhzMode is on, the MW step is 9 kHz instead: a slot with step 9 kHz
//       on a whole 9 kHz frequency (585, 675, ... 1665 kHz) stays as it is, any other gets step
//       9 kHz, the frequency rounded down to a whole 9 kHz (up, where that would leave the
//       band) and is made simplex;
// 2. every used memory channel on an MW receive frequency gets the repair of 1c.
// Whenever the receive frequency is rewritten its grid class and off-step flag are recomputed;
// a slot made simplex takes the receive grid class as its transmit grid class. Records change only
// through whole-record writes. The caller copies the file into the document and does not mark it
// changed.
void NormalizeBandChannels(RadioDataFile& file, bool nineKhzMode);

}  // namespace zq4
