// Under wine the Linux environment reaches a Windows program without QT_QPA_PLATFORM (wine keeps
// that one for itself), so the tests of the Windows build get their platform under a name of
// their own and set it before the test's QApplication reads it. Programs the tests start inherit
// it.
#ifdef _WIN32
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kPlatformSet = [] {
  if (qEnvironmentVariableIsSet("ZQ4M_TEST_QPA_PLATFORM") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", qgetenv("ZQ4M_TEST_QPA_PLATFORM"));
  return true;
}();

}  // namespace
#endif
