// The Import dialog ("DlgImport"): the file chosen with Browse and the reading options.
#pragma once

#include "core/exchange/import_definitions.h"
#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// 0 for Begin (the options then hold the file and how to read it), -1 for Cancel. Browse starts
// in the folder of the "ImportDir" setting and writes the chosen file's folder back there. When
// the chosen file is a list in a known layout the dialog says which ("Recognised layout: ...")
// and offers "Map fields by hand...", which also ends it with 0 and sets `mapByHand`.
int DlgProcImport(QWidget* owner, const ProgramSettings& settings, ImportOptions& options,
                  bool* mapByHand = nullptr);

}  // namespace zq4
