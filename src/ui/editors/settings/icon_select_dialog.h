// The Icon Select dialog (object name "iconSelectDialog"): fifteen picture columns; each column's
// top visible picture is the radio's icon of that choice.
#pragma once

#include "ui/editors/settings/editor_dialog.h"

namespace zq4 {

// Edits the WorkingCopy's icon choices; Run() gives 0 for OK, -1 for Cancel.
class IconSelectDialog : public EditorDialog {
 public:
  IconSelectDialog(QWidget* owner, EditorSession& session);
};

}  // namespace zq4
