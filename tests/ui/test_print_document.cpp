// The "&Print" command: the report of the document through the printer dialog to a PDF.
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/image_map.h"
#include "core/print/report.h"
#include "support/print_pages.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/print/print_document.h"

using namespace zq4;
using namespace zq4::test;

namespace {

// A document of `count` used memory channels and one autodial memory.
void FillDocument(RadioDataFile& file, int count) {
  file.SetU16(hdr::kChannelCount, kChannelCount);
  for (int n = 1; n <= count; ++n) {
    ChannelRecord r;
    r.SetReceive(1440000 + 250 * n);
    r.SetCtcssIndex(12);
    r.SetPower(kHigh);
    r.SetName("CH" + std::to_string(n));
    WriteChannelRecord(file, n, r);
    *GetChannelFlags(file, n) = kFlagUsed | kFlagVisible;
    SetChannelComment(file, n, "comment " + std::to_string(n));
  }
  for (std::size_t i = 0; i < img::kAutodialCount * img::kAutodialSize; ++i) {
    file.Img(img::kAutodial + i) = 0xFF;
  }
  for (std::uint8_t i = 0; i < 7; ++i) file.Img(img::kAutodial + i) = i + 1;
}

QStringList DocumentReportLines() {
  ReportText report;
  BuildReport(App().document, App().doc.name, report);
  QStringList lines;
  for (std::string_view line : ReportLines(report)) {
    lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  }
  return lines;
}

// Empty lines at the end of a page leave no trace in the PDF's text.
QStringList WithoutTrailingEmptyLines(QStringList lines) {
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

struct PrinterChoice {
  QString file;
  int copies = 1;
  bool accept = true;
  // What the dialog offered.
  bool shown = false;
  bool pageRangeOffered = true;
  bool collatePreset = false;
  int copiesPreset = 0;
  QString filePreset;  // the output file offered for the PDF printer
  QPageLayout layout;
  int resolution = 0;
};

// Answers the printer dialog the way a user would: the PDF printer, a file name and the copies.
void AnswerPrinterDialog(PrinterChoice& choice) {
  WhenModalShown([&choice](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    QVERIFY(dialog != nullptr);
    choice.shown = true;
    // Qt's own dialog shows its range controls on a CUPS system whatever the options say (they
    // sit on the page that "Options >>" opens, so they count when not hidden themselves).
    auto* range = dialog->findChild<QWidget*>("gbPrintRange");
    auto* fromTo = dialog->findChild<QWidget*>("printRange");
    choice.pageRangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange) ||
                              dialog->testOption(QAbstractPrintDialog::PrintSelection) ||
                              dialog->testOption(QAbstractPrintDialog::PrintCurrentPage) ||
                              (range && !range->isHidden() && fromTo && fromTo->isEnabled());
    choice.collatePreset = dialog->findChild<QCheckBox*>("collate")->isChecked();
    choice.copiesPreset = dialog->findChild<QSpinBox*>("copies")->value();
    choice.filePreset = dialog->findChild<QLineEdit*>("filename")->text();
    if (!choice.accept) {
      dialog->reject();
      return;
    }
    dialog->findChild<QLineEdit*>("filename")->setText(choice.file);
    dialog->findChild<QSpinBox*>("copies")->setValue(choice.copies);
    dialog->accept();
    choice.layout = dialog->printer()->pageLayout();
    choice.resolution = dialog->printer()->resolution();
  });
}

}  // namespace

#ifdef _WIN32
// Windows shows its own printer dialog, which offers no PDF printer and which a test cannot
// answer; Qt's dialog, answered here, is not used there.
constexpr const char* kNativePrinterDialog = "The printer dialog is the system's own on Windows";
#endif

