// zq4m-cli send FILE.rdf --template T.tpl --port DEV: Send data to the radio. The file is read
// as Open reads it; the image goes out with the template's identification bytes.
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "cli/radio_link.h"
#include "core/document/template_file.h"
#include "core/link/clone_send.h"
#include "core/link/radio_commands.h"

namespace zq4::cli {

namespace {

int RunSend(const CliArguments& args);

const CliCommand kSend{
    "send", {"FILE.rdf"}, {{"--template", "T.tpl", true}, PortOption(), RetriesOption()}, RunSend};

int RunSend(const CliArguments& args) {
  const LinkOptions options = LinkOptionsOf(args);
  const std::string& file = args.Plain()[0];
  const std::string templatePath = args.Value("--template");

  auto state = std::make_unique<ProgramState>();
  if (!LoadDocument(file, state->document))
    return kExitFailed;
  auto templ = std::make_unique<RadioDataFile>();
  Outcome read = ReadTemplate(*templ, templatePath);
  PrintMessages(read.messages);
  if (!read.ok)
    return kExitFailed;

  auto backend = std::make_shared<qtport::SerialBackend>();
  if (!OpenLinkPort(state->port, backend, options.port))
    return kExitFailed;
  bool sent = link::SendFromDocument(*state, [&](RadioDataFile& wc) {
    link::CloneSend machine(state->port, wc.Image());
    machine.Start();
    return RunTransfer(machine, backend.get(), options.retries,
                       [&] { return machine.Press(templ->Image()); });
  });
  CloseLinkPort(state->port);
  return sent ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kSend);

}  // namespace

}  // namespace zq4::cli
