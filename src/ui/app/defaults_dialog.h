// The Defaults dialog (object name "defaultsDialog"), opened by Preferences and by New: eight
// check boxes for the defaults flags of the settings. OK stores the boxes into the flags and
// writes the eight keys; Cancel changes nothing; both end with 0. The close box ends with -1 and
// changes nothing. Help opens its help topic and the dialog stays. The boxes are named for their
// flags ("mainDefaultsNew", "mainDefaultsOpen", "dontAskDefaults", "settingDefaults",
// "proxDefaults", "dialDefaults", "wxNamesDefaults", "iconDefaults"); the buttons are "okButton",
// "cancelButton" and "helpButton".
#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "core/document/settings.h"

class QCheckBox;

namespace zq4 {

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
