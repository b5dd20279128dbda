/*
 * Ties the channel commands to their dialogs. Each registration pairs a command id, or a range of
 * ids, with a lambda that calls an edit function, and that function hands RunEditorCommand a
 * callable that shows the dialog and tells whether its result is to be kept. The memory list and
 * the channel table add a second callable that refreshes the active channel in the WorkingCopy.
 */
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
// One entry serves the whole id range, so the chosen id has to be turned into its slot number
// here.
const CommandRegistration kBandItems{CommandRange{Command::FirstBandItem, Command::LastBandItem},
                                     [](ProgramState& state, QWidget* owner, int id) {
                                       EditBandSlot(state, state, owner, BandSlotOfCommand(id));
                                     }};

}  // namespace

void EditMemoryList(ProgramState& state, QWidget* owner) {
  RunEditorCommand(
      state, [owner, &state] { return MemoryListDialog(owner, state, state).Run(); },
      [](RadioDataFile& wc) { RefreshActiveChannel(wc); });
}

void EditChannelTable(ProgramState& state, QWidget* owner) {
  // RunChannelTable reports with an int, where 0 is the result to keep.
  RunEditorCommand(
      state, [owner, &state] { return RunChannelTable(owner, state, state, state.settings) == 0; },
      [](RadioDataFile& wc) { RefreshActiveChannel(wc); });
}

void EditMemoryGroups(ProgramState& state, QWidget* owner) {
  RunEditorCommand(state, [owner, &state] { return GroupsDialog(owner, state).Run(); });
}

}  // namespace zq4
