/*
 * Connects the menu commands to the settings dialogs. Each registration's handler calls an Edit
 * function, which picks the dialog type and its own "open with defaults" flag, and RunEditor does
 * the rest in one shared way.
 */
#include "ui/editors/settings/settings_commands.h"

#include "core/document/defaults.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/app/help.h"
#include "ui/editors/settings/autodial_dialog.h"
#include "ui/editors/settings/editor_dialog.h"
#include "ui/editors/settings/icon_select_dialog.h"
#include "ui/editors/settings/prox_dialog.h"
#include "ui/editors/settings/setting_dialog.h"
#include "ui/editors/settings/wx_names_dialog.h"

namespace zq4 {

namespace {

// Dialog must be constructible from an owner and an EditorSession and have a Run() that gives 0
// for OK.
template <class Dialog>
void RunEditor(ProgramState& state, QWidget* owner, bool useDefaults) {
  // The session is a local that the dialog refers to, so it has to live until the dialog is gone.
  // The save callback reads state.defaults when it is called, and so writes what Save Defaults has
  // just put there.
  EditorSession session{state, useDefaults,
                        [&state] { return SaveDefaultsFile(state.defaultsPath, state.defaults); },
                        [](QWidget* owner, int context) { OpenHelpContext(owner, context); }};
  // The callback's true means OK and false means Cancel or a closed window. The dialog is a
  // temporary, destroyed before the callback returns.
  RunEditorCommand(state, [&] { return Dialog(owner, session).Run() == 0; });
}

// The handler's int argument is not used by these commands.
const CommandRegistration kSettings{Command::Settings, [](ProgramState& state, QWidget* owner,
                                                          int) { EditSettings(state, owner); }};
const CommandRegistration kProx{
    Command::Prox, [](ProgramState& state, QWidget* owner, int) { EditProx(state, owner); }};
const CommandRegistration kAutodial{Command::Autodial, [](ProgramState& state, QWidget* owner,
                                                          int) { EditAutodial(state, owner); }};
const CommandRegistration kWxNames{
    Command::WxNames, [](ProgramState& state, QWidget* owner, int) { EditWxNames(state, owner); }};
const CommandRegistration kIcons{
    Command::Icons, [](ProgramState& state, QWidget* owner, int) { EditIcons(state, owner); }};

}  // namespace

void EditSettings(ProgramState& state, QWidget* owner) {
  RunEditor<SettingDialog>(state, owner, state.settings.flags.useSettingDefaults);
}
void EditProx(ProgramState& state, QWidget* owner) {
  RunEditor<ProxDialog>(state, owner, state.settings.flags.useProxDefaults);
}
void EditAutodial(ProgramState& state, QWidget* owner) {
  RunEditor<AutodialDialog>(state, owner, state.settings.flags.useDialDefaults);
}
void EditWxNames(ProgramState& state, QWidget* owner) {
  RunEditor<WxNamesDialog>(state, owner, state.settings.flags.useWxNamesDefaults);
}
void EditIcons(ProgramState& state, QWidget* owner) {
  RunEditor<IconSelectDialog>(state, owner, state.settings.flags.useIconDefaults);
}

}  // namespace zq4
