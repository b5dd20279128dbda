// The send dialog ("DLLDlgWriteRadio", procedure DlgProcWriteRadio) with its template display
// and Browse Template, and the done dialog ("DLLDlgWriteRadioDone").
#pragma once

#include "core/model/radio_data_file.h"
#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// 0 when the whole image and its checksum went out, -1 otherwise. Changes only the WorkingCopy.
int DlgProcWriteRadio(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy);
// The end of a successful send: OK and the close box end it.
int DlgProcWriteRadioDone(QWidget* owner);
// SendImage: the send dialog, and the done dialog after a success.
bool SendImage(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy);

}  // namespace zq4
