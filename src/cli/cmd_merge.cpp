// zq4m-cli merge FILE.rdf OTHER.rdf ... -o OUT.rdf: the Merge command without its dialog.
#include <memory>

#include "cli/channel_target.h"
#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/exchange/merge.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

// Declared ahead because the command table below holds its address, while the body comes after the
// table.
int RunMerge(const CliArguments& args);
const CliCommand kMerge{"merge",
                        {"FILE.rdf", "OTHER.rdf"},
                        {{"--key", "K", false, "--key needs a text"},
                         {"--use-key"},
                         {"--ham-only"},
                         {"--overwrite"},
                         kStartOption,
                         OutputOption(true)},
                        RunMerge,
                        ArgumentCount::kAfterReading,
                        OptionForm::kDashAndMore,
                        UnknownText::kUnknownOption};

int RunMerge(const CliArguments& args) {
  // LoadDocument takes the first file as the document to be changed; the second is only a source,
  // read by LoadMergeFile into its own type.
  const auto& files = args.Plain();
  MergeOptions options;
  options.useKey = args.Has("--use-key");
  options.hamOnly = args.Has("--ham-only");
  options.overwrite = args.Has("--overwrite");
  // Independent of --use-key: --key alone fills the text but leaves useKey false.
  if (args.Has("--key"))
    options.key = args.Value("--key");

  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(files[0], *document))
    return kExitFailed;
  MergeSource source;
  Outcome loaded = LoadMergeFile(files[1], source);
  PrintMessages(loaded.messages);
  if (!loaded.ok)
    return kExitFailed;

  // The merge changes the document in memory only; each failure returns before WriteTarget, so no
  // output is written for it.
  MergeOkResult result = MergeOk(*document, source, options, StartText(args, *document), false);
  PrintMessages(result.messages);
  if (result.end != MergeEnd::Merged)
    return kExitFailed;
  // Must follow the merge and precede the write, so that the summaries are rebuilt from the merged
  // channels.
  RebuildChannelSummaries(*document);
  return WriteTarget(*document, args);
}

// Copies kMerge into the command list before main runs, so it has to stand below kMerge.
const CliRegistration kRegistration{kMerge};

}  // namespace
}  // namespace zq4::cli
