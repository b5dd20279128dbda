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

void RunEditor(QWidget* owner, Sync sync, bool useDefaults,
               int (*dialog)(QWidget*, EditorSession&)) {
  ProgramState& state = App();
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

const DefaultsFlags& Flags() {
  return App().settings.flags;
}

const CommandRegistration kSettings{152, [](QWidget* owner, int) { EditSettings(owner); }};
const CommandRegistration kProx{153, [](QWidget* owner, int) { EditProx(owner); }};
const CommandRegistration kAutodial{144, [](QWidget* owner, int) { EditAutodial(owner); }};
const CommandRegistration kWxNames{155, [](QWidget* owner, int) { EditWxNames(owner); }};
const CommandRegistration kIcons{156, [](QWidget* owner, int) { EditIcons(owner); }};

}  // namespace

void EditSettings(QWidget* owner) {
  RunEditor(owner, Sync::MainViewFirst, Flags().useSettingDefaults, DlgProcSetting);
}
void EditProx(QWidget* owner) {
  RunEditor(owner, Sync::MainViewFirst, Flags().useProxDefaults, DlgProcPROX);
}
void EditAutodial(QWidget* owner) {
  RunEditor(owner, Sync::MainViewFirst, Flags().useDialDefaults, DlgProcAutoDial);
}
void EditWxNames(QWidget* owner) {
  RunEditor(owner, Sync::No, Flags().useWxNamesDefaults, DlgProcWxNames);
}
void EditIcons(QWidget* owner) {
  RunEditor(owner, Sync::No, Flags().useIconDefaults, DlgProcIconSelect);
}

}  // namespace zq4
