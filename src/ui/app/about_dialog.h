// The About box (object name "aboutDialog"): the program's version information, generated at
// build time into version_info.h.
#pragma once

#include <QDialog>

namespace zq4 {

namespace aboutdlg {
inline constexpr int kDescription = 101, kVersion = 102, kCopyright = 103, kCompany = 104,
                     kAddress = 105, kSupport = 106, kOk = 1;
}  // namespace aboutdlg

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* owner);
  // Shows the box until it is closed: 0 for OK, -1 for the close box.
  int Run();

 protected:
  void reject() override;
};

}  // namespace zq4
