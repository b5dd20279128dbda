/*
 * Fills the working copy from the radio in one blocking call: a receive machine is started on the
 * port, handed to the link dialog, and driven while the dialog's event loop runs.
 */
#include "ui/link/read_radio_dialog.h"

#include "core/link/clone_receive.h"
#include "ui/app/app_state.h"
#include "ui/app/help.h"
#include "ui/link/link_dialog.h"

namespace zq4 {

int DlgProcReadRadio(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy) {
  LinkDialog dialog(owner, port, QStringLiteral("Get Data from Radio"),
                    QStringLiteral("Put the radio in clone mode and start its transmission.\n"
                                   "The data arrive here; Cancel stops waiting."),
                    kHelpReceive);
  link::CloneReceive machine(port, workingCopy.Image());
  machine.Start();
  dialog.Drive(machine);
  return dialog.exec();
}

bool ReceiveImage(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy) {
  // Success is 0 here, the value QDialog calls Rejected, so never compare with Accepted.
  return DlgProcReadRadio(owner, port, workingCopy) == 0;
}

}  // namespace zq4
