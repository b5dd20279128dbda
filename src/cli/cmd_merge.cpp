// zq4m-cli merge FILE.rdf OTHER.rdf ... -o OUT.rdf: the Merge command without its dialog.
#include <memory>

#include "cli/channel_target.h"
#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/exchange/merge.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

int RunMerge(const Args& args);
const CliCommand kMerge{"merge",
                        "merge FILE.rdf OTHER.rdf [--key K] [--use-key] [--ham-only] "
                        "[--overwrite] [--start N] -o OUT.rdf",
                        RunMerge};

int RunMerge(const Args& args) {
  TargetArguments target;
  MergeOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--use-key") {
      options.useKey = true;
    } else if (a == "--ham-only") {
      options.hamOnly = true;
    } else if (a == "--overwrite") {
      options.overwrite = true;
    } else if (a == "--key") {
      auto v = OptionValue(args, i);
      if (!v)
        return UsageError(kMerge, "--key needs a text");
      options.key = *v;
    } else if (std::string problem; !TakeTargetArgument(args, i, target, problem)) {
      // Reached only for arguments that none of the merge options above claimed; problem then
      // holds the text to print.
      return UsageError(kMerge, problem);
    }
  }
  // Unlike import, merge cannot run without -o. The test also protects WriteTarget, which
  // dereferences output.
  if (target.files.size() != 2 || !target.output)
    return UsageError(kMerge, "");

  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(target.files[0], *document))
    return kExitFailed;
  MergeSource source;
  Outcome loaded = LoadMergeFile(target.files[1], source);
  PrintMessages(loaded.messages);
  if (!loaded.ok)
    return kExitFailed;

  // StartText is evaluated before MergeOk is entered, so a default start comes from the free run
  // as it was before the merge. MergeOk then works on the loaded document itself, which reaches
  // the disk only through WriteTarget below.
  MergeOkResult result = MergeOk(*document, source, options, StartText(target, *document), false);
  PrintMessages(result.messages);
  // Any other end returns before WriteTarget, so a merge that did not complete writes no output
  // file.
  if (result.end != MergeEnd::Merged)
    return kExitFailed;
  // The merge has changed the document, so its summaries are rebuilt before it is written.
  RebuildChannelSummaries(*document);
  return WriteTarget(*document, target);
}

const CliRegistration kRegistration{kMerge};

}  // namespace
}  // namespace zq4::cli
