// zq4m-cli new -o OUT.rdf: writes a new document as saving it from the desktop program writes
// it: the standard header and the default image, the channel summaries rebuilt, both checksums
// and the filler.
#include <memory>

#include "cli/cli.h"
#include "core/document/data_file_writer.h"
#include "core/document/new_document.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {

namespace {

int RunNew(const Args& args);

const CliCommand kNew{"new", "new -o OUT.rdf", RunNew};

int RunNew(const Args& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      if (i + 1 >= args.size())
        return UsageError(kNew, "-o needs a file name");
      out = args[++i];
    } else {
      return UsageError(kNew, "unexpected argument '" + args[i] + "'");
    }
  }
  if (out.empty())
    return UsageError(kNew, "-o OUT.rdf is missing");

  auto document = std::make_unique<RadioDataFile>();
  InitNewDocument(*document);
  RebuildChannelSummaries(*document);
  Outcome outcome = WriteRadioDataFile(*document, out);
  PrintMessages(outcome.messages);
  return outcome.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kNew);

}  // namespace

}  // namespace zq4::cli
