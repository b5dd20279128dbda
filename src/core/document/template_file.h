// Template files: the radio data file record under the magic "TPL", holding an image read from
// the user's own radio, whose identification bytes every write to the radio reuses.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// Reads and checks the template at `path` (UTF-8) into `buffer`; on success the buffer holds it
// (magic "TPL", filler zeroed). The version field is not tested.
Outcome ReadTemplate(RadioDataFile& buffer, const std::string& path);
// The same checks over bytes already read; `path` is only shown in messages.
Outcome ReadTemplateBytes(std::span<const std::uint8_t> fileBytes, const std::string& path,
                          RadioDataFile& buffer);

// The start-up check of the configured template (the main window is not there yet, so nothing
// else tells the user which file is meant): ReadTemplate's outcome, its message followed by
// "Template file:" and the path where the message does not name the file already.
Outcome CheckTemplateAtStartup(const std::string& path);

// Writes `workingCopy` as the template file `path` for Create Template: the template magic,
// the image checksum, the file checksum (zero filler), then the one atomic write. Whatever the
// result, the working copy ends with the data file magic back in place and its checksums and
// filler set as written. Run RebuildChannelSummaries on it first.
Outcome WriteTemplate(RadioDataFile& workingCopy, const std::string& path);

}  // namespace zq4
