// The one way the desktop program shows a message box, beeps or asks for a file name. Every
// dialog and command goes through these functions, so tests can record what the user would see
// and answer in the user's place (tests/ui/support/seam_script.h).
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/common/message.h"

class QWidget;

namespace zq4 {

// Shows the message modally over `owner` (or without owner) with its caption, icon and buttons
// and returns the button the user chose. Closing the box counts as Cancel where the box has a
// Cancel button, as No for Yes/No, as Ok for a box with OK alone.
Answer ShowMessage(QWidget* owner, const Message& message);
// Shows every message of an operation's outcome in order (a failure carries its one message).
void ShowMessages(QWidget* owner, const std::vector<Message>& messages);
// The system beep of a command that cannot act on the current selection.
void Beep();

// One entry of a file dialog's filter list: the text the user sees and its pattern, written as
// the program names them ("Radio Files (*.rdf)", "*.rdf"). "*.*" means every file.
struct FileFilter {
  QString name;
  QString pattern;
};

struct FileDialogRequest {
  QString title;
  std::vector<FileFilter> filters;  // the first one is selected
  QString folder;                   // initial folder
  QString defaultExtension;         // without the dot: "rdf"; appended to a name without a dot
                                    // that names no file (a picked file is taken as it is)
  QString fileName;                 // pre-filled name (save dialogs)
  bool confirmOverwrite = true;     // save dialogs: ask before replacing an existing file
};

struct FileDialogResult {
  QString path;            // full path of the chosen file
  QString fileTitle;       // its file-name part
  std::size_t filter = 0;  // the filter the user had chosen (index into the request's filters)
};

// Open dialog: the chosen file must exist. Empty when the user cancels.
std::optional<FileDialogResult> GetOpenFile(QWidget* owner, const FileDialogRequest& request);
// Save dialog: the folder must exist; an existing file is replaced only after the user agreed
// (when the request asks). Empty when the user cancels.
std::optional<FileDialogResult> GetSaveFile(QWidget* owner, const FileDialogRequest& request);

// Test hooks. While a hook is set it replaces the real box or dialog; a hook that returns
// nothing lets the real one appear. Tests use the helpers of tests/ui/support, not these.
namespace seam {
enum class FileDialogKind { Open, Save };
using MessageHook = std::function<std::optional<Answer>(QWidget* owner, const Message&)>;
using BeepHook = std::function<void()>;
// The outer optional: whether the hook answered; the inner one: the file chosen or a cancel.
// A hook may set `filter` to the filter its answer was chosen with (it starts at 0, the first).
using FileDialogHook = std::function<std::optional<std::optional<QString>>(
    FileDialogKind, const FileDialogRequest&, std::size_t& filter)>;
void SetMessageHook(MessageHook hook);
void SetBeepHook(BeepHook hook);
void SetFileDialogHook(FileDialogHook hook);
}  // namespace seam

}  // namespace zq4
