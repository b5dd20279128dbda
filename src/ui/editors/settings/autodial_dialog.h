// The Autodial dialog: the nine DTMF autodial memories.
#pragma once

class QWidget;

namespace zq4 {

struct EditorSession;

// Edits the WorkingCopy's autodial memories; 0 for OK, -1 for Cancel. A memory that cannot be
// stored keeps the dialog open with the focus on it.
int DlgProcAutoDial(QWidget* owner, EditorSession& session);

}  // namespace zq4
