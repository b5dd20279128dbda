// "&Merge from..." (112): the other file, then the "Merge Memories" dialog. The merge is run on
// the WorkingCopy through the one document helper, which gives the same document as merging into
// it directly and keeps both buffers equal afterwards; a merge marks the document changed.
#include <QWidget>

#include "core/exchange/merge.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/app/message_seam.h"
#include "ui/exchange/merge_dialog.h"

namespace zq4 {

namespace {

void RunMerge(ProgramState& state, QWidget* owner, int) {
  FileDialogRequest request;
  request.title = QObject::tr("Radio File for Merge");
  request.filters = {{QObject::tr("Radio Files (*.rdf)"), "*.rdf"},
                     {QObject::tr("All files (*.*)"), "*.*"}};
  request.defaultExtension = "rdf";
  request.folder = QString::fromStdString(state.doc.dataDir);
  auto chosen = GetOpenFile(owner, request);
  if (!chosen)
    return;
  MergeSource source;
  Outcome loaded = LoadMergeFile(chosen->path.toStdString(), source);
  ShowMessages(owner, loaded.messages);
  if (!loaded.ok)
    return;

  WorkingCopyCommand command;
  command.run = [&](RadioDataFile& workingCopy) {
    return MergeDialog(owner, workingCopy, source, state.mergeOptions, state.nineKhzMode).Run();
  };
  command.mode = CommitMode::Always;
  RunDocumentCommand(state, command);
}

const CommandRegistration kMerge{Command::Merge, &RunMerge};

}  // namespace

}  // namespace zq4
