/*
 * Runs a command on a copy of the document and takes the result over only when the command
 * succeeds and its mode allows it.
 */
#include "core/document/working_copy.h"

#include "core/document/document_history.h"

namespace zq4 {

WorkingCopyResult RunOnWorkingCopy(EditedDocument& state, const WorkingCopyCommand& command) {
  CloseInPlaceStep(state);
  if (command.prepare)
    command.prepare(state.document);
  if (command.markChangedFirst)
    state.doc.changed = true;
  state.workingCopy = state.document;
  // Taken after prepare, so undoing the step does not take back what prepare did.
  const RadioDataFile before = state.document;

  WorkingCopyResult result;
  result.ok = command.run ? command.run(state.workingCopy) : false;
  if (result.ok) {
    bool commit = false;
    switch (command.mode) {
      case CommitMode::IfChanged:
        // Compared before complete runs, so changes made by complete alone never cause a commit.
        commit = state.workingCopy != state.document;
        break;
      case CommitMode::Always:
        commit = true;
        break;
      case CommitMode::Never:
        break;
    }
    if (commit) {
      if (command.complete)
        command.complete(state.workingCopy);
      state.document = state.workingCopy;
      state.doc.changed = true;
      RecordDocumentStep(state, command.name.empty() ? state.commandName : command.name, before);
      result.committed = true;
    }
  }
  state.workingCopy = state.document;
  return result;
}

}  // namespace zq4
