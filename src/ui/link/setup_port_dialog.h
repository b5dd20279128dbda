// The Setup Port dialog ("DlgProcSetupPort"): "None" and COM1..COM9, each naming the device it
// stands for on this computer.
#pragma once

#include <vector>

#include "core/link/port_setup.h"

class QWidget;

namespace zq4 {

// Returns the chosen index 0..9, or -1 for Cancel and the close box.
int DlgProcSetupPort(QWidget* owner, const std::vector<link::SetupEntry>& entries, int selected);

}  // namespace zq4
