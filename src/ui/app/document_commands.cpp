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

void FollowFolder(ProgramState& st, const std::string& path) {
  if (FollowDataFolder(st.doc, path))
    ShowMessages(DocumentOwner(), WriteDataDirSetting(st.settings, st.doc.dataDir).messages);
}

// Reads `path` into the WorkingCopy; on success it becomes the Document. On failure the
// WorkingCopy is set back, so nothing of the failed read remains.
bool LoadIntoDocument(EditedDocument& st, const std::string& path) {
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
void NormalizeOpened(ProgramState& st) {
  NormalizeBandChannels(st.document, st.nineKhzMode);
  st.workingCopy = st.document;
  ShowDocument();
}

void RunNew(ProgramState& state, QWidget* owner, int) {
  if (QuerySave(state, owner))
    NewDocument(state);
}
void RunOpen(ProgramState& state, QWidget*, int) {
  OpenDocument(state);
}
void RunSave(ProgramState& state, QWidget*, int) {
  SaveDocument(state);
}
void RunSaveAs(ProgramState& state, QWidget*, int) {
  SaveDocumentAs(state);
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

void NewDocument(ProgramState& st) {
  InitNewDocument(st.document);
  ResetDocumentState(st.doc);
  if (!st.settings.flags.useDontAskDefaults)
    DefaultsDialog(st.settings, DocumentOwner()).Run();
  if (st.settings.flags.useMainDefaultsNew)
    ApplyMainDefaults(st.document, st.defaults);
  AdoptDocument(st, AdoptedFrom::New);
  StartDocumentHistory(st);
}

void AdoptDocument(ProgramState& st, AdoptedFrom from) {
  // The flags do what the Defaults dialog says: one for new documents, one for opened files. A
  // file just written by Save As keeps exactly what it holds, so the view shows the file.
  if (from == AdoptedFrom::Open && st.settings.flags.useMainDefaultsOpen)
    ApplyMainDefaults(st.document, st.defaults);
  st.workingCopy = st.document;
  ShowDocument();
}

bool QuerySave(ProgramState& st, QWidget* owner) {
  if (!st.doc.changed)
    return true;
  switch (ShowMessage(owner, QuerySaveMessage(st.doc))) {
    case Answer::Yes:
      return SaveDocument(st);
    case Answer::No:
      return true;
    default:
      return false;
  }
}

bool OpenDocument(ProgramState& st) {
  QWidget* owner = DocumentOwner();
  if (!QuerySave(st, owner))
    return false;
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
  if (!LoadIntoDocument(st, path))
    return false;
  st.doc.SavedAs(path);
  AdoptDocument(st, AdoptedFrom::Open);
  FollowFolder(st, path);
  NormalizeOpened(st);
  StartDocumentHistory(st);
  return true;
}

bool OpenFromCommandLine(ProgramState& st, const std::vector<std::string>& args) {
  auto file = CommandLineFile(args);
  if (!file)
    return false;
  // The bytes as the system gave them: a name that is not valid UTF-8 still names its file.
  const std::string path = FullPathOf(*file);
  if (path.empty())
    return false;
  if (!LoadIntoDocument(st, path))
    return false;
  st.doc.SavedAs(path);
  AdoptDocument(st, AdoptedFrom::Open);
  FollowFolder(st, path);
  NormalizeOpened(st);
  StartDocumentHistory(st);
  return true;
}

bool SaveDocument(ProgramState& st) {
  if (st.doc.untitled)
    return SaveDocumentAs(st);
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

bool SaveDocumentAs(ProgramState& st) {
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
  AdoptDocument(st, AdoptedFrom::SaveAs);
  MarkDocumentSaved(st);
  FollowFolder(st, path);
  return true;
}

}  // namespace zq4
