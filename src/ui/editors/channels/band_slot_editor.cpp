/*
 * Opens the channel editor on one band slot through RunEditorCommand and ignores other numbers;
 * the dialog's 0 counts as an edit to keep, its -1 as cancelled.
 */
#include "ui/editors/channels/band_slot_editor.h"

#include "core/model/active_channel.h"
#include "core/model/channel_slots.h"
#include "ui/app/document_runner.h"
#include "ui/editors/channels/channel_editor_dialog.h"

namespace zq4 {

void EditBandSlot(EditedDocument& state, DefaultsState& defaults, QWidget* window, int n) {
  if (!IsBandSlot(n))
    return;
  RunEditorCommand(
      state, [&] { return ChannelEditorDialog(window, state, defaults, n, nullptr).Run() >= 0; },
      [](RadioDataFile& wc) { RefreshActiveChannel(wc); });
}

}  // namespace zq4
