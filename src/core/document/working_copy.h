// The one way a command edits the document: every editor, loader and radio transfer runs through
// RunOnWorkingCopy, which keeps the contract between the two buffers:
//
//   1. end the undo step of the edits made in place on the Document before it (the main view's
//      fields, which are in the Document as soon as the user makes them; document_history.h),
//   2. (`prepare` on the Document, then) copy the whole Document over the WorkingCopy,
//   3. run the command on the WorkingCopy only (`run`; true means OK / success),
//   4. on OK commit by the mode: run `complete` on the WorkingCopy, copy it over the Document and
//      set Changed,
//      (the commit is one undo step of the document's history, named after the command),
//   5. whatever the end, copy the Document over the WorkingCopy again, so that between commands
//      the two are equal and nothing of a cancelled or failed command remains.
//
// Modes:
//   IfChanged  editors: commit only when some byte differs; an OK without changes leaves the
//              Document and Changed alone.
//   Always     commands whose result counts as a change even when no byte differs (an import or
//              merge that wrote channels, data received from the radio).
//   Never      the send: the WorkingCopy may be changed by the command (identification bytes of
//              the template) but the Document never is.
// Export marks the document changed before it runs and reads the WorkingCopy only: mode Never
// with markChangedFirst, and `prepare` rebuilding the summaries on the Document.
#pragma once

#include <functional>
#include <string>

#include "core/document/edited_document.h"

namespace zq4 {

enum class CommitMode { IfChanged, Always, Never };

struct WorkingCopyCommand {
  std::function<void(RadioDataFile&)> prepare;   // on the Document before the copy
  std::function<bool(RadioDataFile&)> run;       // the dialog or operation; true = OK / success
  std::function<void(RadioDataFile&)> complete;  // on the WorkingCopy just before a commit
  CommitMode mode = CommitMode::IfChanged;
  std::string name;  // the undo step's name; empty: the running command's (EditedDocument)
  bool markChangedFirst = false;  // set Changed before running, whatever the end (export)
};

struct WorkingCopyResult {
  bool ok = false;         // what `run` returned
  bool committed = false;  // the WorkingCopy was copied over the Document
};

WorkingCopyResult RunOnWorkingCopy(EditedDocument& state, const WorkingCopyCommand& command);

}  // namespace zq4
