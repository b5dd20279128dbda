// The receive dialog (object name "receiveDialog"): waits for the radio's transmission, shows
// the progress, ends with the image or with failure. Cancel and the close box end it at any
// moment without sending anything.
#pragma once

#include "core/link/clone_receive.h"
#include "core/link/comm_port.h"
#include "core/model/radio_data_file.h"
#include "ui/link/link_dialog.h"

namespace zq4 {

class ReceiveDialog : public LinkDialog {
 public:
  // The image arrives in `workingCopy` through `port`.
  ReceiveDialog(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy);
  // True when a complete image with a correct checksum arrived.
  bool Receive();

 private:
  link::CloneReceive machine_;
};

}  // namespace zq4
