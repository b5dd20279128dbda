// Reading a radio data file: every check in its order, each failure with its own message. The
// destination is scratch storage (the WorkingCopy): callers adopt it only on success; on failure
// it holds whatever had been read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/common/message.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// Reads the file at `path` (UTF-8) into `dest`. A success may carry the "Error 1377" warning,
// after which the file is loaded with its stored image checksum.
Outcome ReadRadioDataFile(RadioDataFile& dest, const std::string& path);

// The same checks over the bytes of a file already read; `path` is only shown in messages.
Outcome ReadRadioDataFileBytes(std::span<const std::uint8_t> fileBytes, const std::string& path,
                               RadioDataFile& dest);

}  // namespace zq4
