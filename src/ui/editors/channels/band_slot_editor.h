// The VFO A, VFO B and Home band items of the "&Memory" menu: each opens the channel editor on
// one band slot and commits the WorkingCopy when something changed.
#pragma once

#include "core/document/defaults_state.h"
#include "core/document/edited_document.h"

class QWidget;

namespace zq4 {

// The menu command for slot n (-1..-30): copy the Document over the WorkingCopy, run the editor
// ("Edit VFO A %s", "Edit VFO B %s" / "Edit Home %s"), and after OK with changes refresh the
// radio's copy of its current channel and commit.
void EditBandSlot(EditedDocument& state, DefaultsState& defaults, QWidget* window, int n);

}  // namespace zq4
