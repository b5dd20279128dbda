// The PROX dialog: the paired-radio range check and the identifier the radio sends for it.
#pragma once

class QWidget;

namespace zq4 {

struct EditorSession;

// Edits the WorkingCopy's PROX fields; 0 for OK, -1 for Cancel.
int DlgProcPROX(QWidget* owner, EditorSession& session);

}  // namespace zq4
