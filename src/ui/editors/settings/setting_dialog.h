// The Settings dialog (object name "settingDialog"): the radio's set-mode settings that the main
// view does not show.
#pragma once

#include <string_view>

#include "ui/editors/settings/editor_dialog.h"

class QComboBox;
class QLineEdit;

namespace zq4 {

// Edits the WorkingCopy's settings; Run() gives 0 for OK, -1 for Cancel.
class SettingDialog : public EditorDialog {
 public:
  SettingDialog(QWidget* owner, EditorSession& session);

 protected:
  void AfterShow() override;

 private:
  // A list or an edit bound to the field row of that name.
  QComboBox* List(std::string_view name);
  QLineEdit* Edit(std::string_view name);

  QComboBox* symbol_ = nullptr;
  QLineEdit* symbolText_ = nullptr;
};

}  // namespace zq4
