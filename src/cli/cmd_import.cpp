// zq4m-cli import FILE.rdf IN ...: the Import command without its dialogs. A list in a known
// layout is read by that layout's columns (--layout); any other list through the mapping, which
// comes from the header line, then --map. Every listed record is selected (or the first N);
// --list prints the selection list, rows the radio cannot store go to stderr with their line and
// reason; -o stores the selection and writes the data file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/channel_target.h"
#include "cli/cli.h"
#include "cli/load_document.h"
#include "core/common/number_text.h"
#include "core/common/radio_text.h"
#include "core/common/utf8_path.h"
#include "core/exchange/import_run.h"
#include "core/exchange/layout_import.h"

namespace zq4::cli {
namespace {

// One character, "\t" for a tab, an empty value for none. A character beyond ASCII (typed as
// UTF-8, "§") is the radio character of the same code, as the desktop dialog takes it; the field
// reader then matches its UTF-8 form and its single Latin-1 byte.
std::optional<int> Separator(const std::string& value) {
  if (value.empty())
    return kNoSeparator;
  if (value == "\\t")
    return '\t';
  if (value.size() == 1)
    return static_cast<unsigned char>(value[0]);
  std::u32string decoded;
  if (DecodeUtf8(value, decoded) && decoded.size() == 1 && decoded[0] <= 0xFF)
    return static_cast<int>(decoded[0]);
  return std::nullopt;
}

// How the list is read: auto (a known layout when the header row names one, else the mapping),
// mapped (always the mapping) or one layout.
struct LayoutChoice {
  bool mapped = false;
  std::optional<ChannelLayout> layout;
};

std::optional<LayoutChoice> LayoutOption(const std::string& value) {
  if (value == "auto")
    return LayoutChoice{};
  if (value == "mapped")
    return LayoutChoice{true, std::nullopt};
  static const std::pair<const char*, ChannelLayout> kNames[] = {
      {"multi-radio", ChannelLayout::kMultiRadio},
      {"directory", ChannelLayout::kDirectory},
      {"commercial", ChannelLayout::kCommercial},
      {"plan", ChannelLayout::kPlan}};
  for (const auto& [name, layout] : kNames) {
    if (value == name)
      return LayoutChoice{false, layout};
  }
  return std::nullopt;
}

// "NAME=FIELD,NAME=FIELD": each entry gives that definition that field (0: no field, which
// takes away what the header line assigned).
bool ApplyMap(const std::string& text, FieldMap& map, std::string& problem) {
  std::size_t at = 0;
  // Each round cuts one entry and steps over its comma: in "A=1,B=2" the entries end at 3 and 7,
  // then at becomes 8, past the size of 7, and the loop stops. Because of the <=, an empty text or
  // a trailing comma still yields an empty entry, which is refused below.
  while (at <= text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos)
      end = text.size();
    std::string entry = text.substr(at, end - at);
    // The last '=' divides the entry, so a name may contain one itself: "A=B=3" is the name "A=B"
    // and field 3.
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

int RunImport(const CliArguments& args);

constexpr const char* kLayoutProblem =
    "--layout takes auto, mapped, multi-radio, directory, commercial or plan";
constexpr const char* kFieldSepProblem = "--field-sep takes one character";
constexpr const char* kTextSepProblem = "--text-sep takes one character";
constexpr const char* kSelectProblem = "--select needs a number";
bool IsSeparator(const std::string& v) {
  return Separator(v).has_value();
}

const CliCommand kImport{
    "import",
    {"FILE.rdf", "IN"},
    {{"--layout", "auto|mapped|multi-radio|directory|commercial|plan", false, kLayoutProblem,
      [](const std::string& v) { return LayoutOption(v).has_value(); }, kLayoutProblem},
     {"--headers"},
     {"--field-sep", "C", false, kFieldSepProblem, IsSeparator, kFieldSepProblem},
     {"--text-sep", "C", false, kTextSepProblem, IsSeparator, kTextSepProblem},
     {"--map", "NAME=FIELD,...", false, "--map needs NAME=FIELD,..."},
     kStartOption,
     {"--select", "N", false, kSelectProblem,
      [](const std::string& v) { return PlainUnsigned(v).has_value(); }, kSelectProblem},
     {"--list"},
     OutputOption(false)},
    RunImport,
    ArgumentCount::kAfterReading,
    OptionForm::kDashAndMore,
    UnknownText::kUnknownOption};

int RunImport(const CliArguments& args) {
  const auto& files = args.Plain();
  ImportOptions options;
  options.headers = args.Has("--headers");
  if (args.Has("--field-sep"))
    options.fieldSeparator = *Separator(args.Value("--field-sep"));
  if (args.Has("--text-sep"))
    options.textSeparator = *Separator(args.Value("--text-sep"));
  const std::vector<std::string> maps = args.Values("--map");
  std::optional<int> select;
  if (args.Has("--select"))
    select = PlainUnsigned(args.Value("--select"));
  const bool list = args.Has("--list");
  LayoutChoice choice;
  if (args.Has("--layout"))
    choice = *LayoutOption(args.Value("--layout"));

  auto document = std::make_unique<RadioDataFile>();
  if (!LoadDocument(files[0], *document))
    return kExitFailed;

  const std::string& inputName = files[1];  // as typed
  options.path = inputName;
  options.title = PathUtf8(Utf8Path(files[1]).filename());
  ImportFile file;
  Outcome opened = OpenImportFile(options, file);
  PrintMessages(opened.messages);
  if (!opened.ok)
    return kExitFailed;

  auto workingCopy = std::make_unique<RadioDataFile>(*document);
  ImportSelection selection;
  std::optional<RecognisedList> recognised;
  ImportMapping mapping;
  if (!choice.mapped)
    recognised = RecogniseImportFile(file, choice.layout);
  if (choice.layout && !recognised) {
    std::fprintf(stderr, "import: no header row of a %s in the first %zu records of %s\n",
                 ChannelLayoutName(*choice.layout), kLayoutSearchRecords, inputName.c_str());
    return kExitFailed;
  }
  if (recognised) {
    if (!maps.empty())
      return UsageError(kImport,
                        "--map applies to lists read through the mapping (--layout mapped)");
    Outcome built = BuildLayoutSelection(file, *recognised, *workingCopy, selection);
    PrintMessages(built.messages);
    if (!built.ok)
      return kExitFailed;
  } else {
    PrintMessages(PrepareImportMapping(file, options, mapping).messages);
    for (const auto& m : maps) {
      std::string problem;
      if (!ApplyMap(m, mapping.map, problem))
        return UsageError(kImport, problem);
    }
    PrintMessages(
        BuildImportSelection(file, options, mapping.map, *workingCopy, selection).messages);
  }
  for (std::size_t i = 0; i < selection.records.size(); ++i) {
    if (selection.Refused(i)) {
      std::fprintf(stderr, "import: line %zu: %s\n", selection.lineNumbers[i],
                   RadioTextToUtf8(selection.refusals[i]).c_str());
    }
  }
  if (list) {
    for (std::size_t i = 0; i < selection.records.size(); ++i) {
      if (!selection.Refused(i))
        PrintOutputLine(recognised ? LayoutListLineUtf8(selection.records[i])
                                   : ImportListLineUtf8(selection.records[i]));
    }
  }
  // An import that takes nothing says why and writes nothing.
  std::size_t storable = 0;
  for (std::size_t i = 0; i < selection.records.size(); ++i) storable += !selection.Refused(i);
  if (storable == 0) {
    const std::size_t dataLines = file.lineCount - (options.headers && file.lineCount ? 1 : 0);
    if (recognised || !selection.records.empty()) {  // every row refused, as reported
      std::fprintf(stderr, "import: no row of %s holds a channel the radio can store\n",
                   inputName.c_str());
    } else if (dataLines > 0 && mapping.map[kDefRxFrequency] == 0) {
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
  if (!args.Has("-o"))
    return kExitOk;

  std::vector<std::size_t> chosen;
  for (std::size_t j = 0; j < selection.records.size(); ++j) {
    if (select && chosen.size() >= static_cast<std::size_t>(*select))
      break;
    if (!selection.Refused(j))
      chosen.push_back(j);
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "import: --select 0 stores no channel\n");
    return kExitFailed;
  }
  Outcome stored =
      StoreImportSelection(*workingCopy, selection, chosen, StartText(args, *document), false);
  PrintMessages(stored.messages);
  if (!stored.ok)
    return kExitFailed;
  return WriteTarget(*workingCopy, args);
}

const CliRegistration kRegistration{kImport};

}  // namespace
}  // namespace zq4::cli
