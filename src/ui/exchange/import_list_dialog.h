// The mapping dialog ("DlgImportList"): which field of a line holds which import definition,
// starting from what the header line names.
#pragma once

#include "core/exchange/import_definitions.h"
#include "core/exchange/import_run.h"

class QWidget;

namespace zq4 {

// Shows "Import Data - <file title>" over the fields of the first data line. 0 for OK (`map`
// then holds the assignments), -1 for Cancel. `map` is cleared when the dialog opens.
int DlgProcImportList(QWidget* owner, const ImportFile& file, const ImportOptions& options,
                      FieldMap& map);

}  // namespace zq4
