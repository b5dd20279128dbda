// Undo and redo for the whole document. Every command that commits to the Document is one step,
// named after the command ("Import", "Channel Table", "Settings", "main view edit"); New and Open
// start an empty history; Save keeps it and remembers the saved record, so that undoing or
// redoing back to it makes the document unchanged again. A step is a whole record (21 KiB); the
// history keeps the last 100.
#pragma once

#include <string>

#include "core/document/edit_history.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

struct EditedDocument;

struct DocumentHistory {
  EditHistory steps{100};
  RadioDataFile saved;  // the Document as last created, opened or saved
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

}  // namespace zq4
