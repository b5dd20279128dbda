#include "ui/editors/channels/channel_commands.h"

#include "core/model/active_channel.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/editors/channels/band_slot_editor.h"
#include "ui/editors/channels/channel_table_dialog.h"
#include "ui/editors/channels/groups_dialog.h"
#include "ui/editors/channels/memory_list_dialog.h"

namespace zq4 {

namespace {

const CommandRegistration kMemoryView{
    Command::MemoryView,
    [](ProgramState& state, QWidget* owner, int) { EditMemoryList(state, owner); }};
const CommandRegistration kMemoryGroup{
    Command::MemoryGroup,
    [](ProgramState& state, QWidget* owner, int) { EditMemoryGroups(state, owner); }};
const CommandRegistration kChannelTable{
    Command::ChannelTable,
    [](ProgramState& state, QWidget* owner, int) { EditChannelTable(state, owner); }};
const CommandRegistration kBandItems{CommandRange{Command::FirstBandItem, Command::LastBandItem},
                                     [](ProgramState& state, QWidget* owner, int id) {
                                       EditBandSlot(state, state, owner, BandSlotOfCommand(id));
                                     }};

}  // namespace

void EditMemoryList(ProgramState& state, QWidget* owner) {
  WorkingCopyCommand command;
  command.run = [owner, &state](RadioDataFile&) {
    return MemoryListDialog(owner, state, state).Run();
  };
  command.complete = [](RadioDataFile& wc) { RefreshActiveChannel(wc); };
  command.mode = CommitMode::IfChanged;
  RunDocumentCommand(state, command);
}

void EditChannelTable(ProgramState& state, QWidget* owner) {
  WorkingCopyCommand command;
  command.run = [owner, &state](RadioDataFile&) {
    return RunChannelTable(owner, state, state, state.settings) == 0;
  };
  command.complete = [](RadioDataFile& wc) { RefreshActiveChannel(wc); };
  command.mode = CommitMode::IfChanged;
  RunDocumentCommand(state, command);
}

void EditMemoryGroups(ProgramState& state, QWidget* owner) {
  WorkingCopyCommand command;
  command.run = [owner, &state](RadioDataFile&) { return GroupsDialog(owner, state).Run(); };
  command.mode = CommitMode::IfChanged;
  RunDocumentCommand(state, command);
}

}  // namespace zq4
