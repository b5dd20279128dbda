// zq4m-cli template --port DEV -o T.tpl: Create Template from the radio.
#include <memory>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/document/new_document.h"
#include "core/link/clone_receive.h"
#include "core/link/radio_commands.h"

namespace zq4::cli {

namespace {

int RunTemplate(const Args& args);

const CliCommand kTemplate{"template", "template --port DEV -o T.tpl [--retries N]", RunTemplate};

int RunTemplate(const Args& args) {
  LinkOptions options;
  std::string out, problem;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (TakeLinkOption(args, i, options, problem)) {
      if (!problem.empty())
        return UsageError(kTemplate, problem);
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else {
      return UsageError(kTemplate, "unexpected argument '" + args[i] + "'");
    }
  }
  if (options.port.empty())
    return UsageError(kTemplate, "--port DEV is missing");
  if (out.empty())
    return UsageError(kTemplate, "-o T.tpl is missing");

  auto state = std::make_unique<ProgramState>();
  InitNewDocument(state->document);
  state->workingCopy = state->document;
  auto backend = std::make_shared<qtport::QtSerialBackend>();
  if (!OpenLinkPort(state->port, backend, options.port))
    return kExitFailed;
  bool created = link::ReceiveIntoDocument(*state, [&](RadioDataFile& wc) {
    link::CloneReceive machine(state->port, wc.Image());
    machine.Start();
    if (!RunTransfer(machine, backend.get(), options.retries))
      return false;
    Outcome written = link::CreateTemplateFile(*state, out);
    PrintMessages(written.messages);
    return written.ok;
  });
  state->port.Close();
  return created ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kTemplate);

}  // namespace

}  // namespace zq4::cli
