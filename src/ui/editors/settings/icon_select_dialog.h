// The Icon Select dialog: fifteen picture columns; each column's top visible picture is the
// radio's icon of that choice.
#pragma once

class QWidget;

namespace zq4 {

struct EditorSession;

// Edits the WorkingCopy's icon choices; 0 for OK, -1 for Cancel.
int DlgProcIconSelect(QWidget* owner, EditorSession& session);

}  // namespace zq4
