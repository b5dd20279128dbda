// Every menu command of the program, named once. The value of each name is the command's id: the
// menu action's data, the key of its handler, and the context number the help files use for it.
// The menu is built from kMenuItems; each area registers the handlers of its commands by these
// names (CommandRegistration in ui/app/app_state.h).
#pragma once

#include <span>

namespace zq4 {

enum class Command : int {
  New = 100,
  Open,
  Save,
  SaveAs,
  Print,
  Exit,
  GetData,
  SendData,
  PortSetup,
  CreateTemplate,
  MemoryView,
  MemoryGroup,
  Merge,
  // The thirty band items: ten bands each of the VFO A, VFO B and Home sub-menus, in that
  // order; the channel editor opens band slot -1 .. -30 for them.
  FirstBandItem,
  LastBandItem = FirstBandItem + 29,
  Autodial = 144,
  HelpOnHelp,
  HelpSearch,
  HelpContents,
  About,
  Import,
  Export,
  Settings = 152,
  Prox,
  Preferences,
  WxNames,
  Icons,
  TestCable,
  ChannelTable,
  Undo,
  Redo,
};

constexpr int Id(Command command) {
  return static_cast<int>(command);
}

inline constexpr int kBandsPerSubMenu = 10;
// The band slot of a band item: -1 for the first (VFO A's first band) .. -30 for the last.
constexpr int BandSlotOfCommand(int id) {
  return Id(Command::FirstBandItem) - 1 - id;
}

// Where a command sits in the menu bar.
enum class MenuName { File, Edit, Radio, Memory, Other, Help };

struct MenuItem {
  MenuName menu;
  Command command;
  const char* text;  // with its mnemonic; nullptr: a separator (the command is none)
};

// The menu bar in its order (the band sub-menus are made after the Memory items).
std::span<const MenuItem> MenuItems();
// The band items' texts, the same in each of the three sub-menus.
std::span<const char* const> BandItemTexts();

}  // namespace zq4
