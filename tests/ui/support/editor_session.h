// A settings editor session for tests: a fresh program state whose WorkingCopy holds the default
// image and whose defaults are those of a first start; "zq4.def" is written into a folder of the
// test's own and read back after every write; help requests are recorded.
#pragma once

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/document/default_image.h"
#include "core/document/defaults.h"
#include "core/program/program_state.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/editors/settings/editor_dialog.h"

namespace zq4::test {

// Use Defaults and Save Defaults of an editor: both enabled, or both disabled.
inline bool DefaultsButtonsEnabled(QWidget* editor) {
  return Named<QPushButton>(editor, "useDefaultsButton")->isEnabled() &&
         Named<QPushButton>(editor, "saveDefaultsButton")->isEnabled();
}
inline bool DefaultsButtonsDisabled(QWidget* editor) {
  return !Named<QPushButton>(editor, "useDefaultsButton")->isEnabled() &&
         !Named<QPushButton>(editor, "saveDefaultsButton")->isEnabled();
}

struct EditorFixture {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  QTemporaryDir folder;
  std::vector<DefaultsBuffer> savedFiles;  // "zq4.def" as read back after every write
  std::vector<int> helpContexts;
  EditorSession session{*state, false, {}, {}};

  EditorFixture() {
    InitDefaultImage(state->workingCopy.Image());
    state->document = state->workingCopy;
    // The defaults of a first start: the bytes of the start-up image.
    BuildDefaultsFromImage(state->workingCopy.Image(), state->defaults);
    state->defaultsPath = folder.filePath("zq4.def").toStdString();
    session.saveDefaultsFile = [this] {
      Outcome written = SaveDefaultsFile(state->defaultsPath, state->defaults);
      QFile file(QString::fromStdString(state->defaultsPath));
      DefaultsBuffer onDisk{};
      if (file.open(QIODevice::ReadOnly) && file.size() == qint64(kDefaultsSize))
        file.read(reinterpret_cast<char*>(onDisk.data()), kDefaultsSize);
      savedFiles.push_back(onDisk);
      return written;
    };
    session.openHelp = [this](QWidget*, int context) { helpContexts.push_back(context); };
  }

  std::uint8_t& Img(std::size_t offset) { return state->workingCopy.Img(offset); }
};

// Runs a modal editor with `act` done on it once it is shown; `act` ends it (OK or Cancel). A
// check that fails inside `act` closes the editor, so the test fails instead of hanging.
template <class Dialog>
int RunEditor(EditorSession& session, std::function<void(QWidget*)> act) {
  OnDialog(std::move(act));
  return Dialog(nullptr, session).Run();
}

}  // namespace zq4::test
