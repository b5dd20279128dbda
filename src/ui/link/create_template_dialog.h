// The Create Template dialog (object name "createTemplateDialog"): the name of the template
// file ("templateName"), written into the data folder from the image just received; its buttons
// "createButton", "cancelButton", "helpButton".
#pragma once

#include <QDialog>

#include "core/program/program_state.h"

namespace zq4 {

class CreateTemplateDialog : public QDialog {
 public:
  CreateTemplateDialog(QWidget* owner, ProgramState& state);
  // True when the template was written; false for Cancel and the close box.
  bool Create();

 private:
  ProgramState& state_;
};

}  // namespace zq4
