#include "ui/app/document_commands.h"

#include <QDir>
#include <QFileInfo>

#include "core/document/data_file_reader.h"
#include "core/document/data_file_writer.h"
#include "core/document/document.h"
#include "core/document/document_history.h"
#include "core/document/new_document.h"
#include "core/model/band_normalize.h"
#include "core/model/channel_summaries.h"
#include "ui/app/app_state.h"
#include "ui/app/defaults_dialog.h"
#include "ui/app/document_runner.h"
#include "ui/app/main_window.h"
#include "ui/app/message_seam.h"
#include "ui/view/main_view.h"

namespace zq4 {
namespace {

std::vector<FileFilter> RadioFileFilters() {
  return {{"Radio Files (*.rdf)", "*.rdf"}, {"All files (*.*)", "*.*"}};
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

void FollowFolder(const std::string& path) {
  ProgramState& st = App();
  if (FollowDataFolder(st.doc, path))
    ShowMessages(DocumentOwner(), WriteDataDirSetting(st.settings, st.doc.dataDir).messages);
}

// Reads `path` into the WorkingCopy; on success it becomes the Document. On failure the
// WorkingCopy is set back, so nothing of the failed read remains.
bool LoadIntoDocument(const std::string& path) {
  ProgramState& st = App();
  Outcome read = ReadRadioDataFile(st.workingCopy, path);
  ShowMessages(DocumentOwner(), read.messages);
  if (!read.ok) {
    st.workingCopy = st.document;
    return false;
  }
  st.document = st.workingCopy;
  return true;
}

// The band repair of a freshly opened file (the repair itself does nothing for a radio whose
// version code is 0). The repaired file counts as opened, not as changed.
void NormalizeOpened() {
  ProgramState& st = App();
  NormalizeBandChannels(st.document, st.nineKhzMode);
  st.workingCopy = st.document;
  ShowDocument();
}

void RunNew(ProgramState&, QWidget* owner, int) {
  if (QuerySave(owner))
    NewDocument();
}
void RunOpen(ProgramState&, QWidget*, int) {
  OpenDocument();
}
void RunSave(ProgramState&, QWidget*, int) {
  SaveDocument();
}
void RunSaveAs(ProgramState&, QWidget*, int) {
  SaveDocumentAs();
}
void RunExit(ProgramState&, QWidget* owner, int) {
  if (owner)
    QMetaObject::invokeMethod(owner, &QWidget::close, Qt::QueuedConnection);
}

const CommandRegistration kNew{Command::New, &RunNew};
const CommandRegistration kOpen{Command::Open, &RunOpen};
const CommandRegistration kSave{Command::Save, &RunSave};
const CommandRegistration kSaveAs{Command::SaveAs, &RunSaveAs};
const CommandRegistration kExit{Command::Exit, &RunExit};

}  // namespace

QWidget* DocumentOwner() {
  return TheMainWindow();
}

void NewDocument() {
  ProgramState& st = App();
  InitNewDocument(st.document);
  ResetDocumentState(st.doc);
  if (!st.settings.flags.useDontAskDefaults)
    DefaultsDialog(st.settings, DocumentOwner()).Run();
  if (st.settings.flags.useMainDefaultsNew)
    ApplyMainDefaults(st.document, st.defaults);
  AdoptDocument(AdoptedFrom::New);
  StartDocumentHistory(st);
}

void AdoptDocument(AdoptedFrom from) {
  ProgramState& st = App();
  // The flags do what the Defaults dialog says: one for new documents, one for opened files. A
  // file just written by Save As keeps exactly what it holds, so the view shows the file.
  if (from == AdoptedFrom::Open && st.settings.flags.useMainDefaultsOpen)
    ApplyMainDefaults(st.document, st.defaults);
  st.workingCopy = st.document;
  ShowDocument();
}

bool QuerySave(QWidget* owner) {
  ProgramState& st = App();
  if (!st.doc.changed)
    return true;
  switch (ShowMessage(owner, QuerySaveMessage(st.doc))) {
    case Answer::Yes:
      return SaveDocument();
    case Answer::No:
      return true;
    default:
      return false;
  }
}

bool OpenDocument() {
  QWidget* owner = DocumentOwner();
  if (!QuerySave(owner))
    return false;
  ProgramState& st = App();
  auto chosen = GetOpenFile(owner, {QStringLiteral("Open Radio File"),
                                    RadioFileFilters(),
                                    Q(st.doc.dataDir),
                                    QStringLiteral("rdf"),
                                    {},
                                    false});
  if (!chosen)
    return false;
  st.doc.lastFileTitle = chosen->fileTitle.toStdString();
  const std::string path = chosen->path.toStdString();
  if (!LoadIntoDocument(path))
    return false;
  st.doc.SavedAs(path);
  AdoptDocument(AdoptedFrom::Open);
  FollowFolder(path);
  NormalizeOpened();
  StartDocumentHistory(st);
  return true;
}

bool OpenFromCommandLine(const std::vector<std::string>& args) {
  auto file = CommandLineFile(args);
  if (!file)
    return false;
  // The bytes as the system gave them: a name that is not valid UTF-8 still names its file.
  const std::string path = FullPathOf(*file);
  if (path.empty())
    return false;
  if (!LoadIntoDocument(path))
    return false;
  ProgramState& st = App();
  st.doc.SavedAs(path);
  AdoptDocument(AdoptedFrom::Open);
  FollowFolder(path);
  NormalizeOpened();
  StartDocumentHistory(st);
  return true;
}

bool SaveDocument() {
  ProgramState& st = App();
  if (st.doc.untitled)
    return SaveDocumentAs();
  RebuildChannelSummaries(st.document);
  Outcome written = WriteRadioDataFile(st.document, st.doc.path);
  // The rebuilt tables and checksums are part of the document, not an edit of the user's.
  st.workingCopy = st.document;
  ShowMessages(DocumentOwner(), written.messages);
  if (!written.ok)
    return false;
  st.doc.changed = false;
  st.doc.untitled = false;
  MarkDocumentSaved(st);
  UpdateModifiedMarker();
  return true;
}

bool SaveDocumentAs() {
  ProgramState& st = App();
  QWidget* owner = DocumentOwner();
  RebuildChannelSummaries(st.document);
  PrepareRadioDataFile(st.document);
  st.workingCopy = st.document;
  auto chosen =
      GetSaveFile(owner, {QStringLiteral("Save Radio File"), RadioFileFilters(), Q(st.doc.dataDir),
                          QStringLiteral("rdf"), Q(st.doc.lastFileTitle), true});
  if (!chosen)
    return false;
  st.doc.lastFileTitle = chosen->fileTitle.toStdString();
  const std::string path = chosen->path.toStdString();
  Outcome written = WritePreparedRadioDataFile(st.document, path);
  ShowMessages(owner, written.messages);
  if (!written.ok)
    return false;
  st.doc.SavedAs(path);
  AdoptDocument(AdoptedFrom::SaveAs);
  MarkDocumentSaved(st);
  FollowFolder(path);
  return true;
}

}  // namespace zq4
