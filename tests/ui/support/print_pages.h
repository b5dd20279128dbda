// Printing to a PDF and reading it back, for the print tests: the text of each page comes back
// from pdftotext at the print font's own character width, so columns keep their exact positions;
// a watcher records what the Printing dialog shows while a job runs and can press its Cancel.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#ifdef _WIN32
#include <QStandardPaths>
#include <QTest>
#endif

#include "core/print/report_text.h"
#include "support/dialog_actions.h"

namespace zq4::test {

inline ReportText MakeReport(const QStringList& lines) {
  ReportText report;
  ReportStart(report);
  for (const QString& line : lines) ReportAdd(report, line.toLatin1().toStdString());
  ReportFinish(report);
  return report;
}

// Numbered lines, the first starting at column 0 so the page's left margin can be told.
inline QStringList NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) {
    lines << QString::asprintf("%03d %*s|", i, i % 40, "x");
  }
  return lines;
}

inline QFont PrintFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(10);
  return font;
}

inline void SetUpPdf(QPrinter& printer, const QString& path, int dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(dpi);
  printer.setPageSize(QPageSize(QPageSize::A6));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// The PDF is read back with pdftotext (poppler), which a Windows machine seldom has; under wine
// the Linux one starts from a Windows program, but its output and its end never come back.
#ifdef _WIN32
#define ZQ4M_SKIP_WITHOUT_PDFTOTEXT()                                                  \
  do {                                                                                 \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())         \
      QSKIP("pdftotext (poppler) is not installed: the PDF cannot be read back here"); \
  } while (false)
#else
#define ZQ4M_SKIP_WITHOUT_PDFTOTEXT() \
  do {                                \
  } while (false)
#endif

// The pages of a PDF as lines of text with the left margin removed and trailing blanks cut.
inline QList<QStringList> PdfPages(const QString& path, double charWidthPoints) {
  QProcess run;
  run.start("pdftotext",
            {"-layout", "-fixed", QString::number(charWidthPoints, 'f', 4), path, "-"});
  if (!run.waitForFinished(30000) || run.exitCode() != 0)
    return {};
  QString text = QString::fromLatin1(run.readAllStandardOutput());
  QStringList pageTexts = text.split('\f');
  if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty())
    pageTexts.removeLast();
  QList<QStringList> pages;
  int indent = -1;
  for (const QString& pageText : pageTexts) {
    QStringList lines = pageText.split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    if (indent < 0 && !lines.isEmpty()) {
      indent = static_cast<int>(lines.first().size() - lines.first().trimmed().size());
    }
    for (QString& line : lines) {
      line = line.mid(indent);
      while (line.endsWith(' ')) line.chop(1);
    }
    pages << lines;
  }
  return pages;
}

inline QStringList Trimmed(QStringList lines) {
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  return lines;
}

// Lines that fit on one page by the page-break rule, for this printer and the print font.
inline int LinesPerPage(QPrinter& printer) {
  QFontMetrics metrics(PrintFont(), &printer);
  int limit = printer.height() - printer.logicalDpiY();
  return (limit + metrics.lineSpacing() - 1) / metrics.lineSpacing();
}

inline double CharWidthPoints(QPrinter& printer) {
  QFontMetricsF metrics(PrintFont(), &printer);
  return metrics.horizontalAdvance('0') * 72.0 / printer.logicalDpiX();
}

struct Seen {
  QStringList pages;
  QStringList copies;
  bool windowDisabled = false;
  bool dialogEnabled = false;
  QString fileLine;
};

inline QDialog* ShownPrintingDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "printingDialog" && w->isVisible())
      return qobject_cast<QDialog*>(w);
  }
  return nullptr;
}

// Watches the Printing dialog while the job runs (the job keeps the event loop going); `cancelAt`
// presses Cancel when the page and copy lines show those texts.
inline QTimer* Watch(QWidget* window, Seen& seen, QString cancelAtPage = {},
                     QString cancelAtCopy = {}) {
  auto* timer = new QTimer(window);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [=, &seen] {
    QDialog* d = ShownPrintingDialog();
    if (d == nullptr)
      return;
    QString page = LabelText(d, "pageLabel");
    QString copy = LabelText(d, "copyLabel");
    seen.fileLine = LabelText(d, "fileLabel");
    if (!page.isEmpty() && (seen.pages.isEmpty() || seen.pages.last() != page))
      seen.pages << page;
    if (!copy.isEmpty() && (seen.copies.isEmpty() || seen.copies.last() != copy)) {
      seen.copies << copy;
    }
    seen.windowDisabled = seen.windowDisabled || !window->isEnabled();
    seen.dialogEnabled = d->isEnabled();
    if (!cancelAtPage.isEmpty() && page == cancelAtPage && copy == cancelAtCopy) {
      Click(d, "cancelButton");
    }
  });
  timer->start();
  return timer;
}

}  // namespace zq4::test
