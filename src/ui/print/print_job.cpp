#include "ui/print/print_job.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPrinter>

#include "core/common/message.h"
#include "core/print/report_text.h"
#include "ui/app/message_seam.h"
#include "ui/print/printing_dialog.h"

namespace zq4 {

namespace {

constexpr int kFallbackLineHeight = 20;
constexpr qreal kPrintPointSize = 10;

Message PrintingFailed(const char* text) {
  return Message{text, "ERROR", Icon::Stop, Buttons::Ok};
}

// The report's columns line up only in a fixed-pitch font.
QFont ReportFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(kPrintPointSize);
  return font;
}

// Keeps the Printing dialog (and its Cancel button) answering while the job draws, and tells the
// job whether to go on.
bool PrintAbortProc(const bool& cancelled) {
  if (!cancelled)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  return !cancelled;
}

}  // namespace

void PrintReport(QWidget* owner, QPrinter& printer, const ReportText& report,
                 const QString& fileName, int copies) {
  bool cancelled = false;
  bool pageFailed = false;  // the print system refused a new page: the job cannot be completed
  QPointer<QWidget> window = owner != nullptr ? owner->window() : nullptr;
  if (window)
    window->setEnabled(false);
  QPointer<PrintingDialog> dialog = PrintingDialog::Open(window, fileName, &cancelled);
  QCoreApplication::processEvents();

  if (!printer.isValid()) {
    ShowMessage(nullptr, PrintingFailed("Printing Failed (1)."));
    cancelled = true;
  }
  printer.setDocName(fileName);
  QPainter painter;
  bool started = painter.begin(&printer);
  if (!started) {
    ShowMessage(nullptr, PrintingFailed("Printing Failed (2)."));
    cancelled = true;
  }

  if (!cancelled) {
    painter.setFont(ReportFont());
    QFontMetrics metrics = painter.fontMetrics();
    int lineHeight = metrics.lineSpacing() > 0 ? metrics.lineSpacing() : kFallbackLineHeight;
    int left = printer.logicalDpiX() / 2;
    int top = printer.logicalDpiY() / 2;
    int pageLimit = printer.height() - printer.logicalDpiY();
    bool firstPageOfJob = true;  // QPainter::begin has opened it already

    for (int copy = 1; copy <= copies && !cancelled; ++copy) {
      if (copies > 1 && dialog)
        dialog->SetCopy(copy, copies);
      int page = 1;
      bool pageOpen = false;
      int offset = 0;
      for (const std::string& line : ReportUtf8Lines(report)) {
        if (!pageOpen) {
          if (dialog)
            dialog->SetPage(page);
          ++page;
          if (!firstPageOfJob && !printer.newPage()) {
            pageFailed = cancelled = true;
            break;
          }
          firstPageOfJob = false;
          pageOpen = true;
          offset = 0;
        }
        painter.drawText(left, top + offset + metrics.ascent(), QString::fromStdString(line));
        offset += lineHeight;
        if (offset >= pageLimit)
          pageOpen = false;
        if (!PrintAbortProc(cancelled))
          break;
      }
    }
  }

  if (!cancelled) {
    if (!painter.end())
      ShowMessage(nullptr, PrintingFailed("Printing Failed (3)"));
  } else if (started) {
    // Where the print system cannot abandon the job (PDF, CUPS), drawing has stopped and no
    // further copy starts; the painter still has to let go of the device.
    printer.abort();
    if (painter.isActive())
      painter.end();
    if (pageFailed)
      ShowMessage(nullptr, PrintingFailed("Printing Failed (3)"));
  }

  if (window)
    window->setEnabled(true);
  if (dialog)
    delete dialog;
}

}  // namespace zq4
