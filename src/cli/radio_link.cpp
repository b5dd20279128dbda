/*
 * Runs radio transfers for the command line: it turns options into link settings, opens the serial
 * port, and drives a link machine on a Qt event loop with progress and messages on stderr. A
 * transfer goes through OpenLinkPort, RunTransfer and CloseLinkPort, in that order. They share one
 * interrupt flag: the signal handler sets it, RunTransfer polls it to end the transfer, and
 * CloseLinkPort ends the process if it is set.
 */
#include "cli/radio_link.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/common/number_text.h"
#include "core/document/new_document.h"
#include "core/link/clone_receive.h"
#include "core/link/port_setup.h"
#include "core/link/radio_commands.h"
#include "qtport/link_driver.h"

namespace zq4::cli {

namespace {
// A type that a signal handler may write. It is not reset here, so one interrupt counts until the
// process ends.
volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void OnInterrupt(int) {
  gInterrupted = 1;
}

void CatchInterrupts(bool on) {
  std::signal(SIGINT, on ? OnInterrupt : SIG_DFL);
  std::signal(SIGTERM, on ? OnInterrupt : SIG_DFL);
}
}  // namespace

void CatchLinkInterrupts() {
  CatchInterrupts(true);
}

bool LinkInterrupted() {
  return gInterrupted != 0;
}

namespace {
// A whole number from 0 to `most` (as strtol reads it), or -1.
long Count(const std::string& v, long most) {
  char* end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  // The empty text needs its own test, since strtol reads it as 0 with nothing left over. "12x"
  // stops at the x and gives -1; an overflowing number comes back as LONG_MAX and fails the limit.
  return v.empty() || *end != '\0' || n < 0 || n > most ? -1 : n;
}
constexpr long kMostRetries = 1000;
constexpr long kMostWaitSeconds = 86400;
constexpr const char* kRetriesProblem = "--retries takes a number from 0 to 1000";
constexpr const char* kWaitProblem = "--wait takes a number of seconds from 0 to 86400";
}  // namespace

CliOption PortOption() {
  return {"--port", "DEV", true, "--port needs a value"};
}

CliOption RetriesOption() {
  return {"--retries",
          "N",
          false,
          "--retries needs a value",
          [](const std::string& v) { return Count(v, kMostRetries) >= 0; },
          kRetriesProblem};
}

CliOption WaitOption() {
  return {"--wait",
          "SECONDS",
          false,
          kWaitProblem,
          [](const std::string& v) { return Count(v, kMostWaitSeconds) >= 0; },
          kWaitProblem};
}

CliOption ReceiveOutputOption(const char* outName) {
  return {"-o", outName, true};
}

LinkOptions LinkOptionsOf(const CliArguments& args) {
  LinkOptions options;
  options.port = args.Value("--port");
  // An option not given leaves the default of LinkOptions. The option checks use the same Count
  // and limits, so a value they accept cannot become -1 here.
  if (args.Has("--retries"))
    options.retries = static_cast<int>(Count(args.Value("--retries"), kMostRetries));
  if (args.Has("--wait"))
    options.waitSeconds = static_cast<int>(Count(args.Value("--wait"), kMostWaitSeconds));
  return options;
}

void EnsureEventLoop() {
  if (QCoreApplication::instance())
    return;
  // QCoreApplication keeps references to argc and argv, so both must outlive this call.
  static int argc = 1;
  static char name[] = "zq4m-cli";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);  // lives until the tool exits
}

void ChooseLinkPort(link::CommPort& port, const std::shared_ptr<qtport::SerialBackend>& backend,
                    const std::string& portArgument) {
  EnsureEventLoop();
  port.SetBackend(backend);
  auto devices = link::ListPortDevices(*backend);
  int number = 0;
  if (portArgument.size() > 3 && portArgument.compare(0, 3, "COM") == 0 &&
      portArgument.find_first_not_of("0123456789", 3) == std::string::npos) {
    // Only "COM" followed by digits gets here; a bare "COM" is treated as a device path.
    number = Atoi(std::string_view(portArgument).substr(3));
#ifdef _WIN32
    // Windows names the device by its COM number itself (COM10 and above included).
    port.Choose(number, number >= 1 ? portArgument : "");
#else
    // COM3 takes the third listed device, index 2. For COM0 the index wraps to a huge value, but
    // the test for number >= 1 comes first and gives an empty path.
    std::size_t index = static_cast<std::size_t>(number - 1);
    port.Choose(number, number >= 1 && index < devices.size() ? devices[index].path : "");
#endif
  } else {
    // A typed path that is in the list gets the number the list gives it; one that is not there,
    // or lies beyond kMaxPortNumber, is chosen by path alone.
    for (std::size_t k = 0; k < devices.size() && k < link::kMaxPortNumber; ++k) {
      if (devices[k].path == portArgument)
        number = static_cast<int>(k + 1);
    }
    if (number > 0) {
      port.Choose(number, portArgument);
    } else {
      port.ChooseDevice(portArgument);
    }
  }
}

