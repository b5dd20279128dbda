// The "Merge Memories" dialog (object name "mergeDialog"): which channels of the other file
// qualify, where they go, and the merge on OK. Its controls: "radioType", the counts
// "availableMemories" and "selected", "commentKey", "useKey", "hamOnly", "startChannel", "group2",
// "overwrite", "okButton", "cancelButton", "helpButton".
#pragma once

#include <QDialog>

#include "core/exchange/merge.h"
#include "core/program/program_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zq4 {

class MergeDialog : public QDialog {
 public:
  // The dialog over `document` with the choices kept in `options` for the run.
  MergeDialog(QWidget* owner, RadioDataFile& document, const MergeSource& source,
              MergeOptions& options, bool nineKhzMode);
  // Shows it: true when the channels were merged (the caller marks the document changed), false
  // when nothing changed (Cancel, or nothing selected after its message).
  bool Run();

 private:
  void Recount();
  void Ok();

  RadioDataFile& document_;
  const MergeSource& source_;
  MergeOptions& options_;
  bool nineKhz_;
  bool merged_ = false;
  QLabel* available_;
  QLabel* selected_;
  QLineEdit* key_;
  QCheckBox* useKey_;
  QCheckBox* hamOnly_;
  QLineEdit* start_;
  QCheckBox* group2_;
  QCheckBox* overwrite_;
};

}  // namespace zq4
