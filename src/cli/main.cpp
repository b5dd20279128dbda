// zq4m-cli: the program's operations without windows, for scripts and for programming several
// radios alike. Messages go to standard error as "CAPTION: TEXT"; exit 0 success, 1 refused or
// failed, 2 wrong usage. The tool reads and writes neither the settings file nor the defaults
// file: what it needs comes from its arguments.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "version_info.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h
#include <shellapi.h>
#endif

namespace zq4::cli {

namespace {
std::vector<CliCommand>& Commands() {
  static std::vector<CliCommand> commands;
  return commands;
}

// The command line as UTF-8, the form every path takes inside the program. Windows hands main()
// its arguments in the ANSI code page, which cannot hold every file name: take the wide ones.
std::vector<std::string> CommandLine(int argc, char** argv) {
#ifdef _WIN32
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
      int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
      std::string a(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
      WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), n, nullptr, nullptr);
      a.resize(a.size() - 1);  // the terminating zero
      args.push_back(std::move(a));
    }
    LocalFree(wide);
    return args;
  }
#endif
  return std::vector<std::string>(argv, argv + argc);
}

void PrintUsage(std::FILE* out) {
  std::fputs("usage: zq4m-cli COMMAND ... | --help | --version\ncommands:\n", out);
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(),
            [](const CliCommand& a, const CliCommand& b) { return std::string(a.name) < b.name; });
  for (const auto& c : commands) std::fprintf(out, "  %s\n", UsageLine(c).c_str());
}
}  // namespace

CliRegistration::CliRegistration(CliCommand command) {
  Commands().push_back(command);
}

void PrintMessage(const Message& m) {
  std::fprintf(stderr, "%s: %s\n", m.caption.c_str(), m.text.c_str());
}

void PrintMessages(const std::vector<Message>& messages) {
  for (const auto& m : messages) PrintMessage(m);
}

void PrintOutputLine(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

int FinishOutput(const char* who, int status) {
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout))
    return status;
  std::fprintf(stderr, "%s: Error writing output\n", who);
  return status == kExitOk ? kExitFailed : status;
}

int UsageError(const CliCommand& command, const std::string& problem) {
  if (!problem.empty())
    std::fprintf(stderr, "zq4m-cli %s: %s\n", command.name, problem.c_str());
  std::fprintf(stderr, "usage: zq4m-cli %s\n", UsageLine(command).c_str());
  return kExitUsage;
}

}  // namespace zq4::cli

int main(int argc, char** argv) {
  using namespace zq4::cli;
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);  // messages and reports are UTF-8 text
#endif
  const std::vector<std::string> args = CommandLine(argc, argv);
  if (args.size() < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  const std::string& name = args[1];
  if (name == "--help" || name == "help" || name == "-h") {
    PrintUsage(stdout);
    return FinishOutput("zq4m-cli", kExitOk);
  }
  if (name == "--version") {
    std::printf("zq4m-cli %s\n", zq4::version::kFileVersion);
    return FinishOutput("zq4m-cli", kExitOk);
  }
  for (const auto& c : Commands()) {
    if (name != c.name)
      continue;
    CliArguments read;
    if (int usage = ReadArguments(c, Args(args.begin() + 2, args.end()), read); usage != kExitOk)
      return FinishOutput(c.name, usage);
    return FinishOutput(c.name, c.run(read));
  }
  std::fprintf(stderr, "zq4m-cli: unknown command '%s'\n", name.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}
