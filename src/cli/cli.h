// The command-line tool's commands. Each command lives in its own cmd_*.cpp and registers itself
// with a static CliRegistration, so adding a command touches no other file.
#pragma once

#include <string>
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
// Prints "usage: zq4m-cli USAGE" for one command and returns kExitUsage.
int UsageError(const CliCommand& command, const std::string& problem);

}  // namespace zq4::cli
