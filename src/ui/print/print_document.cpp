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

// The report is always printed whole. Qt's own printer dialog on a CUPS system shows its page
// range and page set whatever the options say, leaving the choice to the print server, which
// would pick pages out of the copies the job draws one after the other; the PDF printer ignores
// the choice altogether. So the range controls are taken away each time the dialog is shown.
class WholeReportPrintDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;
  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (!visible)
      return;
    if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange")))
      range->hide();
  }
};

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
  WholeReportPrintDialog dialog(&printer, owner);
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
