// The Setup Port dialog (object name "setupPortDialog"): "None" and COM1..COM9, each naming the
// device it stands for on this computer ("serialPort"), with "okButton" and "cancelButton".
#pragma once

#include <QDialog>
#include <vector>

#include "core/link/port_setup.h"

class QComboBox;

namespace zq4 {

class SetupPortDialog : public QDialog {
 public:
  // The entries in their order, `selected` the one chosen when it opens.
  SetupPortDialog(QWidget* owner, const std::vector<link::SetupEntry>& entries, int selected);
  // The chosen index 0..9, or -1 for Cancel and the close box.
  int Choose();

 private:
  QComboBox* port_;
  int chosen_ = -1;
};

}  // namespace zq4
