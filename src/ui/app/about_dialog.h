// The About box (object name "aboutDialog"): the program's version information, generated at
// build time into version_info.h, in labels named "description", "version", "company", "address",
// "support" and "copyright" above "okButton".
#pragma once

#include <QDialog>

namespace zq4 {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* owner);
  // Shows the box until it is closed: 0 for OK, -1 for the close box.
  int Run();

 protected:
  void reject() override;
};

}  // namespace zq4
