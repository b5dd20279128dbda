// zq4m-cli receive --port DEV -o OUT.rdf: Get data from the radio into a new document, saved as
// a radio data file.
#include <memory>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/document/data_file_writer.h"
#include "core/document/new_document.h"
#include "core/link/clone_receive.h"
#include "core/link/radio_commands.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {

namespace {

int RunReceive(const Args& args);

const CliCommand kReceive{"receive", "receive --port DEV -o OUT.rdf [--retries N]", RunReceive};

int RunReceive(const Args& args) {
  LinkOptions options;
  std::string out, problem;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (TakeLinkOption(args, i, options, problem)) {
      if (!problem.empty())
        return UsageError(kReceive, problem);
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else {
      return UsageError(kReceive, "unexpected argument '" + args[i] + "'");
    }
  }
  if (options.port.empty())
    return UsageError(kReceive, "--port DEV is missing");
  if (out.empty())
    return UsageError(kReceive, "-o OUT.rdf is missing");

  auto state = std::make_unique<ProgramState>();
  InitNewDocument(state->document);
  state->workingCopy = state->document;
  auto backend = std::make_shared<qtport::QtSerialBackend>();
  if (!OpenLinkPort(state->port, backend, options.port))
    return kExitFailed;
  bool received = link::ReceiveIntoDocument(*state, [&](RadioDataFile& wc) {
    link::CloneReceive machine(state->port, wc.Image());
    machine.Start();
    return RunTransfer(machine, backend.get(), options.retries);
  });
  state->port.Close();
  if (!received)
    return kExitFailed;
  RebuildChannelSummaries(state->document);
  Outcome written = WriteRadioDataFile(state->document, out);
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kReceive);

}  // namespace

}  // namespace zq4::cli
