// Reading radio data files for the commands of the tool, with the same reader, checks and
// messages as the desktop program. Messages are printed as "CAPTION: TEXT".
#pragma once

#include <string>

#include "core/model/radio_data_file.h"

namespace zq4::cli {

// Reads and checks FILE into `file`, printing every message of the reader (a warning after
// which the file loads, too). True when it loaded.
bool LoadDataFile(const std::string& path, RadioDataFile& file);

// LoadDataFile, then what Open does after a read, for commands that work on the file as the
// document (report, export, import, merge, send): the band normalisation when the image's version
// byte is not 0.
bool LoadDocument(const std::string& path, RadioDataFile& file);

}  // namespace zq4::cli
