// zq4m-cli new [--defaults FILE] -o OUT.rdf: writes a new document as saving it from the desktop
// program writes it: the standard header and the default image, the channel summaries rebuilt,
// both checksums and the filler. --defaults applies the main view's share of that defaults file,
// as a new document gets it when the main-view defaults are used on New.
#include <memory>

#include "cli/cli.h"
#include "core/document/data_file_writer.h"
#include "core/document/defaults.h"
#include "core/document/new_document.h"
#include "core/editors/editor_defaults.h"
#include "core/editors/main_view_tables.h"
#include "core/model/channel_summaries.h"

namespace zq4::cli {

namespace {

int RunNew(const CliArguments& args);

const CliCommand kNew{"new",
                      {},
                      {{"--defaults", "FILE", false, "--defaults needs a file name"},
                       {"-o", "OUT.rdf", true, "-o needs a file name"}},
                      RunNew};

int RunNew(const CliArguments& args) {
  const std::string out = args.Value("-o");
  const std::string defaultsFile = args.Value("--defaults");

  auto document = std::make_unique<RadioDataFile>();
  InitNewDocument(*document);
  if (!defaultsFile.empty()) {
    DefaultsBuffer defaults{};
    if (!FillDefaults(defaultsFile, document->Image(), defaults)) {
      PrintMessage(StopMessage("Cannot open file:\n" + defaultsFile));
      return kExitFailed;
    }
    ApplyDefaultsRows(MainViewTables().defaults, defaults, document->Image());
  }
  RebuildChannelSummaries(*document);
  Outcome outcome = WriteRadioDataFile(*document, out);
  PrintMessages(outcome.messages);
  return outcome.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kNew);

}  // namespace

}  // namespace zq4::cli
