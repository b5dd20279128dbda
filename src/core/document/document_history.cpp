#include "core/document/document_history.h"

#include <utility>

#include "core/document/edited_document.h"

namespace zq4 {

namespace {

void Adopt(EditedDocument& state) {
  state.workingCopy = state.document;
  state.doc.changed = state.document != state.history.saved;
}

}  // namespace

void StartDocumentHistory(EditedDocument& state) {
  state.history.steps.Clear();
  state.history.saved = state.document;
}

void MarkDocumentSaved(EditedDocument& state) {
  state.history.saved = state.document;
}

void RecordDocumentStep(EditedDocument& state, std::string name, const RadioDataFile& before) {
  if (before != state.document)
    state.history.steps.Record(std::move(name), before);
}

bool UndoDocumentStep(EditedDocument& state) {
  if (!state.history.steps.Undo(state.document))
    return false;
  Adopt(state);
  return true;
}

bool RedoDocumentStep(EditedDocument& state) {
  if (!state.history.steps.Redo(state.document))
    return false;
  Adopt(state);
  return true;
}

}  // namespace zq4
