// zq4m-cli merge FILE.rdf OTHER.rdf ... -o OUT.rdf: the Merge command without its dialog.
#include <memory>
#include <optional>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/data_file_writer.h"
#include "core/exchange/merge.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

int RunMerge(const Args& args);
const CliCommand kMerge{"merge",
                        "merge FILE.rdf OTHER.rdf [--key K] [--use-key] [--ham-only] "
                        "[--overwrite] [--start N] -o OUT.rdf",
                        RunMerge};

int RunMerge(const Args& args) {
  std::vector<std::string> files;
  MergeOptions options;
  std::optional<std::string> start, output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size())
        return std::nullopt;
      return args[++i];
    };
    if (a == "--use-key") {
      options.useKey = true;
    } else if (a == "--ham-only") {
      options.hamOnly = true;
    } else if (a == "--overwrite") {
      options.overwrite = true;
    } else if (a == "--key") {
      auto v = value();
      if (!v)
        return UsageError(kMerge, "--key needs a text");
      options.key = *v;
    } else if (a == "--start") {
      start = value();
      if (!start)
        return UsageError(kMerge, "--start needs a channel");
    } else if (a == "-o") {
      output = value();
      if (!output)
        return UsageError(kMerge, "-o needs a file");
    } else if (a.starts_with("-") && a.size() > 1) {
      return UsageError(kMerge, "unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2 || !output)
    return UsageError(kMerge, "");

  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(files[0], *document))
    return kExitFailed;
  MergeSource source;
  Outcome loaded = LoadMergeFile(files[1], source);
  PrintMessages(loaded.messages);
  if (!loaded.ok)
    return kExitFailed;

  std::string startText = start ? *start : std::to_string(FindLargestFreeRun(*document));
  MergeOkResult result = MergeOk(*document, source, options, startText, false);
  PrintMessages(result.messages);
  if (result.end != MergeEnd::Merged)
    return kExitFailed;
  RebuildChannelSummaries(*document);
  Outcome written = WriteRadioDataFile(*document, *output);
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration{kMerge};

}  // namespace
}  // namespace zq4::cli
