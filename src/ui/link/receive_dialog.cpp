/*
 * Joins the link dialog to a receive machine it owns, so that one blocking Receive call starts the
 * machine, drives it and reports the outcome.
 */
#include "ui/link/receive_dialog.h"

#include "ui/app/help.h"

namespace zq4 {

ReceiveDialog::ReceiveDialog(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy)
    : LinkDialog(owner, port, QStringLiteral("Get Data from Radio"),
                 QStringLiteral("Put the radio in clone mode and start its transmission.\n"
                                "The data arrive here; Cancel stops waiting."),
                 kHelpReceive),
      machine_(port, workingCopy.Image()) {
  setObjectName(QStringLiteral("receiveDialog"));
}

bool ReceiveDialog::Receive() {
  machine_.Start();
  Drive(machine_);
  // Success is 0, which QDialog itself names Rejected.
  return exec() == 0;
}

}  // namespace zq4
