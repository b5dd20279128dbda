/*
 * Runs document edits through RunOnWorkingCopy and then refreshes the main view and the title,
 * whatever result comes back to the caller.
 */
#include "ui/app/document_runner.h"

#include "ui/app/main_window.h"
#include "ui/view/main_view.h"

namespace zq4 {

WorkingCopyResult RunDocumentCommand(EditedDocument& document, const WorkingCopyCommand& command) {
  WorkingCopyResult result = RunOnWorkingCopy(document, command);
  ShowDocument();
  return result;
}

WorkingCopyResult RunEditorCommand(EditedDocument& document, std::function<bool()> edit,
                                   std::function<void(RadioDataFile&)> complete) {
  WorkingCopyCommand command;
  // The RadioDataFile argument is dropped: `edit` takes none and must reach the WorkingCopy
  // through its own captures.
  command.run = [edit = std::move(edit)](RadioDataFile&) { return edit(); };
  command.complete = std::move(complete);
  command.mode = CommitMode::IfChanged;
  return RunDocumentCommand(document, command);
}

void ShowDocument() {
  RefreshMainView();
  UpdateMainWindowTitle();
}

}  // namespace zq4
