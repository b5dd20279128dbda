// Test helpers over the desktop program's seams: every message box is recorded and answered from
// a script, file dialogs return scripted paths, and any other modal dialog can be acted on once it
// is shown. InstallSeamScript() is called once per test (init()); it clears what was recorded.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/common/message.h"
#include "ui/app/message_seam.h"

class QWidget;

namespace zq4::test {

// Installs the hooks and forgets earlier scripts, records and pending modal actions.
void InstallSeamScript();

// Answers for the next message boxes, in order. A box without a scripted answer gets what
// closing it would mean (Cancel, No for Yes/No, Ok) and is recorded like any other.
void ScriptAnswers(std::initializer_list<Answer> answers);
// Every message shown since InstallSeamScript / ClearMessages, in order.
const std::vector<Message>& Messages();
void ClearMessages();
int Beeps();

// The next file dialogs return these paths in order; an empty QString stands for Cancel. A file
// dialog without a scripted answer is cancelled. Requests are recorded.
void ScriptFiles(std::initializer_list<QString> paths);
// The next file dialog's answer comes with this filter chosen (index into its request's filters).
void ScriptFileFilter(std::size_t index);
struct RecordedFileDialog {
  seam::FileDialogKind kind;
  FileDialogRequest request;
};
const std::vector<RecordedFileDialog>& FileDialogs();

// Runs `act` on the next modal dialog (not a message box of the seam) once it is shown; several
// calls queue up and act on successive dialogs. A dialog must appear within timeoutMs.
void WhenModalShown(std::function<void(QWidget* dialog)> act, int timeoutMs = 10000);
// True when every queued modal action ran (false after a time-out or while one is pending).
bool ModalActionsDone();
// Clicks the button with the object name `name` inside `root`; a missing button stops the test
// program.
void Click(QWidget* root, const char* name);

}  // namespace zq4::test
