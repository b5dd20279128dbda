// Start-up and shut-down of the desktop program, in their order:
//   single instance (a second start raises the first window and its open dialog, then exits -1),
//   the settings file and the template check, the main window with its menu, the picture bundle
//   (without it: the resources message, exit 0), the main view, showing the window, opening the
//   serial port, the first document, the file named on the command line, the defaults, the
//   template reminder for a first-time user, the display font; then the event loop; at the end
//   the port is closed, the font removed and the bundle released.
// The serial-port steps belong to the radio link; it registers them with StartupStepRegistration
// from its own file.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

enum class StartupStep {
  OpenPort,   // after the main window is shown, before the first document; owner the main window
  ClosePort,  // after the event loop ended
};

using StartupHandler = std::function<void(ProgramState& state, QWidget* mainWindow)>;
struct StartupStepRegistration {
  StartupStepRegistration(StartupStep step, StartupHandler handler);
};

// The folder of "Orvik.ini" and "zq4.def": $ZQ4M_CONFIG_DIR when set, else the user's
// configuration folder. Created when missing.
QString ConfigFolder();
// The initial data folder of a first run: the user's documents folder.
QString DocumentsFolder();

// The single-instance name of this configuration folder.
QString SingleInstanceName();

// Runs the start-up up to the event loop. Empty when the program runs on; otherwise the exit
// code (-1 another instance was raised, 0 the bundle is missing).
std::optional<int> StartProgram(const std::vector<std::string>& args);
// The shut-down after the event loop: port, font, bundle, the main window and the instance name.
void StopProgram();
// Everything: start-up, the event loop, shut-down. With ZQ4M_QUIT_WHEN_SHOWN=1 in the
// environment the program closes itself as soon as its window is shown (start-up benchmark).
int RunProgram(const std::vector<std::string>& args);

}  // namespace zq4
