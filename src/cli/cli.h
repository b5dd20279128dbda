// The command-line tool's commands. Each command lives in its own cmd_*.cpp and registers itself
// with a static CliRegistration, so adding a command touches no other file.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/message.h"

namespace zq4::cli {

// Exit statuses: 0 success, 1 refused or failed (after its message), 2 wrong usage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

using Args = std::vector<std::string>;  // the arguments after the command name

// One option of a command: "--name VALUE", or a flag when `value` is null. The usage line shows
// it as "[--name VALUE]", without the brackets when it is required.
struct CliOption {
  const char* name;
  const char* value = nullptr;
  bool required = false;
  // The problem when the value is missing at the end of the line; null: the option is then an
  // unexpected argument.
  const char* noValue = nullptr;
  // Whether the value is one the command takes, and the problem when it is not.
  bool (*accepts)(const std::string& value) = nullptr;
  const char* badValue = nullptr;
};

// How a command tells of its plain arguments (the ones the usage line names first).
enum class ArgumentCount {
  kWhileReading,   // one too many: "more than one FILE"; an empty one fills no place; a missing
                   // one: "NAME is missing"; a required option counts only with a value
  kAfterReading,   // a wrong number or a missing required option: the usage line alone
  kBeforeReading,  // checked first: none gives "NAME is missing", too many the usage line alone
};
// Which arguments are options: those that begin with "-" and are longer than it, any that
// begins with "-", or only the ones the command declares (the rest are plain arguments).
enum class OptionForm { kDashAndMore, kAnyDash, kDeclaredOnly };
// How an argument the command does not take is named.
enum class UnknownText { kUnexpectedArgument, kUnknownOptionQuoted, kUnknownOption };

struct CliCommand;

// The arguments as the command's table read them.
class CliArguments {
 public:
  const std::vector<std::string>& Plain() const { return plain_; }
  bool Has(std::string_view option) const;
  // The last value given to `option` (an option given twice keeps the second), "" when absent.
  std::string Value(std::string_view option) const;
  std::vector<std::string> Values(std::string_view option) const;  // every one, in order

 private:
  friend int ReadArguments(const CliCommand&, const Args&, CliArguments&);
  std::vector<std::string> plain_;
  std::vector<std::pair<std::string, std::string>> options_;  // (name, value or "") in order
};

struct CliCommand {
  const char* name;
  std::vector<const char*> arguments;  // the plain arguments' names, e.g. "FILE.rdf"
  std::vector<CliOption> options;
  int (*run)(const CliArguments& args);
  ArgumentCount count = ArgumentCount::kWhileReading;
  OptionForm optionForm = OptionForm::kDashAndMore;
  UnknownText unknown = UnknownText::kUnexpectedArgument;
};

// The usage line: the name, the plain arguments, then the options, e.g. "check FILE [--template]".
std::string UsageLine(const CliCommand& command);

// Reads `args` by the command's table into `out`; kExitOk, or the usage error's status after
// printing it.
int ReadArguments(const CliCommand& command, const Args& args, CliArguments& out);

struct CliRegistration {
  explicit CliRegistration(CliCommand command);
};

// Prints a message as "CAPTION: TEXT" on standard error.
void PrintMessage(const Message& message);
void PrintMessages(const std::vector<Message>& messages);
// Everything the tool prints is UTF-8: radio bytes go through RadioTextToUtf8
// (core/common/radio_text.h) before they reach these; file names print as they were typed.
// One line of a command's result on standard output.
void PrintOutputLine(std::string_view utf8);
// Flushes standard output after `who` (the command) printed its result. When a write or the flush
// failed, prints "WHO: Error writing output" on standard error and returns kExitFailed in place
// of a success; otherwise returns `status`. main() runs it after every command.
int FinishOutput(const char* who, int status);

// Prints "zq4m-cli NAME: PROBLEM" (when there is one) and "usage: zq4m-cli USAGE" for one
// command and returns kExitUsage.
int UsageError(const CliCommand& command, const std::string& problem);

}  // namespace zq4::cli
