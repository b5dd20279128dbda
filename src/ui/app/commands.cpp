/*
 * Holds the menu bar and the band texts as constant tables and hands them out as spans. Row order
 * is menu order, and a row with a null text is a separator whose command must not be used. The
 * spans view static arrays, so they stay valid for the whole run, and compile-time checks tie the
 * band texts to the range of band ids.
 */
#include "ui/app/commands.h"

#include <iterator>

namespace zq4 {

namespace {
using C = Command;
using M = MenuName;
constexpr MenuItem Separator(MenuName menu) {
  // Command{} is 0, below the first id, 100, so a separator matches no named command.
  return {menu, Command{}, nullptr};
}
// The separator that ends the Memory rows divides them from the band sub-menus that follow.
constexpr MenuItem kItems[] = {
    {M::File, C::New, "&New"},
    {M::File, C::Open, "&Open..."},
    {M::File, C::Save, "&Save"},
    {M::File, C::SaveAs, "Save &As..."},
    Separator(M::File),
    {M::File, C::Import, "&Import..."},
    {M::File, C::Export, "&Export..."},
    Separator(M::File),
    {M::File, C::Print, "&Print"},
    Separator(M::File),
    {M::File, C::Exit, "E&xit"},
    {M::Edit, C::Undo, "&Undo"},
    {M::Edit, C::Redo, "&Redo"},
    {M::Radio, C::GetData, "&Get data from..."},
    {M::Radio, C::SendData, "&Send data to..."},
    {M::Radio, C::PortSetup, "&Com port setup..."},
    {M::Radio, C::TestCable, "Test &cable..."},  // C is also Com port setup's letter
    Separator(M::Radio),
    {M::Radio, C::CreateTemplate, "Create &Template..."},
    {M::Memory, C::MemoryView, "&View..."},
    {M::Memory, C::MemoryGroup, "&Group..."},
    {M::Memory, C::ChannelTable, "Channel &Table..."},
    Separator(M::Memory),
    {M::Memory, C::Merge, "&Merge from..."},
    Separator(M::Memory),
    {M::Other, C::Autodial, "&Autodial..."},
    {M::Other, C::Settings, "&Settings..."},
    {M::Other, C::Prox, "P&ROX"},
    {M::Other, C::WxNames, "&WX Names..."},
    {M::Other, C::Icons, "&Icon Select"},
    Separator(M::Other),
    {M::Other, C::Preferences, "&Preferences..."},
    {M::Help, C::HelpContents, "&Contents"},
    {M::Help, C::HelpSearch, "&Search for Help on..."},
    {M::Help, C::HelpOnHelp, "&How to Use Help"},
    Separator(M::Help),
    {M::Help, C::About, "&About..."},
};
constexpr const char* kBands[] = {"&MW...",    "&SW...",    "&FM...",  "&TV...",   "&6m...",
                                  "&V Ham...", "&U Ham...", "&Air...", "Act&1...", "Act&2..."};
static_assert(std::size(kBands) == kBandsPerSubMenu);
// Ids 113 to 142 make 30 = 3 * 10. The third band of the second sub-menu is 113 + 10 + 2 = 125,
// which BandSlotOfCommand turns into slot -13.
static_assert(Id(Command::LastBandItem) - Id(Command::FirstBandItem) + 1 == 3 * kBandsPerSubMenu);
}  // namespace

std::span<const MenuItem> MenuItems() {
  return kItems;
}

std::span<const char* const> BandItemTexts() {
  return kBands;
}

}  // namespace zq4
