// zq4m-cli receive --port DEV -o OUT.rdf: Get data from the radio into a new document, saved as
// a radio data file.
#include <memory>

#include "cli/cli.h"
#include "cli/radio_link.h"
#include "core/document/data_file_writer.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {

namespace {

int RunReceive(const CliArguments& args);

const CliCommand kReceive{
    "receive",
    {},
    {PortOption(), ReceiveOutputOption("OUT.rdf"), RetriesOption(), WaitOption()},
    RunReceive};

int RunReceive(const CliArguments& args) {
  const LinkOptions options = LinkOptionsOf(args);
  const std::string out = args.Value("-o");

  auto state = std::make_unique<ProgramState>();
  if (!ReceiveNewDocument(*state, options))
    return kExitFailed;
  RebuildChannelSummaries(state->document);
  Outcome written = WriteRadioDataFile(state->document, out);
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kReceive);

}  // namespace

}  // namespace zq4::cli
