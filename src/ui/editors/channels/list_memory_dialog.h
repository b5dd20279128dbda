// The memory list ("DLLDlgListMemory", caption "Memory Channels"), procedure DlgProcListMemory:
// all memory channels of the WorkingCopy of the edited document, one line each, with Edit, Up,
// Down, Insert, Clear, Delete and copy, cut and paste by the keyboard.
#pragma once

#include "core/document/edited_document.h"

class QWidget;

namespace zq4 {

// 0 after OK (the group table is then written back into the WorkingCopy), -1 after Cancel.
int DlgProcListMemory(QWidget* owner, EditedDocument& edited);

}  // namespace zq4
