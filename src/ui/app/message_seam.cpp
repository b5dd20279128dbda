#include "ui/app/message_seam.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace zq4 {
namespace {

// Puts the box's centre on the centre of its owner's window, never beyond the screen's top or
// left edge. Qt places a box over its owner by the size the box has before its first show, and
// the box sizes itself only then, so the box is placed again once it is shown.
void CentreOver(QMessageBox& box, QWidget* owner) {
  if (!owner)
    return;
  QTimer::singleShot(0, &box, [&box, owner = owner->window()] {
    QRect frame = box.frameGeometry();
    frame.moveCenter(owner->geometry().center());
    QPoint least(0, 0);
    if (QScreen* screen = owner->screen())
      least = screen->availableGeometry().topLeft();
    box.move(std::max(frame.left(), least.x()), std::max(frame.top(), least.y()));
  });
}

// The slot is made on first use, so a hook may be set at any point of start-up. An empty hook
// means that the real box is shown.
seam::MessageHook& MessageHookSlot() {
  static seam::MessageHook hook;
  return hook;
}
seam::BeepHook& BeepHookSlot() {
  static seam::BeepHook hook;
  return hook;
}
seam::FileDialogHook& FileDialogHookSlot() {
  static seam::FileDialogHook hook;
  return hook;
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Reached only by a value outside the enumeration; the box then still has a button to close it.
  return QMessageBox::Ok;
}

// What closing the box without pressing a button means.
Answer CloseAnswer(Buttons buttons) {
  // The answer has to be one the caller expects: a Yes/No box has no Cancel, so closing it counts
  // as No.
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

Answer ToAnswer(int button, Buttons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Retry:
      return Answer::Retry;
    // Any result that is not one of the buttons above is taken as closing the box.
    default:
      return CloseAnswer(buttons);
  }
}

// "Radio Files (*.rdf)" + "*.rdf" -> the Qt filter text; "*.*" (every file) becomes "*" where
// file names need not carry a dot.
QString QtFilter(const FileFilter& filter) {
  // Qt reads the patterns from the parentheses, separated by spaces. "Text (*.txt;*.csv)" with the
  // pattern "*.txt;*.csv" is cut to "Text" and becomes "Text (*.txt *.csv)".
  QString name = filter.name;
  const int paren = name.lastIndexOf(QLatin1Char('('));
  // A name without a parenthesis, or one that begins with it, is kept whole, so the label does not
  // end up empty.
  if (paren > 0)
    name = name.left(paren).trimmed();
  QStringList patterns = filter.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
#ifndef Q_OS_WIN
  for (QString& p : patterns)
    if (p == QLatin1String("*.*"))
      p = QStringLiteral("*");
#endif
  return name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList QtFilters(const FileDialogRequest& request) {
  QStringList list;
  for (const FileFilter& f : request.filters) list << QtFilter(f);
  return list;
}

// The name the user meant: a file that exists is taken as it is (a file without an extension
// can be opened); the default extension joins only a name without a dot that names no file.
QString WithDefaultExtension(const QString& path, const QString& extension) {
  const QFileInfo info(path);
  if (extension.isEmpty() || info.exists() || info.fileName().contains(QLatin1Char('.')))
    return path;
  return path + QLatin1Char('.') + extension;
}

FileDialogResult Finish(const QString& path, const FileDialogRequest& request) {
  const QFileInfo info(WithDefaultExtension(path, request.defaultExtension));
  return FileDialogResult{QDir::toNativeSeparators(info.absoluteFilePath()), info.fileName()};
}

// The toolkit's dialog would add the default extension to every name without one, also to a
// file the user picked; this one adds it before the dialog's own checks (the file must exist,
// replacing asks first) only to a name that names no file.
class RadioFileDialog : public QFileDialog {
 public:
  RadioFileDialog(QWidget* owner, const QString& title, const QString& extension)
      : QFileDialog(owner, title), extension_(extension) {}

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
      const QString meant = WithDefaultExtension(files.front(), extension_);
      if (meant != files.front())
        selectFile(meant);
    }
    QFileDialog::accept();
  }

 private:
  QString extension_;
};

// The folder a dialog starts in: the requested one when it exists, else its nearest existing
// parent, else the home folder. A folder that does not exist is never handed to the dialog,
// which would take its last part for the file name.
QString ExistingFolder(const QString& folder) {
  if (!folder.isEmpty()) {
    QString path = QDir::cleanPath(QDir(QDir::fromNativeSeparators(folder)).absolutePath());
    // Climbs one level at a time: for /data/radio/old with only /data present, it tries
    // /data/radio and then returns /data.
    for (;;) {
      if (QFileInfo(path).isDir())
        return path;
      QString parent = QFileInfo(path).absolutePath();
      // A root is its own parent. If even that does not exist, as with an absent drive, the loop
      // has to stop here and the home folder is used.
      if (parent == path)
        break;
      path = parent;
    }
  }
  return QDir::homePath();
}

std::optional<FileDialogResult> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                              seam::FileDialogKind kind) {
  if (const auto& hook = FileDialogHookSlot()) {
    std::size_t filter = 0;
    if (auto answer = hook(kind, request, filter)) {
      if (!*answer)
        return std::nullopt;
      FileDialogResult result = Finish(**answer, request);
      result.filter = filter < request.filters.size() ? filter : 0;
      return result;
    }
  }
  RadioFileDialog dialog(owner, request.title, request.defaultExtension);
  dialog.setDirectory(ExistingFolder(request.folder));
  dialog.setNameFilters(QtFilters(request));
  if (!request.filters.empty())
    dialog.selectNameFilter(QtFilter(request.filters.front()));
  if (kind == seam::FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
      dialog.selectFile(request.fileName);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  FileDialogResult result = Finish(dialog.selectedFiles().front(), request);
  const qsizetype filter = QtFilters(request).indexOf(dialog.selectedNameFilter());
  result.filter = filter > 0 ? static_cast<std::size_t>(filter) : 0;
  return result;
}

}  // namespace

Answer ShowMessage(QWidget* owner, const Message& message) {
  if (const auto& hook = MessageHookSlot()) {
    if (auto answer = hook(owner, message))
      return *answer;
  }
  QMessageBox box(BoxIcon(message.icon), QString::fromStdString(message.caption),
                  QString::fromStdString(message.text), BoxButtons(message.buttons), owner);
  box.setTextFormat(Qt::PlainText);
  CentreOver(box, owner);
  return ToAnswer(box.exec(), message.buttons);
}

// Shows the boxes one after another in the order given and drops their answers, so it suits plain
// notices and not questions.
void ShowMessages(QWidget* owner, const std::vector<Message>& messages) {
  for (const Message& m : messages) ShowMessage(owner, m);
}

// Unlike the other two hooks, this one cannot decline: when set, it replaces the sound altogether.
void Beep() {
  if (const auto& hook = BeepHookSlot()) {
    hook();
    return;
  }
  QApplication::beep();
}

std::optional<FileDialogResult> GetOpenFile(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, seam::FileDialogKind::Open);
}

std::optional<FileDialogResult> GetSaveFile(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, seam::FileDialogKind::Save);
}

namespace seam {
// Replaces the hook set before; passing an empty one brings the real message boxes back.
void SetMessageHook(MessageHook hook) {
  MessageHookSlot() = std::move(hook);
}
void SetBeepHook(BeepHook hook) {
  BeepHookSlot() = std::move(hook);
}
void SetFileDialogHook(FileDialogHook hook) {
  FileDialogHookSlot() = std::move(hook);
}
}  // namespace seam

}  // namespace zq4
