// The OK, Cancel and Help row of the mapping, selection and merge dialogs.
#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

namespace zq4 {

// A button row owned by `dialog` with OK (id 1) running `ok`, Cancel (id 2) rejecting the dialog
// and Help (id 9) opening the help page `helpContext` over it.
QDialogButtonBox* OkCancelHelpButtons(QDialog* dialog, std::function<void()> ok, int helpContext);

}  // namespace zq4
