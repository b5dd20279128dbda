// The selection dialog ("DlgSelectList"): the records of the import file the radio can take, of
// which the user selects those to store from a starting memory on.
#pragma once

#include <cstddef>
#include <string>

#include "core/exchange/import_run.h"
#include "core/model/radio_data_file.h"

class QWidget;

namespace zq4 {

// Lists `selection` (built from the file by the caller) under "Import Data - <file title>".
// 0 for OK: the selected records are stored into `workingCopy` and its summaries rebuilt;
// `stored` receives how many channels were written. -1 for Cancel: nothing is written.
int DlgProcSelectList(QWidget* owner, const std::string& fileTitle,
                      const ImportSelection& selection, RadioDataFile& workingCopy,
                      bool nineKhzMode, std::size_t* stored = nullptr);

}  // namespace zq4
