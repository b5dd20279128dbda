// The PROX dialog (object name "proxDialog"): the paired-radio range check and the identifier the
// radio sends for it.
#pragma once

#include "ui/editors/settings/editor_dialog.h"

namespace zq4 {

// Edits the WorkingCopy's PROX fields; Run() gives 0 for OK, -1 for Cancel.
class ProxDialog : public EditorDialog {
 public:
  ProxDialog(QWidget* owner, EditorSession& session);
};

}  // namespace zq4
