// Turning the fields of an import line into an ImportRecord: the frequency, duplex and tone
// parsers, the record parser under a FieldMap, and the completion of duplex and offset.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/exchange/field_reader.h"
#include "core/exchange/import_definitions.h"
#include "core/model/import_record.h"

namespace zq4 {

// A frequency or offset text in MHz ("146.52", "146.520 MHz", "0.6") or kHz ("600K", "146520")
// in 100 Hz units, read as a typed frequency is (ParseFrequency) from the first 17 characters of
// the field; 0 when it does not parse, is negative or does not fit 32 bits.
std::uint32_t ParseImportFrequency(std::string_view text);

// 0 simplex, 1 minus, 2 plus, 3 split from a one-character duplex text; anything longer, or an
// empty text, gives 0.
int ParseDuplexCode(std::string_view text);

// The tone in 0.1 Hz of a tone text: its first number, in hertz with at most one decimal read
// ("88.5" is 885, "100" is 1000, "CTCSS 100.0 Hz", "67.0*" and "100.0/CC7/NAC 293" are their
// leading tone); 0 without digits or for a number above 6553.5 Hz.
std::uint16_t ParseToneNumber(std::string_view text);

// The DCS code of a text ("D023", "023N", "23", "DCS 023" are 23: the octal digits read as a
// decimal number, as the DCS table holds them); 0 without digits, for a digit 8 or 9 or for more
// than three digits.
std::uint16_t ParseDcsCode(std::string_view text);

// Infers duplex and offset from what the fields gave: a transmit frequency at a standard shift
// from the receive frequency becomes minus or plus with that offset, any other becomes split; a
// missing offset becomes the default one for the receive frequency.
void CompleteDuplexAndOffset(ImportRecord& record);

// Parses one line under `map` and `options`, completes duplex and offset. `reader` is the
// run's field reader (any state it had is dropped).
ImportRecord ParseImportRecord(std::string_view line, const FieldMap& map, FieldReader& reader);

}  // namespace zq4
