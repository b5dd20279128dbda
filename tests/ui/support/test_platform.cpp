// Under wine the Linux environment reaches a Windows program without the QT_ variables (wine keeps
// those for itself), so the tests of the Windows build get Qt's settings under names of their own,
// ZQ4M_TEST_ and the rest of Qt's name, and set them before the test's QApplication reads them:
// the platform, the folder the offscreen platform takes its fonts from, and test output on the
// standard streams. Programs the tests start inherit them.
#ifdef _WIN32
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kPlatformSet = [] {
  for (const char* setting : {"QPA_PLATFORM", "QPA_FONTDIR", "FORCE_STDERR_LOGGING"}) {
    const QByteArray ours = QByteArray("ZQ4M_TEST_") + setting;
    const QByteArray qts = QByteArray("QT_") + setting;
    if (qEnvironmentVariableIsSet(ours.constData()) && !qEnvironmentVariableIsSet(qts.constData()))
      qputenv(qts.constData(), qgetenv(ours.constData()));
  }
  return true;
}();

}  // namespace
#endif
