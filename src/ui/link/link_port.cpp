/*
 * Keeps the program's one CommPort joined to a shared backend, opens it at start-up, closes it at
 * the end, and runs the port setup. The functions that use the port get it through Port(), which
 * attaches the backend first.
 */
#include "ui/link/link_port.h"

#include "core/link/port_setup.h"
#include "qtport/qt_serial_backend.h"
#include "ui/app/app_state.h"
#include "ui/app/message_seam.h"
#include "ui/app/startup.h"
#include "ui/link/setup_port_dialog.h"

namespace zq4 {

namespace {
std::shared_ptr<link::CommBackend>& Backend() {
  static std::shared_ptr<link::CommBackend> backend;
  return backend;
}

link::CommPort& Port() {
  link::CommPort& port = App().port;
  // A backend set earlier through SetLinkBackend is kept; the serial one is made only when there
  // is none.
  if (!Backend())
    Backend() = std::make_shared<qtport::QtSerialBackend>();
  if (port.Backend() != Backend().get())
    port.SetBackend(Backend());
  return port;
}

const StartupStepRegistration kOpen{StartupStep::OpenPort, &OpenPortAtStart};
const StartupStepRegistration kClose{StartupStep::ClosePort, [](QWidget*) { Port().Close(); }};
}  // namespace

void SetLinkBackend(std::shared_ptr<link::CommBackend> backend) {
  // The port is closed while it still has the old backend, before that one is replaced.
  App().port.Close();
  Backend() = std::move(backend);
  App().port.SetBackend(Backend());
}

void OpenPortAtStart(QWidget* mainWindow) {
  link::CommPort& port = Port();
  const ProgramSettings& s = App().settings;
  // The setting must be loaded before Open, which takes no arguments of its own.
  port.LoadSetting(std::to_string(s.com), s.comDevice, link::PortOverride());
  Outcome opened = port.Open();
  ShowMessages(mainWindow, opened.messages);
}

bool RunSetupPort(QWidget* owner) {
  link::SetupHooks hooks;
  hooks.showDialog = [owner](const std::vector<link::SetupEntry>& entries, int selected) {
    return DlgProcSetupPort(owner, entries, selected);
  };
  hooks.show = [owner](const Message& m) { ShowMessage(owner, m); };
  // Updates the settings in memory, then writes number and device, so the next start loads the
  // same pair.
  hooks.save = [](int number, const std::string& device) {
    ProgramSettings& s = App().settings;
    s.com = number;
    s.comDevice = device;
    WriteComSetting(s);
    WriteComDeviceSetting(s);
  };
  return link::RunSetup(Port(), hooks);
}

bool EnsurePortOpen(QWidget* owner) {
  if (Port().IsOpen())
    return true;
  return RunSetupPort(owner);
}

}  // namespace zq4
