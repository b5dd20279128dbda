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

int RunSend(const Args& args);

const CliCommand kSend{"send", "send FILE.rdf --template T.tpl --port DEV [--retries N]", RunSend};

int RunSend(const Args& args) {
  LinkOptions options;
  std::string file, templatePath, problem;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (TakeLinkOption(args, i, options, problem)) {
      if (!problem.empty())
        return UsageError(kSend, problem);
    } else if (args[i] == "--template" && i + 1 < args.size()) {
      templatePath = args[++i];
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return UsageError(kSend, "unexpected argument '" + args[i] + "'");
    } else if (file.empty()) {
      file = args[i];
    } else {
      return UsageError(kSend, "more than one FILE");
    }
  }
  if (file.empty())
    return UsageError(kSend, "FILE.rdf is missing");
  if (templatePath.empty())
    return UsageError(kSend, "--template T.tpl is missing");
  if (options.port.empty())
    return UsageError(kSend, "--port DEV is missing");

  auto state = std::make_unique<ProgramState>();
  if (!LoadDocument(file, state->document))
    return kExitFailed;
  auto templ = std::make_unique<RadioDataFile>();
  Outcome read = ReadTemplate(*templ, templatePath);
  PrintMessages(read.messages);
  if (!read.ok)
    return kExitFailed;

  auto backend = std::make_shared<qtport::QtSerialBackend>();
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
