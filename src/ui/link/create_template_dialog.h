// The Create Template dialog ("DLLDlgCreateTemplate", procedure DlgProcCreateTemplate): the name
// of the template file, written into the data folder from the image just received.
#pragma once

#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// 0 when the template was written, -1 for Cancel and the close box.
int DlgProcCreateTemplate(QWidget* owner, ProgramState& state);

}  // namespace zq4
