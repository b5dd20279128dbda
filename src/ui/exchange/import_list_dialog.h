// The mapping dialog (object name "importListDialog"): which field of a line holds which import
// definition, starting from what the header line names. Its controls: "importFields",
// "definitions", a button per definition (DefinitionButtonName), "fixedLengthNotice" (for a file
// of fixed length fields), "okButton", "cancelButton", "helpButton".
#pragma once

#include <QDialog>
#include <array>

#include "core/exchange/import_definitions.h"
#include "core/exchange/import_run.h"

class QListWidget;
class QPushButton;

namespace zq4 {

// The object name of the button of `definition` (1..kImportDefinitionCount), named for what the
// definition holds: "rxFrequencyButton", "txFrequencyButton", ... "commentButton".
const char* DefinitionButtonName(int definition);

class ImportListDialog : public QDialog {
 public:
  // "Import Data - <file title>" over the fields of the first data line of `file`.
  ImportListDialog(QWidget* owner, const ImportFile& file, const ImportOptions& options);
  // Shows it: true for OK (`map` then holds the assignments), false for Cancel. `map` is cleared
  // when the dialog opens.
  bool Run(FieldMap& map);

 private:
  void ShowRow(int row);
  void EnableFreeButtons();
  void RowSelected(int row);
  int SelectedRow() const;
  void DefinitionPressed(int d);

  ImportMapping mapping_;
  FieldMap edit_;
  QListWidget* fields_;
  QListWidget* definitions_;
  std::array<QPushButton*, kImportDefinitionCount> buttons_{};
};

}  // namespace zq4
