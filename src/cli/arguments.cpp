// Reading a command's arguments by its table, and the usage line made from the same table.
#include <algorithm>

#include "cli/cli.h"

namespace zq4::cli {

bool CliArguments::Has(std::string_view option) const {
  return std::any_of(options_.begin(), options_.end(),
                     [&](const auto& given) { return given.first == option; });
}

std::string CliArguments::Value(std::string_view option) const {
  for (auto it = options_.rbegin(); it != options_.rend(); ++it) {
    if (it->first == option)
      return it->second;
  }
  // A flag that was given also yields "" here, so only Has can tell it from an absent option.
  return {};
}

std::vector<std::string> CliArguments::Values(std::string_view option) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : options_) {
    if (name == option)
      values.push_back(value);
  }
  return values;
}

std::string UsageLine(const CliCommand& command) {
  std::string line = command.name;
  for (const char* argument : command.arguments) line += std::string(" ") + argument;
  for (const CliOption& option : command.options) {
    std::string shown = option.name;
    if (option.value)
      shown += std::string(" ") + option.value;
    // A required "-o" with value "OUT.rdf" adds " -o OUT.rdf"; an optional one adds " [-o
    // OUT.rdf]".
    line += option.required ? " " + shown : " [" + shown + "]";
  }
  return line;
}

namespace {

std::string Unknown(const CliCommand& command, const std::string& argument) {
  switch (command.unknown) {
    case UnknownText::kUnexpectedArgument:
      return "unexpected argument '" + argument + "'";
    case UnknownText::kUnknownOptionQuoted:
      return "unknown option '" + argument + "'";
    case UnknownText::kUnknownOption:
      break;
  }
  return "unknown option " + argument;
}

// A lone "-" is a plain argument under kDashAndMore but an option under kAnyDash. The size tests
// come first so that an empty argument is never indexed.
bool LooksLikeOption(const CliCommand& command, const std::string& argument) {
  switch (command.optionForm) {
    case OptionForm::kDashAndMore:
      return argument.size() > 1 && argument[0] == '-';
    case OptionForm::kAnyDash:
      return !argument.empty() && argument[0] == '-';
    case OptionForm::kDeclaredOnly:
      break;
  }
  return false;
}

// Matches the whole name, so "--start=5" does not find "--start". The result points into
// `command.options` and is valid only as long as that vector is unchanged.
const CliOption* FindOption(const CliCommand& command, const std::string& argument) {
  for (const CliOption& option : command.options) {
    if (argument == option.name)
      return &option;
  }
  return nullptr;
}

}  // namespace

int ReadArguments(const CliCommand& command, const Args& args, CliArguments& out) {
  out = CliArguments{};
  const std::size_t places = command.arguments.size();
  // Counts every argument, options and their values included, before any is looked at.
  if (command.count == ArgumentCount::kBeforeReading && args.size() != places) {
    return UsageError(command, args.empty() && places > 0
                                   ? std::string(command.arguments[0]) + " is missing"
                                   : "");
  }
  const bool byPlace = command.count == ArgumentCount::kWhileReading;
  // An empty string marks a place as still free, which the search and the final check below rely
  // on.
  if (byPlace)
    out.plain_.resize(places);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Declared options are looked up before the dash rules, so they are recognised under every
    // OptionForm.
    if (const CliOption* option = FindOption(command, a)) {
      std::string value;
      if (option->value) {
        if (i + 1 >= args.size())
          return UsageError(command, option->noValue ? option->noValue : Unknown(command, a));
        // Takes the next argument whatever it looks like, so "-o --start" stores "--start" as the
        // value of "-o". Advancing `i` keeps the value from being read again as an argument.
        value = args[++i];
        if (option->accepts && !option->accepts(value))
          return UsageError(command, option->badValue);
      }
      out.options_.emplace_back(option->name, value);
    } else if (places == 0 || LooksLikeOption(command, a)) {
      // A command without plain arguments refuses every undeclared word here, whatever its
      // OptionForm.
      return UsageError(command, Unknown(command, a));
    } else if (!byPlace) {
      out.plain_.push_back(a);
    } else {
      // Fills the first free place. With one place, "" then "a.rdf" leaves "a.rdf" there, since
      // storing "" keeps the place free; once all are filled, even "" is one too many.
      auto empty = std::find_if(out.plain_.begin(), out.plain_.end(),
                                [](const std::string& p) { return p.empty(); });
      if (empty == out.plain_.end())
        return UsageError(command, "more than one FILE");
      *empty = a;
    }
  }
  if (command.count == ArgumentCount::kAfterReading) {
    bool complete = out.plain_.size() == places;
    for (const CliOption& option : command.options) {
      // Has is enough in this mode, so a required option given with an empty value passes.
      if (option.required && !out.Has(option.name))
        complete = false;
    }
    return complete ? kExitOk : UsageError(command, "");
  }
  for (std::size_t place = 0; byPlace && place < places; ++place) {
    if (out.plain_[place].empty())
      return UsageError(command, std::string(command.arguments[place]) + " is missing");
  }
  for (const CliOption& option : command.options) {
    // Value looks at the last occurrence, so a later empty value makes an option given earlier
    // count as missing.
    if (option.required && out.Value(option.name).empty()) {
      return UsageError(command, std::string(option.name) + " " +
                                     (option.value ? option.value : "") + " is missing");
    }
  }
  return kExitOk;
}

}  // namespace zq4::cli
