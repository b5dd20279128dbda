// The program's one ProgramState and the main window's command registry.
//
// Each area wires its own menu commands from its own file, with a static registration next to the
// code that runs the command; no central list needs an edit:
//
//   #include "ui/app/app_state.h"
//   namespace {
//   void RunMemoryView(ProgramState& state, QWidget* owner, int /*id*/) { ... }
//   const zq4::CommandRegistration kMemoryView{zq4::Command::MemoryView, &RunMemoryView};
//   const zq4::CommandRegistration kBandItems{
//       zq4::CommandRange{zq4::Command::FirstBandItem, zq4::Command::LastBandItem}, &RunBandItem};
//   }
//
// The main window calls RunCommand with the menu item's id (the action's data) and the main
// window as owner. The handler does the command's preparation itself (QuerySave and NewDocument
// from ui/app/document_commands.h) and edits the document through RunDocumentCommand
// (ui/app/document_runner.h). The main view's edits are in the document already. zq4ui is linked as
// object files, so a registration in any of its .cpp files is always part of the program.
#pragma once

#include <functional>

#include "core/program/program_state.h"
#include "ui/app/commands.h"

class QWidget;

namespace zq4 {

// The program-wide state: the two buffers, the document's name, path and flags, the settings,
// the defaults buffer. Tests reset it with ResetApp().
ProgramState& App();
void ResetApp();

// A command gets the program's state, its owner window and its menu id; it passes each dialog the
// parts of the state that dialog uses.
using CommandHandler = std::function<void(ProgramState& state, QWidget* owner, int id)>;

struct CommandRange {
  int first;
  int last;  // inclusive
  constexpr CommandRange(int from, int to) : first(from), last(to) {}
  constexpr CommandRange(Command from, Command to) : first(Id(from)), last(Id(to)) {}
};

// Registers the handler of one command id (or of every id of a range); a later registration of
// the same id replaces the earlier one.
void RegisterCommand(int id, CommandHandler handler);
void RegisterCommand(CommandRange ids, CommandHandler handler);
// Runs the command on `state`; false when no handler is registered for the id (the command does
// nothing). The short form, for tests, runs it on App().
bool RunCommand(int id, ProgramState& state, QWidget* owner);
bool RunCommand(int id, QWidget* owner);
bool HasCommand(int id);

struct CommandRegistration {
  CommandRegistration(Command command, CommandHandler handler) {
    RegisterCommand(Id(command), std::move(handler));
  }
  CommandRegistration(CommandRange ids, CommandHandler handler) {
    RegisterCommand(ids, std::move(handler));
  }
};

}  // namespace zq4
