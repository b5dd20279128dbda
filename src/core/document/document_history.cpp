#include "core/document/document_history.h"

#include <utility>

#include "core/document/program_state.h"

namespace zq4 {

namespace {

void Adopt(ProgramState& state) {
  state.workingCopy = state.document;
  state.doc.changed = state.document != state.history.saved;
}

}  // namespace

void StartDocumentHistory(ProgramState& state) {
  state.history.steps.Clear();
  state.history.saved = state.document;
}

void MarkDocumentSaved(ProgramState& state) {
  state.history.saved = state.document;
}

void RecordDocumentStep(ProgramState& state, std::string name, const RadioDataFile& before) {
  if (before != state.document)
    state.history.steps.Record(std::move(name), before);
}

bool UndoDocumentStep(ProgramState& state) {
  if (!state.history.steps.Undo(state.document))
    return false;
  Adopt(state);
  return true;
}

bool RedoDocumentStep(ProgramState& state) {
  if (!state.history.steps.Redo(state.document))
    return false;
  Adopt(state);
  return true;
}

}  // namespace zq4
