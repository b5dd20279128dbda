// The radio's copy of its current channel (image 7396..7419), kept in step with the channels.
#pragma once

#include "core/model/radio_data_file.h"

namespace zq4 {

// Run when the memory list, a VFO or Home edit, or a merge is committed. By the operating mode
// (image 7391) the source is: 0, 2, 3, 4 the current memory channel (register 7422; an unused one
// is replaced by channel 1, stored back, and its flags go to 7424); 1 the VFO A slot of band 7434
// when 7394 is 0, else the VFO B slot of band 7435; 5 the Home slot of that band. Any other mode,
// or a band register above 9, writes nothing.
//
// | register   | from the source record                                      |
// |------------|-------------------------------------------------------------|
// | 7396       | byte 0                                                      |
// | 7397       | power             | 7398 step | 7399 duplex | 7400 tone mode |
// | 7401       | CTCSS index       | 7402 DCS index | 7403 mode               |
// | 7404..7406 | receive BCD       | 7407 0x50 when its last digit is 2 or 7  |
// | 7408..7410 | offset/tx BCD     | 7411 0x50 when its last digit is 2 or 7  |
// | 7412..7419 | name                                                        |
void RefreshActiveChannel(RadioDataFile& file);

}  // namespace zq4
