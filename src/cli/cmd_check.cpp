// zq4m-cli check FILE [--template]: reads FILE as a radio data file (or a template) with every
// check of the desktop program and prints only the messages it would show.
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/template_file.h"

namespace zq4::cli {

namespace {

int RunCheck(const CliArguments& args);

const CliCommand kCheck{"check",
                        {"FILE"},
                        {{"--template"}},
                        RunCheck,
                        ArgumentCount::kWhileReading,
                        OptionForm::kDashAndMore,
                        UnknownText::kUnknownOptionQuoted};

int RunCheck(const CliArguments& args) {
  const std::string& file = args.Plain()[0];
  const bool asTemplate = args.Has("--template");

  auto record = std::make_unique<RadioDataFile>();
  if (!asTemplate)
    return LoadDataFile(file, *record) ? kExitOk : kExitFailed;
  Outcome outcome = ReadTemplate(*record, file);
  PrintMessages(outcome.messages);
  return outcome.ok ? kExitOk : kExitFailed;
}

const CliRegistration kRegistration(kCheck);

}  // namespace

}  // namespace zq4::cli
