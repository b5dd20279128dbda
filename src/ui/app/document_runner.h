// How a desktop command edits the document: RunDocumentCommand runs the command on the WorkingCopy
// by the one contract of core/document/working_copy.h (copy, run, commit by the mode, copy back)
// and then shows the outcome, whatever it was: the main view shows the Document's values and the
// title marks unsaved changes. Every menu command that edits the document goes through it.
#pragma once

#include "core/document/working_copy.h"

namespace zq4 {

WorkingCopyResult RunDocumentCommand(EditedDocument& document, const WorkingCopyCommand& command);

// The editors' case of it: `edit` runs the editor on the WorkingCopy and returns true for OK, which
// commits when some byte differs; `complete`, when given, runs on the WorkingCopy just before.
WorkingCopyResult RunEditorCommand(EditedDocument& document, std::function<bool()> edit,
                                   std::function<void(RadioDataFile&)> complete = {});

// What every change of the document ends with, inside or outside a command (New, Open, Undo): the
// main view shows the Document and the window shows its name with the marker for unsaved changes.
void ShowDocument();

}  // namespace zq4
