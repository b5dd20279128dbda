// The "Merge Memories" dialog ("DlgMergeMem"): which channels of the other file qualify, where
// they go, and the merge on OK.
#pragma once

#include "core/exchange/merge.h"
#include "core/program/program_state.h"

class QWidget;

namespace zq4 {

// Runs the dialog over `document` with the choices kept in `options` for the run. 0 when the
// channels were merged (the caller marks the document changed), -1 when nothing changed (Cancel,
// or nothing selected after its message).
int DlgProcMergeMem(QWidget* owner, RadioDataFile& document, const MergeSource& source,
                    MergeOptions& options, bool nineKhzMode);

}  // namespace zq4
