// The WX Names dialog: the names the radio shows for its ten weather channels.
#pragma once

class QWidget;

namespace zq4 {

struct EditorSession;

// Edits the WorkingCopy's WX channel names; 0 for OK, -1 for Cancel.
int DlgProcWxNames(QWidget* owner, EditorSession& session);

}  // namespace zq4
