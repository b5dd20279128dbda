// zq4m-cli check FILE [--template]: reads FILE as a radio data file (or a template) with every
// check of the desktop program and prints only the messages it would show.
#include <memory>

#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/document/template_file.h"

namespace zq4::cli {

namespace {

int RunCheck(const Args& args);

const CliCommand kCheck{"check", "check FILE [--template]", RunCheck};

int RunCheck(const Args& args) {
  std::string file;
  bool asTemplate = false;
  for (const auto& a : args) {
    if (a == "--template") {
      asTemplate = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError(kCheck, "unknown option '" + a + "'");
    } else if (file.empty()) {
      file = a;
    } else {
      return UsageError(kCheck, "more than one FILE");
    }
  }
  if (file.empty())
    return UsageError(kCheck, "FILE is missing");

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
