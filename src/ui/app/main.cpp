// zq4m: the ZQ-4M Programmer's desktop program.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "ui/app/startup.h"
#include "version_info.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
const char* const kHelp =
    "usage: zq4m [FILE]\n"
    "Reads, edits and writes the memory of the Orvik ZQ-4M handheld transceiver.\n"
    "\n"
    "arguments:\n"
    "  FILE       the radio data file to open; \".rdf\" is added to a path with a folder\n"
    "             whose last part has no dot\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "environment:\n"
    "  ZQ4M_CONFIG_DIR  the folder of \"Orvik.ini\" and \"zq4.def\" (default: $XDG_CONFIG_HOME,\n"
    "                   else ~/.config)\n"
    "  ZQ4M_PORT        the serial device to use as COM1, opened at start-up (/dev/ttyUSB0)\n"
    "  ZQ4M_DATA_DIR    the folder of the pictures (zq432.rcc), the display font (zq4.ttf)\n"
    "                   and the help pages when they are neither beside the program nor in\n"
    "                   ../share/zq4m\n";

// On Windows the program is a window program and has no console: what --help and --version print
// goes to the console of the command prompt it was started from, unless its output is already
// going to a file or a pipe.
void PrintToTheStartingConsole() {
#ifdef _WIN32
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool redirected =
      out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
  if (!redirected && AttachConsole(ATTACH_PARENT_PROCESS))
    std::freopen("CONOUT$", "w", stdout);
#endif
}
}  // namespace

int main(int argc, char** argv) {
  // Answered before any window exists, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintToTheStartingConsole();
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      PrintToTheStartingConsole();
      std::printf("zq4m %s\n", zq4::version::kFileVersion);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(zq4::kProgramTitle));
  QApplication::setDesktopFileName(QStringLiteral("zq4m"));  // the desktop entry zq4m.desktop
  QApplication::setQuitOnLastWindowClosed(false);  // the program ends with its main window
  // The arguments as the system gave them (QApplication has taken its own options out of argv):
  // file names are bytes in the system's file-name encoding, not necessarily UTF-8.
  std::vector<std::string> args(argv + 1, argv + argc);
  return zq4::RunProgram(args);
}
