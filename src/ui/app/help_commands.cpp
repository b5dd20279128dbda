// The Help menu: contents, search and the page on using help.
#include "ui/app/app_state.h"
#include "ui/app/help.h"

namespace zq4 {
namespace {
const CommandRegistration kContents{147, [](ProgramState&, QWidget*, int) { OpenHelpContents(); }};
const CommandRegistration kSearch{146, [](ProgramState&, QWidget*, int) { OpenHelpSearch(); }};
const CommandRegistration kHelpOnHelp{145, [](ProgramState&, QWidget*, int) { OpenHelpOnHelp(); }};
}  // namespace
}  // namespace zq4
