// The desktop program's serial port: the one CommPort of the program state on the QSerialPort
// backend (tests put a loopback cable in its place), its Setup Port command, and the port check
// of the radio commands.
#pragma once

#include <memory>

#include "core/link/comm_backend.h"
#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// The backend of the program's port, made on first use; a test may put its own in place (`port`
// is closed and takes it).
void SetLinkBackend(link::CommPort& port, std::shared_ptr<link::CommBackend> backend);

// Start-up: the saved port ("Com", "ComDevice", or $ZQ4M_PORT) is opened; failures are shown
// and the program runs on without a port.
void OpenPortAtStart(ProgramState& state, QWidget* mainWindow);
// "&Com port setup...": the Setup Port dialog until a choice sticks; true when a port is open.
bool RunSetupPort(ProgramState& state, QWidget* owner);
// The radio commands' port check: open, or Setup Port and open afterwards.
bool EnsurePortOpen(ProgramState& state, QWidget* owner);

}  // namespace zq4
