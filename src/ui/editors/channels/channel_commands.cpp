#include "ui/editors/channels/channel_commands.h"

#include "core/document/working_copy.h"
#include "core/model/active_channel.h"
#include "ui/app/app_state.h"
#include "ui/editors/channels/band_slot_editor.h"
#include "ui/editors/channels/channel_table_dialog.h"
#include "ui/editors/channels/list_group_dialog.h"
#include "ui/editors/channels/list_memory_dialog.h"
#include "ui/view/main_view.h"

namespace zq4 {

namespace {

const CommandRegistration kMemoryView{110, [](QWidget* owner, int) { EditMemoryList(owner); }};
const CommandRegistration kMemoryGroup{111, [](QWidget* owner, int) { EditMemoryGroups(owner); }};
const CommandRegistration kChannelTable{kChannelTableCommand,
                                        [](QWidget* owner, int) { EditChannelTable(owner); }};
const CommandRegistration kBandItems{CommandRange{113, 142}, [](QWidget* owner, int id) {
                                       EditBandSlot(owner, BandSlotOfCommand(id));
                                     }};

}  // namespace

void EditMemoryList(QWidget* owner) {
  WorkingCopyCommand command;
  command.sync = [] { SyncMainView(); };
  command.run = [owner](RadioDataFile&) { return DlgProcListMemory(owner) == 0; };
  command.complete = [](RadioDataFile& wc) { RefreshActiveChannel(wc); };
  command.mode = CommitMode::IfChanged;
  RunOnWorkingCopy(App(), command);
}

void EditChannelTable(QWidget* owner) {
  WorkingCopyCommand command;
  command.sync = [] { SyncMainView(); };
  command.run = [owner](RadioDataFile&) { return RunChannelTable(owner) == 0; };
  command.complete = [](RadioDataFile& wc) { RefreshActiveChannel(wc); };
  command.mode = CommitMode::IfChanged;
  RunOnWorkingCopy(App(), command);
}

void EditMemoryGroups(QWidget* owner) {
  WorkingCopyCommand command;
  command.sync = [] { SyncMainView(); };
  command.run = [owner](RadioDataFile&) { return DlgProcListGroup(owner) == 0; };
  command.mode = CommitMode::IfChanged;
  RunOnWorkingCopy(App(), command);
}

}  // namespace zq4
