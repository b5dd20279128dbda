// "&Export..." (150): the used memory channels as a comma-separated file.
#pragma once

#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// Asks for the file ("Export Radio File", starting in the data folder with the name chosen at the
// previous export of this run) and writes the export of `file` there. True when a file was
// written; every failure shows its message.
bool ExportCsv(QWidget* owner, ProgramState& state, const RadioDataFile& file);

}  // namespace zq4
