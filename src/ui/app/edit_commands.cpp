// The "&Edit" menu's "&Undo" (159) and "&Redo" (160) over the document's history: the main
// view's edits since the last command are a step of their own, then the Document and the view
// show the record of that moment.
#include "core/document/document_history.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/app/main_window.h"
#include "ui/app/message_seam.h"
#include "ui/view/main_view.h"

namespace zq4 {
namespace {

void RunStep(ProgramState& st, bool undo) {
  if (!(undo ? UndoDocumentStep(st) : RedoDocumentStep(st))) {
    Beep();
    return;
  }
  ShowDocument();
}

const CommandRegistration kUndo{Command::Undo,
                                [](ProgramState& state, QWidget*, int) { RunStep(state, true); }};
const CommandRegistration kRedo{Command::Redo,
                                [](ProgramState& state, QWidget*, int) { RunStep(state, false); }};

}  // namespace
}  // namespace zq4
