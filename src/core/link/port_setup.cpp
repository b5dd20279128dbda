/*
 * Turns the backend's devices into the numbered list of the Setup Port dialog and repeats the
 * dialog until a choice holds. Each round of RunSetup lists the devices afresh; after an answer it
 * closes the port, takes the new choice and tries to open it, and a failure restores the previous
 * choice and asks again. The loop ends on a cancel, on "None" or on a successful open.
 */
#include "core/link/port_setup.h"

#include <algorithm>
#include <cstdlib>

namespace zq4::link {

std::string PortOverride() {
  const char* value = std::getenv("ZQ4M_PORT");
  return value ? std::string(value) : std::string();
}

std::vector<PortDevice> ListPortDevices(CommBackend& backend) {
  std::vector<PortDevice> devices = OrderPortDevices(backend.enumerate());
  std::string override = PortOverride();
  if (!override.empty()) {
    // Removing the override's own entry first keeps it from being listed twice.
    std::erase_if(devices, [&](const PortDevice& d) { return d.path == override; });
    devices.insert(devices.begin(), PortDevice{override, "ZQ4M_PORT", false});
  }
  return devices;
}

std::vector<SetupEntry> SetupPortEntries(const std::vector<PortDevice>& devices) {
  std::vector<SetupEntry> entries{{"None", ""}};
  for (int n = 1; n <= kMaxPortNumber; ++n) {
    SetupEntry e{"COM" + std::to_string(n), ""};
#ifndef _WIN32
    // With two devices, COM1 and COM2 get a path while COM3 to COM9 keep an empty one; a tenth
    // device gets no entry.
    if (static_cast<std::size_t>(n) <= devices.size()) {
      const PortDevice& d = devices[static_cast<std::size_t>(n - 1)];
      e.device = d.path;
      e.text += " - " + d.path;
      if (!d.description.empty())
        e.text += " (" + d.description + ")";
    }
#else
    (void)devices;
    e.device = e.text;
#endif
    entries.push_back(std::move(e));
  }
  return entries;
}

int SetupPortSelection(const CommPort& port, const std::vector<SetupEntry>& entries) {
  if (port.Number() <= 0 || port.Device().empty())
    return 0;
  // Starts past "None", whose index 0 is also the answer for no match.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].device == port.Device())
      return static_cast<int>(i);
  }
  return 0;
}

bool RunSetup(CommPort& port, const SetupHooks& hooks) {
  for (;;) {
    if (port.Number() < 0 || port.Number() > kMaxPortNumber)
      port.Choose(0, "");
    std::vector<SetupEntry> entries;
    if (port.Backend())
      entries = SetupPortEntries(ListPortDevices(*port.Backend()));
    else
      entries = SetupPortEntries({});
    int chosen = hooks.showDialog(entries, SetupPortSelection(port, entries));
    // A cancel returns before Close, so the port keeps the state it had.
    if (chosen < 0 || chosen >= static_cast<int>(entries.size()))
      return port.IsOpen();

    // Copied before Choose overwrites them, because a failed open has to bring them back.
    const int previousNumber = port.Number();
    const std::string previousDevice = port.Device();
    const bool wasOpen = port.IsOpen();
    port.Close();
    port.Choose(chosen, entries[static_cast<std::size_t>(chosen)].device);

    Outcome opened = chosen == 0 ? Outcome::Success() : port.Open();
    for (const Message& m : opened.messages) hooks.show(m);
    if (chosen == 0 || opened.ok) {
      // Confirming the same port reopens it but saves nothing.
      if (port.Number() != previousNumber || port.Device() != previousDevice) {
        hooks.save(port.Number(), port.Device());
      }
      return port.IsOpen();
    }
    // The open failed and said why: the previous port comes back, quietly, and the user
    // chooses again.
    port.Choose(previousNumber, previousDevice);
    if (wasOpen)
      port.Reopen();
  }
}

}  // namespace zq4::link
