#include "ui/editors/channels/band_slot_editor.h"

#include "core/model/active_channel.h"
#include "core/model/channel_slots.h"
#include "ui/app/document_runner.h"
#include "ui/editors/channels/channel_editor_dialog.h"

namespace zq4 {

void EditBandSlot(EditedDocument& state, DefaultsState& defaults, QWidget* window, int n) {
  if (!IsBandSlot(n))
    return;
  WorkingCopyCommand command;
  command.run = [&](RadioDataFile&) {
    return ChannelEditorDialog(window, state, defaults, n, nullptr).Run() >= 0;
  };
  command.complete = [](RadioDataFile& wc) { RefreshActiveChannel(wc); };
  command.mode = CommitMode::IfChanged;
  RunDocumentCommand(state, command);
}

}  // namespace zq4
