// The menu commands of the settings editors. Each edits the document through the WorkingCopy:
// the editor changes only the WorkingCopy, and OK commits it when some byte differs. Each finds
// the main view's edits in the document already.
#pragma once

#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

void EditSettings(ProgramState& state, QWidget* owner);  // "&Settings..." (152)
void EditProx(ProgramState& state, QWidget* owner);      // "P&ROX" (153)
void EditAutodial(ProgramState& state, QWidget* owner);  // "&Autodial..." (144)
void EditWxNames(ProgramState& state, QWidget* owner);   // "&WX Names..." (155)
void EditIcons(ProgramState& state, QWidget* owner);     // "&Icon Select" (156)

}  // namespace zq4
