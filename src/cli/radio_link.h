// The radio commands' common part: the --port and --retries options, opening the port as the
// desktop program names it, and running a transfer on the event loop with a percentage line on
// a terminal. The tool asks nothing: a question is answered Cancel unless --retries allows more.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "core/link/comm_port.h"
#include "core/link/link_step.h"
#include "core/program/program_state.h"
#include "qtport/serial_backend.h"

namespace zq4::cli {

struct LinkOptions {
  std::string port;  // a device path or COMn
  int retries = 0;
  int waitSeconds = 60;  // receive and template: the wait for the radio's first byte, 0 for ever
};

// The radio commands' options: --port DEV (a device path or COMn), --retries N and, for the
// receiving commands, --wait SECONDS and -o OUT without which the usage line is shown.
CliOption PortOption();
CliOption RetriesOption();
CliOption WaitOption();
CliOption ReceiveOutputOption(const char* outName);
// The options as the command line gave them.
LinkOptions LinkOptionsOf(const CliArguments& args);

// The one Qt event loop the tool needs for its transfers.
void EnsureEventLoop();

// Chooses the port of --port (a device path or COMn) on a QSerialPort backend; opens nothing.
void ChooseLinkPort(link::CommPort& port, const std::shared_ptr<qtport::SerialBackend>& backend,
                    const std::string& portArgument);
// Chooses and opens the port of --port on a QSerialPort backend; prints its messages. From here
// until CloseLinkPort, Ctrl+C and SIGTERM stop the transfer as Cancel does instead of killing
// the tool, so the port (and its lock file) is always released.
bool OpenLinkPort(link::CommPort& port, const std::shared_ptr<qtport::SerialBackend>& backend,
                  const std::string& portArgument);
// Closes the port; after an interruption the tool then exits 1.
void CloseLinkPort(link::CommPort& port);
// For a command that opens the port itself (the cable test): Ctrl+C and SIGTERM only set the
// flag LinkInterrupted() from here until CloseLinkPort.
void CatchLinkInterrupts();
bool LinkInterrupted();

// Runs a transfer until it ends. `press` (the send) starts it and starts it again after a
// question whose answer left it idle, while retries last.
bool RunTransfer(link::LinkMachine& machine, qtport::SerialBackend* backend, int retries,
                 const std::function<link::LinkStep()>& press = nullptr);

// Get data from the radio: a new document in `state`, the port of --port opened, the image
// received into the WorkingCopy, the port closed. `received` runs on the complete image before it
// becomes the Document and may still refuse it (template writes its file there).
bool ReceiveNewDocument(ProgramState& state, const LinkOptions& options,
                        const std::function<bool()>& received = nullptr);

}  // namespace zq4::cli
