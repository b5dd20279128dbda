// The Help menu: contents, search and the page on using help.
#include "ui/app/app_state.h"
#include "ui/app/help.h"

namespace zq4 {
namespace {
const CommandRegistration kContents{Command::HelpContents,
                                    [](ProgramState&, QWidget*, int) { OpenHelpContents(); }};
const CommandRegistration kSearch{Command::HelpSearch,
                                  [](ProgramState&, QWidget*, int) { OpenHelpSearch(); }};
const CommandRegistration kHelpOnHelp{Command::HelpOnHelp,
                                      [](ProgramState&, QWidget*, int) { OpenHelpOnHelp(); }};
}  // namespace
}  // namespace zq4
