// The Defaults dialog (object name "defaultsDialog"), opened by Preferences and by New: eight
// check boxes for the defaults flags of the settings. OK stores the boxes into the flags and
// writes the eight keys; Cancel changes nothing; both end with 0. The close box ends with -1 and
// changes nothing. Help opens its help topic and the dialog stays.
#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "core/document/settings.h"

class QCheckBox;

namespace zq4 {

namespace defaultsdlg {
inline constexpr int kMainNew = 101, kDial = 102, kSetting = 103, kProx = 104, kMainOpen = 105,
                     kDontAsk = 106, kWxNames = 107, kIcon = 108;
inline constexpr int kOk = 1, kCancel = 2, kHelp = 9;
}  // namespace defaultsdlg

class DefaultsDialog : public QDialog {
 public:
  DefaultsDialog(ProgramSettings& settings, QWidget* owner);
  // Shows the dialog until it ends: 0 for OK and Cancel, -1 for the close box.
  int Run();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Ok();

  ProgramSettings& settings_;
  std::vector<std::pair<QCheckBox*, bool DefaultsFlags::*>> boxes_;
};

}  // namespace zq4
