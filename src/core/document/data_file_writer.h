// Writing a radio data file, split as Save As needs it: the record is prepared (checksums and
// filler) before the file dialog is shown, and written after it. Save runs both at once.
// Rebuild the channel summaries (RebuildChannelSummaries) before preparing.
#pragma once

#include <cstdint>
#include <string>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// Image checksum into byte 80, file checksum into byte 81 (the filler counts as zero), then 18
// pseudo-random filler bytes, which no reader looks at. The generator is seeded from the clock,
// so two saves of the same document differ in bytes 82..99 only.
void PrepareRadioDataFile(RadioDataFile& document);
// The same with a fixed seed, for reproducible files.
void PrepareRadioDataFile(RadioDataFile& document, std::uint64_t fillerSeed);

// Writes the prepared record to `path` (UTF-8) with the atomic file writer: on failure the
// previous file stays whole. The record is not changed.
Outcome WritePreparedRadioDataFile(const RadioDataFile& document, const std::string& path);

// Both steps: what Save does after the summaries were rebuilt.
Outcome WriteRadioDataFile(RadioDataFile& document, const std::string& path);

}  // namespace zq4
