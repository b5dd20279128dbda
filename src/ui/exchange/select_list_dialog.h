// The selection dialog (object name "selectListDialog"): the records of the import file the radio
// can take, of which the user selects those to store from a starting memory on. Its controls: the
// counts "inList", "selected" and "available", "startingMemory", "overwrite", "selectionList",
// "selectAllButton", "unselectAllButton", "okButton", "cancelButton", "helpButton".
#pragma once

#include <QDialog>
#include <cstddef>
#include <string>
#include <vector>

#include "core/exchange/import_run.h"
#include "core/model/radio_data_file.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;

namespace zq4 {

class SelectListDialog : public QDialog {
 public:
  // Lists `selection` (built from the file by the caller) under "Import Data - <file title>".
  SelectListDialog(QWidget* owner, const std::string& fileTitle, const ImportSelection& selection,
                   RadioDataFile& workingCopy, bool nineKhzMode);
  // Shows it. True for OK: the selected records are stored into the working copy and its
  // summaries rebuilt; `stored` receives how many channels were written. False for Cancel:
  // nothing is written.
  bool Run(std::size_t* stored = nullptr);

 private:
  QLabel* CountLabel(const char* name);
  // The number of selected lines, from the selection's ranges (no list of 100,000 indexes).
  std::size_t SelectedCount() const;
  void ShowSelectedCount();
  std::vector<std::size_t> SelectedRows() const;
  void Ok();

  const ImportSelection& selection_;
  RadioDataFile& workingCopy_;
  bool nineKhz_;
  std::size_t stored_ = 0;
  std::vector<int> refusedRows_;  // in increasing order
  QLabel* inList_;
  QLabel* selected_;
  QLabel* available_;
  QLineEdit* start_;
  QCheckBox* overwrite_;
  QListView* list_;
};

}  // namespace zq4
