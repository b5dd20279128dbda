// zq4m-cli export FILE.rdf OUT.csv [--layout multi-radio]: the Export command's file, in the
// program's own layout or in the multi-radio layout of 21 columns.
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/atomic_file.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/export_multi_radio.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {
namespace {

int RunExport(const CliArguments& args);

constexpr const char* kLayoutProblem = "--layout takes multi-radio";
const CliCommand kExport{
    "export",
    {"FILE.rdf", "OUT.csv"},
    {{"--layout", "multi-radio", false, kLayoutProblem,
      [](const std::string& v) { return v == "multi-radio"; }, kLayoutProblem}},
    RunExport,
    ArgumentCount::kAfterReading,
    OptionForm::kDeclaredOnly};

int RunExport(const CliArguments& args) {
  const auto& files = args.Plain();
  const bool multiRadio = args.Has("--layout");
  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(files[0], *document))
    return kExitFailed;
  RebuildChannelSummaries(*document);
  Outcome written = WriteFileAtomically(
      files[1], multiRadio ? ExportMultiRadioText(*document) : ExportCsvText(*document));
  PrintMessages(written.messages);
  return written.ok ? kExitOk : kExitFailed;
}

// The constructor adds kExport to the list main searches by name.
const CliRegistration kRegistration{kExport};

}  // namespace
}  // namespace zq4::cli
