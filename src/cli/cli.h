// The command-line tool's commands. Each command lives in its own cmd_*.cpp and registers itself
// with a static CliRegistration, so adding a command touches no other file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"

namespace zq4::cli {

// Exit statuses: 0 success, 1 refused or failed (after its message), 2 wrong usage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

using Args = std::vector<std::string>;  // the arguments after the command name

struct CliCommand {
  const char* name;
  const char* usage;  // one line, e.g. "check FILE [--template]"
  int (*run)(const Args& args);
};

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

// Prints "usage: zq4m-cli USAGE" for one command and returns kExitUsage.
int UsageError(const CliCommand& command, const std::string& problem);

}  // namespace zq4::cli
