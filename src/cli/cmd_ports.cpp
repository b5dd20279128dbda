// zq4m-cli ports: the serial devices as the Setup Port dialog numbers them, one a line:
// COMn, a tab, the device, a tab, its description.
#include <string>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/link/port_setup.h"

namespace zq4::cli {

namespace {

int RunPorts(const CliArguments& args);

const CliCommand kPorts{"ports", {}, {}, RunPorts};

int RunPorts(const CliArguments&) {
  EnsureEventLoop();
  qtport::SerialBackend backend;
  int n = 0;
  for (const auto& d : link::ListPortDevices(backend)) {
    PrintOutputLine("COM" + std::to_string(++n) + "\t" + d.path + "\t" + d.description);
  }
  return kExitOk;
}

const CliRegistration kRegistration(kPorts);

}  // namespace

}  // namespace zq4::cli
