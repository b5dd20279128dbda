// The Setup Port command: choosing the port, opening it, saving the choice, and putting the
// previous port back when the new one cannot be opened. The dialog itself is the desktop's; it
// is reached through a hook, so the whole loop runs in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "core/link/comm_port.h"

namespace zq4::link {

// One line of the dialog's list: "None", then COM1..COM9.
struct SetupEntry {
  std::string text;    // "COM1 - /dev/ttyUSB0 (FT232R USB UART)"
  std::string device;  // empty for "None" and for a COMn without a device
};

// The device named by the ZQ4M_PORT environment variable, or empty.
std::string PortOverride();

// The serial devices in dialog order (USB adapters first, then by path), with the override
// device, when set, in front.
std::vector<PortDevice> ListPortDevices(CommBackend& backend);

std::vector<SetupEntry> SetupPortEntries(const std::vector<PortDevice>& devices);
// The entry whose device is the port's device; 0 ("None") when it is not plugged in.
int SetupPortSelection(const CommPort& port, const std::vector<SetupEntry>& entries);

struct SetupHooks {
  // Shows the dialog; returns the chosen index 0..9, or a negative value when cancelled.
  std::function<int(const std::vector<SetupEntry>& entries, int selected)> showDialog;
  std::function<void(const Message&)> show;
  // Saves the choice ("Com" and "ComDevice").
  std::function<void(int number, const std::string& device)> save;
};

// Returns whether a port is open afterwards.
bool RunSetup(CommPort& port, const SetupHooks& hooks);

}  // namespace zq4::link
