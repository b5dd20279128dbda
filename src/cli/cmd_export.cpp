// zq4m-cli export FILE.rdf OUT.csv: the Export command's file.
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/atomic_file.h"
#include "core/exchange/export_csv.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

// Declared first because kExport stores its address and its body hands kExport back to UsageError.
int RunExport(const Args& args);
const CliCommand kExport{"export", "export FILE.rdf OUT.csv", RunExport};

int RunExport(const Args& args) {
  if (args.size() != 2)
    return UsageError(kExport, "");
  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(args[0], *document))
    return kExitFailed;
  // Done before ExportCsvText reads the document, so the CSV text is built from one with fresh
  // summaries.
  RebuildChannelSummaries(*document);
  Outcome written = WriteFileAtomically(args[1], ExportCsvText(*document));
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

// The constructor adds kExport to the list main searches by name.
const CliRegistration kRegistration{kExport};

}  // namespace
}  // namespace zq4::cli
