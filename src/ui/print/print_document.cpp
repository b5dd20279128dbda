#include "ui/print/print_document.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "core/print/report.h"
#include "ui/app/app_state.h"
#include "ui/app/message_seam.h"
#include "ui/print/print_job.h"

namespace zq4 {

namespace {

constexpr int kPrintCommand = 104;

const CommandRegistration kPrint{kPrintCommand, [](QWidget* owner, int) { PrintDocument(owner); }};

}  // namespace

void PrintDocument(QWidget* owner) {
  // The whole report is built before the printer dialog, so printing never reads the document.
  ReportText report;
  Outcome built = BuildReport(App().document, App().doc.name, report);
  if (!built.ok) {
    ShowMessages(owner, built.messages);
    return;
  }
  const QString fileName = QString::fromStdString(App().doc.name);

  QPrinter printer(QPrinter::HighResolution);
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  printer.setDocName(fileName);
  QPrintDialog dialog(&printer, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) {
    FreeReport(report);
    return;
  }
  // The program draws every copy itself; a print system that made copies of its own as well
  // would print the square of the number chosen.
  int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  PrintReport(owner, printer, report, fileName, copies);
  FreeReport(report);
}

}  // namespace zq4
