#include "ui/print/print_document.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "core/print/report.h"
#include "ui/app/app_state.h"
#include "ui/app/message_seam.h"
#include "ui/print/print_job.h"

namespace zq4 {

namespace {

const CommandRegistration kPrint{
    Command::Print, [](ProgramState& state, QWidget* owner, int) { PrintDocument(state, owner); }};

// The report is always printed whole. Qt's own printer dialog on a CUPS system shows its page
// range and page set whatever the options say, leaving the choice to the print server, which
// would pick pages out of the copies the job draws one after the other; the PDF printer ignores
// the choice altogether. So the range controls are taken away each time the dialog is shown.
// The output file offered for a PDF printer is the document's name in the data folder (Qt
// offers the home folder).
class WholeReportPrintDialog : public QPrintDialog {
 public:
  WholeReportPrintDialog(QPrinter* printer, QWidget* owner, QString outputFile)
      : QPrintDialog(printer, owner), outputFile_(std::move(outputFile)) {}
  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (!visible)
      return;
    if (auto* range = findChild<QWidget*>(QStringLiteral("gbPrintRange")))
      range->hide();
    if (!offered_) {
      offered_ = true;
      if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(outputFile_);
    }
  }

 private:
  QString outputFile_;
  bool offered_ = false;
};

}  // namespace

void PrintDocument(const EditedDocument& state, QWidget* owner) {
  // The whole report is built before the printer dialog, so printing never reads the document.
  ReportText report;
  Outcome built = BuildReport(state.document, state.doc.name, report);
  if (!built.ok) {
    ShowMessages(owner, built.messages);
    return;
  }
  const QString fileName = QString::fromStdString(state.doc.name);

  QPrinter printer(QPrinter::HighResolution);
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  printer.setDocName(fileName);
  const QString pdf =
      QDir(QString::fromStdString(state.doc.dataDir))
          .filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".pdf"));
  WholeReportPrintDialog dialog(&printer, owner, QDir::toNativeSeparators(pdf));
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