bool OpenLinkPort(link::CommPort& port, const std::shared_ptr<qtport::SerialBackend>& backend,
                  const std::string& portArgument) {
  ChooseLinkPort(port, backend, portArgument);
  // Set before opening, so that an interrupt during Open is only noted and the port still gets
  // closed.
  CatchInterrupts(true);
  Outcome opened = port.Open();
  if (!opened.ok && opened.messages.empty()) {
    PrintMessage(Message{port.Name() + ": Invalid or unsupported port.", link::kPortErrorCaption});
  }
  PrintMessages(opened.messages);
  // Also puts the default signal handling back after a failed open.
  if (!opened.ok)
    CloseLinkPort(port);
  return opened.ok;
}

void CloseLinkPort(link::CommPort& port) {
  port.Close();
  CatchInterrupts(false);
  // The exit comes after the port is closed and applies even if the transfer succeeded. It does
  // not return to the caller, so steps after this call, such as writing a received file, are not
  // run.
  if (gInterrupted)
    std::exit(kExitFailed);
}

namespace {
bool ErrorsGoToATerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return ::isatty(STDERR_FILENO) == 1;
#endif
}

// One percentage rewritten in place by a carriage return, on a terminal only. shown_ is -1 while
// no such line is open, so End adds a newline only when needed.
class ProgressLine {
 public:
  ProgressLine() : terminal_(ErrorsGoToATerminal()) {}
  ~ProgressLine() { End(); }
  void Show(long value) {
    int percent = link::ProgressPercent(value, static_cast<long>(kImageSize));
    if (!terminal_ || percent == shown_)
      return;
    shown_ = percent;
    std::fprintf(stderr, "\r%3d%%", percent);
    std::fflush(stderr);
  }
  void End() {
    if (terminal_ && shown_ >= 0)
      std::fputc('\n', stderr);
    shown_ = -1;
  }

 private:
  bool terminal_;
  int shown_ = -1;
};
}  // namespace

bool RunTransfer(link::LinkMachine& machine, qtport::SerialBackend* backend, int retries,
                 const std::function<link::LinkStep()>& press) {
  EnsureEventLoop();
  QEventLoop loop;
  ProgressLine line;
  bool ok = false;
  // The ask hook needs the driver, which is built after the hooks; the pointer is filled before
  // Start.
  qtport::LinkDriver* driverPtr = nullptr;
  qtport::LinkHooks hooks;
  hooks.show = [&](const Message& m) {
    line.End();
    PrintMessage(m);
  };
  hooks.progress = [&](long value) { line.Show(value); };
  hooks.finished = [&](bool success) {
    ok = success;
    loop.quit();
  };
  hooks.ask = [&](const Message& m) {
    line.End();
    PrintMessage(m);
    // Decided before the count goes down: with retries at 2, the first two questions are answered
    // with another try and the third gives up.
    bool again = retries > 0;
    if (again) {
      --retries;
      std::fprintf(stderr, "zq4m-cli: trying again\n");
    }
    if (press) {
      // The send goes idle after its questions: press Send again, or give up.
      QTimer::singleShot(0, &loop, [&, again] {
        // This runs later from the event loop, when the driver may already have ended.
        if (!driverPtr->Running())
          return;
        if (again) {
          driverPtr->Handle(press());
        } else {
          driverPtr->Cancel();
        }
      });
    }
    if (m.buttons == Buttons::Ok)
      return Answer::Ok;
    return again ? Answer::Retry : Answer::Cancel;
  };
  qtport::LinkDriver driver(machine, backend, hooks);
  driverPtr = &driver;
  // Ctrl+C and SIGTERM only set a flag; the transfer ends here, on the event loop.
  QTimer interrupts;
  QObject::connect(&interrupts, &QTimer::timeout, &loop, [&] {
    if (gInterrupted)
      driver.Interrupt();
  });
  interrupts.start(20);
  driver.Start();
  // Catches an interrupt that came while the port was opening, without waiting for the first timer
  // tick.
  if (gInterrupted)
    driver.Interrupt();
  if (press) {
    QTimer::singleShot(0, &loop, [&] { driver.Handle(press()); });
  }
  // If the driver has already finished, its quit came before exec and had no effect, so entering
  // the loop now would hang.
  if (driver.Running())
    loop.exec();
  return ok;
}

bool ReceiveNewDocument(ProgramState& state, const LinkOptions& options,
                        const std::function<bool()>& received) {
  InitNewDocument(state.document);
  auto backend = std::make_shared<qtport::SerialBackend>();
  if (!OpenLinkPort(state.port, backend, options.port))
    return false;
  bool ok = link::ReceiveIntoDocument(state, [&](RadioDataFile& wc) {
    link::CloneReceive machine(state.port, wc.Image());
    // Seconds become ticks: if a tick were 50 ms, 10 seconds would give 10 * 20 = 200.
    machine.SetPatience(options.waitSeconds * (1000 / link::kTickMilliseconds),
                        link::kQuietLimitTicks);
    machine.Start();
    if (!RunTransfer(machine, backend.get(), options.retries))
      return false;
    return !received || received();
  });
  CloseLinkPort(state.port);
  return ok;
}

}  // namespace zq4::cli
