// The memory groups dialog ("DLLDlgGroupList"), procedure DlgProcListGroup: every memory channel
// beside the members of one of the five groups of the WorkingCopy of the edited document.
#pragma once

#include "core/document/edited_document.h"

class QWidget;

namespace zq4 {

// 0 after OK (the shown group saved), -1 after Cancel.
int DlgProcListGroup(QWidget* owner, EditedDocument& edited);

}  // namespace zq4
