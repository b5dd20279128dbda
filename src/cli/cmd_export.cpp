// zq4m-cli export FILE.rdf OUT.csv [--layout multi-radio]: the Export command's file, in the
// program's own layout or in the multi-radio layout of 21 columns.
#include <memory>

#include "cli/channel_target.h"
#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/atomic_file.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/export_multi_radio.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

int RunExport(const Args& args);
const CliCommand kExport{"export", "export FILE.rdf OUT.csv [--layout multi-radio]", RunExport};

int RunExport(const Args& args) {
  Args files;
  bool multiRadio = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--layout") {
      auto v = OptionValue(args, i);
      if (!v || *v != "multi-radio")
        return UsageError(kExport, "--layout takes multi-radio");
      multiRadio = true;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2)
    return UsageError(kExport, "");
  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(files[0], *document))
    return kExitFailed;
  RebuildChannelSummaries(*document);
  Outcome written = WriteFileAtomically(
      files[1], multiRadio ? ExportMultiRadioText(*document) : ExportCsvText(*document));
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration{kExport};

}  // namespace
}  // namespace zq4::cli
