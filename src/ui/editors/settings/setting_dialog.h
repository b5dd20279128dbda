// The Settings dialog: the radio's set-mode settings that the main view does not show.
#pragma once

class QWidget;

namespace zq4 {

struct EditorSession;

// Edits the WorkingCopy's settings; 0 for OK, -1 for Cancel.
int DlgProcSetting(QWidget* owner, EditorSession& session);

}  // namespace zq4
