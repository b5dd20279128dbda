// F1 opens the help topic of the window the user is in: the active dialog's own Help button
// (its topic), or the help contents over the main window.
#pragma once

namespace zq4 {

// Installs the key on the application once; later calls do nothing.
void InstallHelpKey();

}  // namespace zq4
