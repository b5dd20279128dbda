// The menu commands of the settings editors. Each edits the document through the WorkingCopy:
// the editor changes only the WorkingCopy, and OK commits it when some byte differs. Settings,
// PROX and Autodial take the main view's pending values first; WX Names and Icon Select do not.
#pragma once

class QWidget;

namespace zq4 {

void EditSettings(QWidget* owner);  // "&Settings..." (152)
void EditProx(QWidget* owner);      // "P&ROX" (153)
void EditAutodial(QWidget* owner);  // "&Autodial..." (144)
void EditWxNames(QWidget* owner);   // "&WX Names..." (155)
void EditIcons(QWidget* owner);     // "&Icon Select" (156)

}  // namespace zq4
