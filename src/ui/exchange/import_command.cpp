// "&Import..." (149): the Import dialog, then the mapping (unless the file is a list in a known
// layout) and the selection dialogs over the chosen file, on the WorkingCopy; the document takes
// the result and is marked changed when channels were written.
#include <QWidget>
#include <memory>

#include "core/exchange/import_run.h"
#include "core/exchange/layout_import.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/app/message_seam.h"
#include "ui/exchange/import_dialog.h"
#include "ui/exchange/import_list_dialog.h"
#include "ui/exchange/select_list_dialog.h"

namespace zq4 {

namespace {

// The three dialogs on `workingCopy`; true when channels were written.
bool ImportInto(QWidget* owner, ProgramState& state, RadioDataFile& workingCopy) {
  ImportOptions options;
  bool mapByHand = false;
  if (!ImportDialog(owner, state.settings, options).Run(&mapByHand))
    return false;
  ImportFile file;
  Outcome opened = OpenImportFile(options, file);
  ShowMessages(owner, opened.messages);
  if (!opened.ok)
    return false;
  // A list in a known layout goes straight to the selection; any other through the mapping.
  std::optional<RecognisedList> recognised;
  if (!mapByHand)
    recognised = RecogniseImportFile(file);
  ImportSelection selection;
  Outcome built;
  if (recognised) {
    built = BuildLayoutSelection(file, *recognised, workingCopy, selection);
  } else {
    FieldMap map;
    if (!ImportListDialog(owner, file, options).Run(map))
      return false;
    built = BuildImportSelection(file, options, map, workingCopy, selection);
  }
  ShowMessages(owner, built.messages);
  if (!built.ok)
    return false;  // the record table could not be made
  std::size_t stored = 0;
  if (!SelectListDialog(owner, options.title, selection, workingCopy, state.nineKhzMode)
           .Run(&stored))
    return false;
  return stored > 0;
}

void RunImport(ProgramState& state, QWidget* owner, int) {
  WorkingCopyCommand command;
  command.run = [&](RadioDataFile& workingCopy) { return ImportInto(owner, state, workingCopy); };
  command.mode = CommitMode::Always;
  RunDocumentCommand(state, command);
}

const CommandRegistration kImport{Command::Import, &RunImport};

}  // namespace

}  // namespace zq4
