// zq4m-cli import FILE.rdf IN ...: the Import command without its dialogs. The mapping comes
// from the header line, then --map; every listed record is selected (or the first N); --list
// prints the selection list; -o stores the selection and writes the data file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/channel_target.h"
#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/common/number_text.h"
#include "core/common/utf8_path.h"
#include "core/exchange/import_run.h"

namespace zq4::cli {
namespace {

int RunImport(const Args& args);
const CliCommand kImport{
    "import",
    "import FILE.rdf IN [--headers] [--field-sep C] [--text-sep C] [--map NAME=FIELD,...] "
    "[--start N] [--select N] [--list] [-o OUT.rdf]",
    RunImport};

// One character, "\t" for a tab, an empty value for none.
std::optional<int> Separator(const std::string& value) {
  if (value.empty())
    return kNoSeparator;
  if (value == "\\t")
    return '\t';
  if (value.size() == 1)
    return static_cast<unsigned char>(value[0]);
  return std::nullopt;
}

// "NAME=FIELD,NAME=FIELD": each entry gives that definition that field (0: no field, which
// takes away what the header line assigned).
bool ApplyMap(const std::string& text, FieldMap& map, std::string& problem) {
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos)
      end = text.size();
    std::string entry = text.substr(at, end - at);
    std::size_t eq = entry.rfind('=');
    int definition = eq == std::string::npos ? 0 : DefinitionOfName(entry.substr(0, eq));
    auto field = eq == std::string::npos ? std::nullopt : PlainUnsigned(entry.substr(eq + 1));
    if (!definition || !field) {
      problem = "bad --map entry '" + entry + "'";
      return false;
    }
    AssignField(map, definition, static_cast<int>(*field));
    at = end + 1;
  }
  return true;
}

int RunImport(const Args& args) {
  TargetArguments target;
  ImportOptions options;
  std::vector<std::string> maps;
  std::optional<int> select;
  bool list = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headers") {
      options.headers = true;
    } else if (a == "--list") {
      list = true;
    } else if (a == "--field-sep" || a == "--text-sep") {
      auto v = OptionValue(args, i);
      auto sep = v ? Separator(*v) : std::nullopt;
      if (!sep)
        return UsageError(kImport, a + " takes one character");
      (a == "--field-sep" ? options.fieldSeparator : options.textSeparator) = *sep;
    } else if (a == "--map") {
      auto v = OptionValue(args, i);
      if (!v)
        return UsageError(kImport, "--map needs NAME=FIELD,...");
      maps.push_back(*v);
    } else if (a == "--select") {
      auto v = OptionValue(args, i);
      select = v ? PlainUnsigned(*v) : std::nullopt;
      if (!select)
        return UsageError(kImport, "--select needs a number");
    } else if (std::string problem; !TakeTargetArgument(args, i, target, problem)) {
      return UsageError(kImport, problem);
    }
  }
  if (target.files.size() != 2)
    return UsageError(kImport, "");

  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(target.files[0], *document))
    return kExitFailed;

  const std::string& inputName = target.files[1];  // as typed
  options.path = inputName;
  options.title = PathUtf8(Utf8Path(target.files[1]).filename());
  ImportFile file;
  Outcome opened = OpenImportFile(options, file);
  PrintMessages(opened.messages);
  if (!opened.ok)
    return kExitFailed;

  ImportMapping mapping;
  PrintMessages(PrepareImportMapping(file, options, mapping).messages);
  for (const auto& m : maps) {
    std::string problem;
    if (!ApplyMap(m, mapping.map, problem))
      return UsageError(kImport, problem);
  }

  auto workingCopy = std::make_unique<RadioDataFile>(*document);
  ImportSelection selection;
  PrintMessages(BuildImportSelection(file, options, mapping.map, *workingCopy, selection).messages);
  if (list) {
    for (const auto& record : selection.records) PrintOutputLine(ImportListLineUtf8(record));
  }
  // An import that takes nothing says why and writes nothing.
  if (selection.records.empty()) {
    const std::size_t dataLines = file.lineCount - (options.headers && file.lineCount ? 1 : 0);
    if (dataLines > 0 && mapping.map[kDefRxFrequency] == 0) {
      std::fprintf(stderr,
                   "import: no field of %s is the RX Frequency (give --headers or --map \"RX "
                   "Frequency=N\")\n",
                   inputName.c_str());
    } else {
      std::fprintf(stderr, "import: no line of %s holds a receive frequency the radio covers\n",
                   inputName.c_str());
    }
    return kExitFailed;
  }
  if (!target.output)
    return kExitOk;

  std::size_t n = selection.records.size();
  if (select)
    n = std::min<std::size_t>(n, static_cast<std::size_t>(*select));
  if (n == 0) {
    std::fprintf(stderr, "import: --select 0 stores no channel\n");
    return kExitFailed;
  }
  std::vector<std::size_t> chosen(n);
  for (std::size_t j = 0; j < n; ++j) chosen[j] = j;
  Outcome stored =
      StoreImportSelection(*workingCopy, selection, chosen, StartText(target, *document), false);
  PrintMessages(stored.messages);
  if (!stored.ok)
    return kExitFailed;
  return WriteTarget(*workingCopy, target);
}

const CliRegistration kRegistration{kImport};

}  // namespace
}  // namespace zq4::cli
