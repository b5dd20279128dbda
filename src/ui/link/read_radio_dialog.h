// The receive dialog ("DLLDlgReadRadio", procedure DlgProcReadRadio): waits for the radio's
// transmission, shows the progress, ends with the image or with failure. Cancel and the close
// box end it at any moment without sending anything.
#pragma once

#include "core/link/comm_port.h"
#include "core/model/radio_data_file.h"

class QWidget;

namespace zq4 {

// 0 when a complete image with a correct checksum arrived in `image`, -1 otherwise.
int DlgProcReadRadio(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy);
// ReceiveImage: the dialog; true on success.
bool ReceiveImage(QWidget* owner, link::CommPort& port, RadioDataFile& workingCopy);

}  // namespace zq4
