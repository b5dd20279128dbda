// The OK, Cancel and Help row of the mapping, selection and merge dialogs.
#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

namespace zq4 {

// A button row owned by `dialog` with OK ("okButton") running `ok`, Cancel ("cancelButton")
// rejecting the dialog and Help ("helpButton") opening the help page `helpContext` over it.
QDialogButtonBox* OkCancelHelpButtons(QDialog* dialog, std::function<void()> ok, int helpContext);

}  // namespace zq4
