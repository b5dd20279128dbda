// zq4m-cli report FILE: the printed report of a radio data file as text, one line per line.
#include <cstdio>
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/common/utf8_path.h"
#include "core/print/report.h"

namespace zq4::cli {

namespace {

int RunReport(const CliArguments& args);

const CliCommand kReport{"report",
                         {"FILE"},
                         {},
                         RunReport,
                         ArgumentCount::kBeforeReading,
                         OptionForm::kAnyDash,
                         UnknownText::kUnknownOption};
const CliRegistration kRegisterReport(kReport);

int RunReport(const CliArguments& args) {
  const std::string& path = args.Plain()[0];

  auto file = std::make_unique<RadioDataFile>();
  // Read as the document: the reader's checks, then the band repair of Open.
  if (!LoadDocument(path, *file))
    return kExitFailed;

  ReportText report;
  const std::string fileName = PathUtf8(Utf8Path(path).filename());
  Outcome built = BuildReport(*file, fileName, report);
  PrintMessages(built.messages);
  if (!built.ok)
    return kExitFailed;
  // UTF-8 like every text of the tool; the title line names the file as it was typed.
  for (const std::string& line : ReportUtf8Lines(report)) PrintOutputLine(line);
  FreeReport(report);
  return kExitOk;
}

}  // namespace

}  // namespace zq4::cli
