// The Autodial dialog (object name "autodialDialog"): the nine DTMF autodial memories.
#pragma once

#include <vector>

#include "ui/editors/settings/editor_dialog.h"

class QCheckBox;
class QLineEdit;

namespace zq4 {

// Edits the WorkingCopy's autodial memories; Run() gives 0 for OK, -1 for Cancel. A memory that
// cannot be stored keeps the dialog open with the focus on it.
class AutodialDialog : public EditorDialog {
 public:
  AutodialDialog(QWidget* owner, EditorSession& session);

 protected:
  ShowOptions Options() const override;

 private:
  void SwitchDisplay(bool on);

  std::vector<QLineEdit*> edits_;
  QCheckBox* symbols_ = nullptr;
};

}  // namespace zq4
