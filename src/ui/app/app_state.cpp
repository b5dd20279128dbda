#include "ui/app/app_state.h"

#include <map>
#include <memory>

#include "core/document/document_history.h"

namespace zq4 {
namespace {

std::unique_ptr<ProgramState>& StateSlot() {
  static std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  return state;
}

// Function-local so that registrations from static objects of other files find it constructed.
std::map<int, CommandHandler>& Registry() {
  static std::map<int, CommandHandler> registry;
  return registry;
}

}  // namespace

ProgramState& App() {
  return *StateSlot();
}
void ResetApp() {
  StateSlot() = std::make_unique<ProgramState>();
}

void RegisterCommand(int id, CommandHandler handler) {
  Registry()[id] = std::move(handler);
}

void RegisterCommand(CommandRange ids, CommandHandler handler) {
  for (int id = ids.first; id <= ids.last; ++id) Registry()[id] = handler;
}

bool RunCommand(int id, QWidget* owner) {
  return RunCommand(id, App(), owner);
}

bool RunCommand(int id, ProgramState& state, QWidget* owner) {
  auto it = Registry().find(id);
  if (it == Registry().end() || !it->second)
    return false;
  CommandHandler handler = it->second;  // a handler may re-register commands while it runs
  // The edits made in the main view before the command are one undo step of their own.
  CloseInPlaceStep(state);
  handler(state, owner, id);
  return true;
}

bool HasCommand(int id) {
  return Registry().count(id) != 0;
}

}  // namespace zq4
