// zq4m-cli cable --port DEV: the cable test. Prints what the test found and what was seen; exit 0
// when the cable answers, 1 otherwise (a port that does not open says so as the other radio
// commands do).
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/link/cable_test.h"
#include "qtport/link_driver.h"

namespace zq4::cli {

namespace {

int RunCable(const CliArguments& args);

const CliCommand kCable{"cable", {}, {PortOption()}, RunCable};

int RunCable(const CliArguments& args) {
  const std::string port = args.Value("--port");

  auto backend = std::make_shared<qtport::SerialBackend>();
  link::CommPort commPort;
  ChooseLinkPort(commPort, backend, port);
  link::CableTest test(commPort);
  CatchLinkInterrupts();  // the port and its lock file are released however the test ends
  link::LinkStep first = test.Start();
  if (first.action == link::LinkAction::Continue) {
    QEventLoop loop;
    qtport::LinkHooks hooks;
    hooks.show = [](const Message& m) { PrintMessage(m); };
    hooks.ask = [](const Message& m) {
      PrintMessage(m);
      return Answer::Cancel;
    };
    hooks.finished = [&](bool) { loop.quit(); };
    qtport::LinkDriver driver(test, backend.get(), hooks);
    QTimer interrupts;
    QObject::connect(&interrupts, &QTimer::timeout, &loop, [&] {
      if (LinkInterrupted())
        driver.Cancel();
    });
    interrupts.start(20);
    driver.Start();
    driver.Handle(std::move(first));
    if (driver.Running())
      loop.exec();
  } else {
    PrintMessages(first.notices);
  }
  CloseLinkPort(commPort);

  const link::CableResult& result = test.Result();
  if (result.verdict == link::CableVerdict::PortFailed) {
    PrintMessage(Message{result.text, link::kPortErrorCaption});
    return kExitFailed;
  }
  PrintOutputLine(result.text);
  PrintOutputLine(link::CableCountsText(result.counts));
  return result.Answered() ? kExitOk : kExitFailed;  // main() checks what was written
}

const CliRegistration kRegistration(kCable);

}  // namespace

}  // namespace zq4::cli
