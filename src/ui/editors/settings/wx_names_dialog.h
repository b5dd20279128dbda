// The WX Names dialog (object name "wxNamesDialog"): the names the radio shows for its ten weather
// channels.
#pragma once

#include "ui/editors/settings/editor_dialog.h"

namespace zq4 {

// Edits the WorkingCopy's WX channel names; Run() gives 0 for OK, -1 for Cancel.
class WxNamesDialog : public EditorDialog {
 public:
  WxNamesDialog(QWidget* owner, EditorSession& session);
};

}  // namespace zq4
