// zq4m-cli: the program's operations without windows, for scripts and for programming several
// radios alike. Messages go to standard error as "CAPTION: TEXT"; exit 0 success, 1 refused or
// failed, 2 wrong usage.
#include <cstdio>
#include <string>

namespace {
constexpr const char* kUsage =
    "usage: zq4m-cli COMMAND ...\n"
    "commands:\n"
    "  check FILE [--template]\n"
    "  new [--defaults FILE] -o OUT.rdf\n";
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string command = argv[1];
  if (command == "--help" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fprintf(stderr, "zq4m-cli: unknown command '%s'\n%s", command.c_str(), kUsage);
  return 2;
}
