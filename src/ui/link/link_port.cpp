#include "ui/link/link_port.h"

#include <QSocketNotifier>
#include <csignal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "core/link/port_setup.h"
#include "qtport/serial_backend.h"
#include "ui/app/message_seam.h"
#include "ui/app/startup.h"
#include "ui/link/setup_port_dialog.h"

namespace zq4 {

namespace {
std::shared_ptr<link::CommBackend>& Backend() {
  static std::shared_ptr<link::CommBackend> backend;
  return backend;
}

// The port on the program's backend.
link::CommPort& Port(link::CommPort& port) {
  if (!Backend())
    Backend() = std::make_shared<qtport::SerialBackend>();
  if (port.Backend() != Backend().get())
    port.SetBackend(Backend());
  return port;
}

#ifdef Q_OS_UNIX
// Ctrl+C and SIGTERM would end the program with the port open and its lock file left behind:
// the signal only wakes the event loop, which closes the port and then lets the signal end the
// program as it would have.
int gSignalPipe[2] = {-1, -1};
link::CommPort* gPortToClose = nullptr;  // the program's port, for the whole run

extern "C" void OnEndSignal(int sig) {
  unsigned char b = static_cast<unsigned char>(sig);
  [[maybe_unused]] ssize_t n = ::write(gSignalPipe[1], &b, 1);
}

void CloseThePortOnEndSignals(link::CommPort& port) {
  gPortToClose = &port;
  if (gSignalPipe[0] >= 0 || ::pipe(gSignalPipe) != 0)
    return;
  for (int fd : gSignalPipe) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  ::fcntl(gSignalPipe[1], F_SETFL, O_NONBLOCK);
  static QSocketNotifier* notifier = nullptr;  // for the whole run
  notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    unsigned char sig = 0;
    if (::read(gSignalPipe[0], &sig, 1) != 1)
      return;
    if (gPortToClose)
      gPortToClose->Close();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  });
  std::signal(SIGINT, OnEndSignal);
  std::signal(SIGTERM, OnEndSignal);
}
#else
void CloseThePortOnEndSignals(link::CommPort&) {}
#endif

const StartupStepRegistration kOpen{StartupStep::OpenPort,
                                    [](ProgramState& state, QWidget* mainWindow) {
                                      CloseThePortOnEndSignals(state.port);
                                      OpenPortAtStart(state, mainWindow);
                                    }};
const StartupStepRegistration kClose{
    StartupStep::ClosePort, [](ProgramState& state, QWidget*) { Port(state.port).Close(); }};
}  // namespace

void SetLinkBackend(link::CommPort& port, std::shared_ptr<link::CommBackend> backend) {
  port.Close();
  Backend() = std::move(backend);
  port.SetBackend(Backend());
}

void OpenPortAtStart(ProgramState& state, QWidget* mainWindow) {
  link::CommPort& port = Port(state.port);
  const ProgramSettings& s = state.settings;
  port.LoadSetting(std::to_string(s.com), s.comDevice, link::PortOverride());
  Outcome opened = port.Open();
  ShowMessages(mainWindow, opened.messages);
}

bool RunSetupPort(ProgramState& state, QWidget* owner) {
  link::SetupHooks hooks;
  hooks.showDialog = [owner](const std::vector<link::SetupEntry>& entries, int selected) {
    return SetupPortDialog(owner, entries, selected).Choose();
  };
  hooks.show = [owner](const Message& m) { ShowMessage(owner, m); };
  hooks.save = [owner, &state](int number, const std::string& device) {
    ProgramSettings& s = state.settings;
    s.com = number;
    s.comDevice = device;
    ShowMessages(owner, WritePortSettings(s).messages);
  };
  return link::RunSetup(Port(state.port), hooks);
}

bool EnsurePortOpen(ProgramState& state, QWidget* owner) {
  link::CommPort& port = Port(state.port);
  if (port.IsOpen() && !port.DeviceLost())
    return true;
  // A device that vanished while no transfer ran is reported now, once; then the port is
  // chosen again as for a closed one.
  if (port.DeviceLost()) {
    ShowMessage(owner, port.LostMessage());
    port.ForgetLoss();
  }
  return RunSetupPort(state, owner);
}

}  // namespace zq4
