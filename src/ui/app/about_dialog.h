// The About box ("DLLDlgAbout", procedure DlgProcAbout): the program's version information,
// generated at build time into version_info.h. OK ends it with 0, the close box with -1.
#pragma once

class QWidget;

namespace zq4 {

namespace aboutdlg {
inline constexpr int kDescription = 101, kVersion = 102, kCopyright = 103, kCompany = 104,
                     kAddress = 105, kSupport = 106, kOk = 1;
}  // namespace aboutdlg

int DlgProcAbout(QWidget* owner);

}  // namespace zq4
