/*
 * Asks for a target file, turns the radio data into text in one of two layouts and writes it. The
 * menu command reaches this through the document runner, which gets two steps: one rebuilding the
 * channel summaries, one running the export on the working copy. The chosen name stays in the
 * program state and is offered at the next export.
 */
#include "ui/exchange/export_command.h"

#include <QWidget>

#include "core/document/atomic_file.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/export_multi_radio.h"
#include "core/model/channel_summaries.h"
#include "ui/app/app_state.h"
#include "ui/app/document_runner.h"
#include "ui/app/message_seam.h"

namespace zq4 {

bool ExportCsv(QWidget* owner, ProgramState& state, const RadioDataFile& file) {
  FileDialogRequest request;
  request.title = QObject::tr("Export Radio File");
  // The program's own list, or the multi-radio layout that other programmers read.
  request.filters = {{QObject::tr("Comma delimited (*.csv)"), "*.csv"},
                     {QObject::tr("Multi-radio layout, 21 columns (*.csv)"), "*.csv"}};
  request.defaultExtension = "csv";
  request.folder = QString::fromStdString(state.doc.dataDir);
  request.fileName = QString::fromStdString(state.lastExportName);
  request.confirmOverwrite = true;
  auto chosen = GetSaveFile(owner, request);
  if (!chosen)
    return false;
  // Kept before the write, so the name is offered again even when writing fails; a cancelled file
  // dialog leaves the old one.
  state.lastExportName = chosen->fileTitle.toStdString();
  // Filter 1 is the multi-radio entry of request.filters, so reordering that list means changing
  // this test.
  const std::string text = chosen->filter == 1 ? ExportMultiRadioText(file) : ExportCsvText(file);
  Outcome written = WriteFileAtomically(chosen->path.toStdString(), text);
  ShowMessages(owner, written.messages);
  return written.ok;
}

namespace {

void RunExport(ProgramState& state, QWidget* owner, int) {
  WorkingCopyCommand command;
  // The summary table is rebuilt on the document, which therefore counts as changed.
  command.prepare = [](RadioDataFile& document) { RebuildChannelSummaries(document); };
  command.run = [&](RadioDataFile& workingCopy) { return ExportCsv(owner, state, workingCopy); };
  command.mode = CommitMode::Never;
  command.markChangedFirst = true;
  RunDocumentCommand(state, command);
}

const CommandRegistration kExport{Command::Export, &RunExport};

}  // namespace

}  // namespace zq4
