// The checks that a radio data file and a template share, up to the point where the whole record
// is in memory: magic, radio, size, channel count, length. Each kind of file has its own texts.
// Used by the two readers only; callers use ReadRadioDataFile or ReadTemplate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"

namespace zq4::detail {

struct RecordKindTexts {
  std::uint32_t magic;
  const char* notThisKind;    // + "\n" + path
  const char* otherRadio;     // + "\n" + the file's radio name
  const char* invalidHeader;  // size or channel count
  const char* invalidFormat;  // shorter than the record
};

// Copies what a reader would have read of `in` into `dest` (the header first, then the body)
// and stops at the first failed check with its message. Bytes beyond the record are never
// looked at. The channel count must be 240: every loop over memory channels takes its bound from
// it, and this radio's record holds exactly 240.
std::optional<Message> LoadRecord(std::span<const std::uint8_t> in, const std::string& path,
                                  RadioDataFile& dest, const RecordKindTexts& texts);

}  // namespace zq4::detail
