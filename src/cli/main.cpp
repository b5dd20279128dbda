// zq4m-cli: the program's operations without windows, for scripts and for programming several
// radios alike. Messages go to standard error as "CAPTION: TEXT"; exit 0 success, 1 refused or
// failed, 2 wrong usage. The tool reads and writes neither the settings file nor the defaults
// file: what it needs comes from its arguments.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/cli.h"

namespace zq4::cli {

namespace {
std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}

void PrintUsage(std::FILE* out) {
  std::fputs("usage: zq4m-cli COMMAND ...\ncommands:\n", out);
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return std::string(a.name) < b.name; });
  for (const auto& c : commands) std::fprintf(out, "  %s\n", c.usage);
}
}  // namespace

CliRegistration::CliRegistration(CliCommand command) { Commands().push_back(command); }

void PrintMessage(const Message& m) {
  std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
}

void PrintMessages(const std::vector<Message>& messages) {
  for (const auto& m : messages) PrintMessage(m);
}

int UsageError(const CliCommand& command, const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "zq4m-cli %s: %s\n", command.name, problem.c_str());
  std::fprintf(stderr, "usage: zq4m-cli %s\n", command.usage);
  return kExitUsage;
}

}  // namespace zq4::cli

int main(int argc, char** argv) {
  using namespace zq4::cli;
  if (argc < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "help" || name == "-h") {
    PrintUsage(stdout);
    return kExitOk;
  }
  for (const auto& c : Commands()) {
    if (name == c.name) return c.run(Args(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "zq4m-cli: unknown command '%s'\n", name.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}