class TestPrintDocument : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    InstallSeamScript();
    ResetApp();
  }

  // The menu command through the printer dialog to the PDF: two copies of the report, each
  // numbered from page 1, every page's text equal to the report's lines in order.
  void printCommandPrintsEveryCopyOfTheReport() {
#ifdef _WIN32
    QSKIP(kNativePrinterDialog);
#endif
    FillDocument(App().document, 70);
    App().doc.name = "CLUB.RDF";
    QTemporaryDir dir;
    PrinterChoice choice;
    choice.file = dir.filePath("club.pdf");
    choice.copies = 2;
    AnswerPrinterDialog(choice);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen);
    QVERIFY(RunCommand(Id(Command::Print), &window));

    QVERIFY(ModalActionsDone());
    QVERIFY(choice.shown);
    QVERIFY(!choice.pageRangeOffered);
    QVERIFY(choice.collatePreset);
    QCOMPARE(choice.copiesPreset, 1);
    QVERIFY(Messages().empty());

    QPrinter geometry(QPrinter::HighResolution);
    geometry.setOutputFormat(QPrinter::PdfFormat);
    geometry.setResolution(choice.resolution);
    geometry.setPageLayout(choice.layout);
    int perPage = LinesPerPage(geometry);
    QStringList lines = DocumentReportLines();
    QCOMPARE(lines.first(), QString("ZQ-4M Programmer file: CLUB.RDF"));
    int pagesPerCopy = static_cast<int>((lines.size() + perPage - 1) / perPage);
    QVERIFY(pagesPerCopy >= 2);

    auto pages = PdfPages(choice.file, CharWidthPoints(geometry));
    QCOMPARE(pages.size(), 2 * pagesPerCopy);
    for (int copy = 0; copy < 2; ++copy) {
      for (int p = 0; p < pagesPerCopy; ++p) {
        QCOMPARE(pages[copy * pagesPerCopy + p],
                 WithoutTrailingEmptyLines(Trimmed(lines.mid(p * perPage, perPage))));
      }
    }
    QCOMPARE(seen.copies, (QStringList{"Copy 1 of 2", "Copy 2 of 2"}));
    QCOMPARE(seen.pages.first(), QString("Page 1"));
    QCOMPARE(seen.pages.count("Page 1"), 2);
    QCOMPARE(seen.fileLine, QString("Printing CLUB.RDF"));
    QVERIFY(window.isEnabled());
  }

  // The PDF printer offers the document's name in the data folder, not the home folder.
  void thePdfFileOfferedIsTheDocumentsNameInTheDataFolder() {
#ifdef _WIN32
    QSKIP(kNativePrinterDialog);
#endif
    FillDocument(App().document, 3);
    QTemporaryDir dir;
    App().doc.name = "CLUB.RDF";
    App().doc.dataDir = dir.path().toStdString();
    PrinterChoice choice;
    choice.accept = false;
    AnswerPrinterDialog(choice);
    QMainWindow window;
    window.show();
    PrintDocument(App(), &window);
    QVERIFY(ModalActionsDone());
    QCOMPARE(choice.filePreset, QDir::toNativeSeparators(dir.filePath("CLUB.pdf")));
  }

  void cancellingThePrinterDialogPrintsNothing() {
#ifdef _WIN32
    QSKIP(kNativePrinterDialog);
#endif
    FillDocument(App().document, 3);
    QTemporaryDir dir;
    PrinterChoice choice;
    choice.accept = false;
    AnswerPrinterDialog(choice);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen);
    PrintDocument(App(), &window);
    QVERIFY(ModalActionsDone());
    QVERIFY(choice.shown);
    QVERIFY(seen.pages.isEmpty());
    QVERIFY(Messages().empty());
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(window.isEnabled());
  }

  // A report that does not fit its buffer: its message, and no printer dialog.
  void aReportThatCannotBeBuiltIsNotPrinted() {
    FillDocument(App().document, 3);
    App().doc.name = std::string(2500, 'N');
    QWidget window;
    PrintDocument(App(), &window);
    QCOMPARE(
        Messages(),
        (std::vector<Message>{{"Out of memory", "ZQ-4M Programmer", Icon::Stop, Buttons::Ok}}));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

QTEST_MAIN(TestPrintDocument)
#include "test_print_document.moc"
