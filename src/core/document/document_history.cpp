/*
 * Joins two sources of undo steps: finished commands, which go straight onto the step stacks, and
 * in-place edits, which gather in one open step until something closes it. Recording, undoing,
 * redoing and saving close the open step first, so the stacks stay in the order the changes
 * happened. The saved record is the reference that decides Changed after an undo or redo.
 */
#include "core/document/document_history.h"

#include <memory>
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
  state.history.inPlace.reset();
  state.history.steps.Clear();
  state.history.saved = state.document;
}

void MarkDocumentSaved(EditedDocument& state) {
  // The edits made before the save become a step of their own, so they can still be undone and
  // later edits start a new one.
  CloseInPlaceStep(state);
  state.history.saved = state.document;
}

void RecordDocumentStep(EditedDocument& state, std::string name, const RadioDataFile& before) {
  CloseInPlaceStep(state);
  // A command that changed no byte adds no step, and so does not itself clear the redo list.
  if (before != state.document)
    state.history.steps.Record(std::move(name), before);
}

bool UndoDocumentStep(EditedDocument& state) {
  CloseInPlaceStep(state);
  if (!state.history.steps.Undo(state.document))
    return false;
  Adopt(state);
  return true;
}

bool RedoDocumentStep(EditedDocument& state) {
  // If the open step differs, closing it records it and thereby empties the redo list, so the Redo
  // below finds nothing.
  CloseInPlaceStep(state);
  if (!state.history.steps.Redo(state.document))
    return false;
  Adopt(state);
  return true;
}

bool EditInPlace(EditedDocument& state, std::string name,
                 const std::function<void(RadioDataFile&)>& edit) {
  // The edit works directly on the Document, so a copy taken beforehand is the only way to see
  // whether it changed anything and what a new step must restore.
  const auto prior = std::make_unique<RadioDataFile>(state.document);
  edit(state.document);
  if (state.document == *prior)
    return false;
  std::optional<InPlaceStep>& open = state.history.inPlace;
  // Whatever else set or cleared Changed since the last of these edits ends their step, so
  // Changed never goes off for a change it did not see.
  if (open && open->changedNow != state.doc.changed)
    CloseInPlaceStep(state);
  if (!open)
    open = InPlaceStep{std::move(name), *prior, state.doc.changed, false, state.doc.changed};
  // Compared with the start of the step, not with the previous edit: a field going A, B, A differs
  // after the first edit but not after the second, so Changed returns to its earlier value.
  open->differs = state.document != open->before;
  state.doc.changed = open->changedBefore || open->differs;
  open->changedNow = state.doc.changed;
  state.workingCopy = state.document;
  return true;
}

std::string UndoStepName(const DocumentHistory& history) {
  if (history.inPlace && history.inPlace->differs)
    return history.inPlace->name;
  return history.steps.UndoName();
}

std::string RedoStepName(const DocumentHistory& history) {
  if (history.inPlace && history.inPlace->differs)
    return {};
  return history.steps.RedoName();
}

void CloseInPlaceStep(EditedDocument& state) {
  std::optional<InPlaceStep>& open = state.history.inPlace;
  // A step whose edits cancelled out is dropped without being recorded, which leaves the redo list
  // intact.
  if (open && open->differs)
    state.history.steps.Record(std::move(open->name), open->before);
  open.reset();
}

}  // namespace zq4
