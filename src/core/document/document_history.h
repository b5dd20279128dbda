// Undo and redo for the whole document. Every command that commits to the Document is one step,
// named after the command ("Import", "Channel Table", "Settings"); the edits made straight on the
// Document between two commands (the main view's fields) are one step together ("main view
// edit"). New and Open start an empty history; Save keeps it and remembers the saved record, so
// that undoing or redoing back to it makes the document unchanged again. A step is a whole record
// (21 KiB); the history keeps the last 100.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/document/edit_history.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

struct EditedDocument;

// The step the edits made in place since the last command are gathering.
struct InPlaceStep {
  std::string name;
  RadioDataFile before;        // the Document as the first of them found it
  bool changedBefore = false;  // Changed as it was then
  bool differs = false;        // some byte differs from `before` now
  bool changedNow = false;     // Changed as the last of them left it
};

struct DocumentHistory {
  EditHistory steps{100};
  RadioDataFile saved;  // the Document as last created, opened or saved
  std::optional<InPlaceStep> inPlace;
};

// An empty history; the Document as it is now counts as saved.
void StartDocumentHistory(EditedDocument& state);
// The Document as it is now is the one in its file.
void MarkDocumentSaved(EditedDocument& state);
// The command `name` changed the Document from `before` to what it holds now.
void RecordDocumentStep(EditedDocument& state, std::string name, const RadioDataFile& before);
// Takes back the last step (or does the last undone one again): the Document and the WorkingCopy
// get the record of that moment, and Changed says whether it differs from the saved one. False
// when there is no such step.
bool UndoDocumentStep(EditedDocument& state);
bool RedoDocumentStep(EditedDocument& state);

// An edit made straight on the Document, outside any command (a main-view field as the user
// changes it): `edit` changes the Document and the WorkingCopy follows. Such edits in a row are
// one step named `name`; Changed is set while some byte differs from the Document as the first
// of them found it (and stays as it was when none does, e.g. a field set back). True when this
// edit changed a byte.
bool EditInPlace(EditedDocument& state, std::string name,
                 const std::function<void(RadioDataFile&)>& edit);
// The names of the steps an Undo would take back and a Redo do again, the open step of edits made
// in place included (it is taken back first, and after it there is nothing to redo); empty when
// there is none.
std::string UndoStepName(const DocumentHistory& history);
std::string RedoStepName(const DocumentHistory& history);
// Ends the step of the edits made in place: it is recorded when a byte differs. Every command
// begins with it (RunOnWorkingCopy), and so do the steps above.
void CloseInPlaceStep(EditedDocument& state);

}  // namespace zq4
