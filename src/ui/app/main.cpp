// zq4m: the ZQ-4M Programmer's desktop program.
#include <QApplication>

#include "core/common/message.h"
#include "ui/app/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(zq4::kProgramTitle));
  QApplication::setQuitOnLastWindowClosed(false);  // the program ends with its main window
  QStringList args = QApplication::arguments();
  args.removeFirst();
  return zq4::RunProgram(args);
}
