// zq4m-cli template --port DEV -o T.tpl: Create Template from the radio.
#include <memory>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/link/radio_commands.h"

namespace zq4::cli {

namespace {

int RunTemplate(const CliArguments& args);

const CliCommand kTemplate{
    "template",
    {},
    {PortOption(), ReceiveOutputOption("T.tpl"), RetriesOption(), WaitOption()},
    RunTemplate};

int RunTemplate(const CliArguments& args) {
  const LinkOptions options = LinkOptionsOf(args);
  const std::string out = args.Value("-o");

  auto state = std::make_unique<ProgramState>();
  // The callback runs only after a successful transfer, before ReceiveNewDocument closes the port.
  // Its result is passed on, so a template that could not be written counts as a failed receive.
  bool created = ReceiveNewDocument(*state, options, [&] {
    Outcome written = link::CreateTemplateFile(*state, *state, state->settings, out);
    PrintMessages(written.messages);
    return written.ok;
  });
  return created ? kExitOk : kExitFailed;
}

// The constructor enters the command in the list that main searches by name.
const CliRegistration kRegistration(kTemplate);

}  // namespace

}  // namespace zq4::cli
