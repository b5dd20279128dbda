#include "ui/editors/settings/settings_commands.h"

#include "core/document/defaults.h"
#include "core/document/working_copy.h"
#include "ui/app/app_state.h"
#include "ui/app/help.h"
#include "ui/editors/settings/autodial_dialog.h"
#include "ui/editors/settings/editor_dialog.h"
#include "ui/editors/settings/icon_select_dialog.h"
#include "ui/editors/settings/prox_dialog.h"
#include "ui/editors/settings/setting_dialog.h"
#include "ui/editors/settings/wx_names_dialog.h"
#include "ui/view/main_view.h"

namespace zq4 {

namespace {

enum class Sync { MainViewFirst, No };

void RunEditor(ProgramState& state, QWidget* owner, Sync sync, bool useDefaults,
               int (*dialog)(QWidget*, EditorSession&)) {
  EditorSession session{state, useDefaults,
                        [&state] { return SaveDefaultsFile(state.defaultsPath, state.defaults); },
                        [](QWidget* owner, int context) { OpenHelpContext(owner, context); }};
  WorkingCopyCommand command;
  if (sync == Sync::MainViewFirst)
    command.sync = [] { SyncMainView(); };
  command.run = [&](RadioDataFile&) { return dialog(owner, session) == 0; };
  command.mode = CommitMode::IfChanged;
  RunOnWorkingCopy(state, command);
}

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
  RunEditor(state, owner, Sync::MainViewFirst, state.settings.flags.useSettingDefaults,
            DlgProcSetting);
}
void EditProx(ProgramState& state, QWidget* owner) {
  RunEditor(state, owner, Sync::MainViewFirst, state.settings.flags.useProxDefaults, DlgProcPROX);
}
void EditAutodial(ProgramState& state, QWidget* owner) {
  RunEditor(state, owner, Sync::MainViewFirst, state.settings.flags.useDialDefaults,
            DlgProcAutoDial);
}
void EditWxNames(ProgramState& state, QWidget* owner) {
  RunEditor(state, owner, Sync::No, state.settings.flags.useWxNamesDefaults, DlgProcWxNames);
}
void EditIcons(ProgramState& state, QWidget* owner) {
  RunEditor(state, owner, Sync::No, state.settings.flags.useIconDefaults, DlgProcIconSelect);
}

}  // namespace zq4
