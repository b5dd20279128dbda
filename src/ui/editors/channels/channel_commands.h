// The "&Memory" menu's channel commands: "&View..." (110), "&Group..." (111) and the thirty band
// items 113..142, each through the WorkingCopy.
#pragma once

#include "core/program/program_state.h"
#include "ui/app/commands.h"

class QWidget;

namespace zq4 {

// The memory list; on OK with changes the radio's copy of its current channel is refreshed and
// the WorkingCopy committed.
void EditMemoryList(ProgramState& state, QWidget* owner);
// "Channel &Table..." (158): the channel table; on OK with changes the radio's copy of its current
// channel is refreshed and the WorkingCopy committed, as for the memory list.
inline constexpr int kChannelTableCommand = Id(Command::ChannelTable);
void EditChannelTable(ProgramState& state, QWidget* owner);
// The group dialog; on OK with changes the WorkingCopy is committed.
void EditMemoryGroups(ProgramState& state, QWidget* owner);

}  // namespace zq4
