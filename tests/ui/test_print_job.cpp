// The print job on a PDF printer: the text of each page is read back from the file with
// pdftotext, at the font's own character width, so columns keep their exact positions.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/image_map.h"
#include "core/print/report.h"
#include "core/print/report_text.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/message_seam.h"
#include "ui/print/print_document.h"
#include "ui/print/print_job.h"

using namespace zq4;

namespace {

ReportText MakeReport(const QStringList& lines) {
  ReportText report;
  ReportStart(report);
  for (const QString& line : lines) ReportAdd(report, line.toLatin1().toStdString());
  ReportFinish(report);
  return report;
}

// Numbered lines, the first starting at column 0 so the page's left margin can be told.
QStringList NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) {
    lines << QString::asprintf("%03d %*s|", i, i % 40, "x");
  }
  return lines;
}

QFont PrintFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(10);
  return font;
}

void SetUpPdf(QPrinter& printer, const QString& path, int dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(dpi);
  printer.setPageSize(QPageSize(QPageSize::A6));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// The pages of a PDF as lines of text with the left margin removed and trailing blanks cut.
QList<QStringList> PdfPages(const QString& path, double charWidthPoints) {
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

QStringList Trimmed(QStringList lines) {
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  return lines;
}

// Lines that fit on one page by the page-break rule, for this printer and the print font.
int LinesPerPage(QPrinter& printer) {
  QFontMetrics metrics(PrintFont(), &printer);
  int limit = printer.height() - printer.logicalDpiY();
  return (limit + metrics.lineSpacing() - 1) / metrics.lineSpacing();
}

double CharWidthPoints(QPrinter& printer) {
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

QDialog* PrintingDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "DlgPrinting" && w->isVisible())
      return qobject_cast<QDialog*>(w);
  }
  return nullptr;
}

// Watches the Printing dialog while the job runs (the job keeps the event loop going); `cancelAt`
// presses Cancel when the page and copy lines show those texts.
QTimer* Watch(QWidget* window, Seen& seen, QString cancelAtPage = {}, QString cancelAtCopy = {}) {
  auto* timer = new QTimer(window);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [=, &seen] {
    QDialog* d = PrintingDialog();
    if (d == nullptr)
      return;
    QString page = d->findChild<QLabel*>("page")->text();
    QString copy = d->findChild<QLabel*>("copy")->text();
    seen.fileLine = d->findChild<QLabel*>("file")->text();
    if (!page.isEmpty() && (seen.pages.isEmpty() || seen.pages.last() != page))
      seen.pages << page;
    if (!copy.isEmpty() && (seen.copies.isEmpty() || seen.copies.last() != copy)) {
      seen.copies << copy;
    }
    seen.windowDisabled = seen.windowDisabled || !window->isEnabled();
    seen.dialogEnabled = d->isEnabled();
    if (!cancelAtPage.isEmpty() && page == cancelAtPage && copy == cancelAtCopy) {
      d->findChild<QPushButton*>("cancel")->click();
    }
  });
  timer->start();
  return timer;
}

// A printer whose engine records what is drawn and can be told to fail, for what a PDF file
// cannot show: a print system that abandons a job, and a job that cannot be ended.
class RecordingEngine : public QPaintEngine, public QPrintEngine {
 public:
  bool canAbort = false;
  bool failEnd = false;
  int failNewPageAt = 0;  // the page number whose start fails, 0 for none
  // Pages as the lines drawn on them; what happened, in order.
  QList<QStringList> pages;
  QStringList events;

  bool begin(QPaintDevice*) override {
    state_ = QPrinter::Active;
    pages = {{}};
    events << "begin";
    return true;
  }
  bool end() override {
    events << "end";
    state_ = QPrinter::Idle;
    return !failEnd;
  }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { pages.last() << item.text(); }
  Type type() const override { return QPaintEngine::User; }

  void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
    properties_[key] = value;
  }
  QVariant property(PrintEnginePropertyKey key) const override { return properties_.value(key); }
  bool newPage() override {
    if (failNewPageAt == pages.size() + 1)
      return false;
    pages << QStringList{};
    return true;
  }
  bool abort() override {
    events << (canAbort ? "abort" : "abort refused");
    if (canAbort)
      state_ = QPrinter::Aborted;
    return canAbort;
  }
  int metric(QPaintDevice::PaintDeviceMetric m) const override {
    switch (m) {
      case QPaintDevice::PdmDpiX:
      case QPaintDevice::PdmDpiY:
      case QPaintDevice::PdmPhysicalDpiX:
      case QPaintDevice::PdmPhysicalDpiY:
        return 600;
      case QPaintDevice::PdmWidth:
        return 4800;
      case QPaintDevice::PdmHeight:
        return 6000;
      case QPaintDevice::PdmWidthMM:
        return 203;
      case QPaintDevice::PdmHeightMM:
        return 254;
      case QPaintDevice::PdmDepth:
        return 24;
      case QPaintDevice::PdmNumColors:
        return 256;
      case QPaintDevice::PdmDevicePixelRatio:
        return 1;
      case QPaintDevice::PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 0;
    }
  }
  QPrinter::PrinterState printerState() const override { return state_; }

 private:
  QPrinter::PrinterState state_ = QPrinter::Idle;
  QHash<int, QVariant> properties_;
};

class RecordingPrinter : public QPrinter {
 public:
  RecordingPrinter() { setEngines(&engine, &engine); }
  RecordingEngine engine;
};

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
  QPageLayout layout;
  int resolution = 0;
};

// Answers the printer dialog the way a user would: the PDF printer, a file name and the copies.
void AnswerPrinterDialog(PrinterChoice& choice) {
  test::WhenModalShown([&choice](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    QVERIFY(dialog != nullptr);
    choice.shown = true;
    choice.pageRangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange) ||
                              dialog->testOption(QAbstractPrintDialog::PrintSelection) ||
                              dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
    choice.collatePreset = dialog->findChild<QCheckBox*>("collate")->isChecked();
    choice.copiesPreset = dialog->findChild<QSpinBox*>("copies")->value();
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

class TestPrintJob : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::InstallSeamScript();
    ResetApp();
  }

  // The menu command through the printer dialog to the PDF: two copies of the report, each
  // numbered from page 1, every page's text equal to the report's lines in order.
  void printCommandPrintsEveryCopyOfTheReport() {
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
    QVERIFY(RunCommand(104, &window));

    QVERIFY(test::ModalActionsDone());
    QVERIFY(choice.shown);
    QVERIFY(!choice.pageRangeOffered);
    QVERIFY(choice.collatePreset);
    QCOMPARE(choice.copiesPreset, 1);
    QVERIFY(test::Messages().empty());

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

  void cancellingThePrinterDialogPrintsNothing() {
    FillDocument(App().document, 3);
    QTemporaryDir dir;
    PrinterChoice choice;
    choice.accept = false;
    AnswerPrinterDialog(choice);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen);
    PrintDocument(&window);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(choice.shown);
    QVERIFY(seen.pages.isEmpty());
    QVERIFY(test::Messages().empty());
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(window.isEnabled());
  }

  // A report that does not fit its buffer: its message, and no printer dialog.
  void aReportThatCannotBeBuiltIsNotPrinted() {
    FillDocument(App().document, 3);
    App().doc.name = std::string(2500, 'N');
    QWidget window;
    PrintDocument(&window);
    QCOMPARE(
        test::Messages(),
        (std::vector<Message>{{"Out of memory", "ZQ-4M Programmer", Icon::Stop, Buttons::Ok}}));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void pagesBreakByTheFixedRule_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("extraLines");  // beyond whole pages
    QTest::newRow("600 dpi, a last partial page") << 600 << 5;
    QTest::newRow("600 dpi, exactly full pages") << 600 << 0;
    QTest::newRow("300 dpi, one line over") << 300 << 1;
  }
  void pagesBreakByTheFixedRule() {
    QFETCH(int, dpi);
    QFETCH(int, extraLines);
    QTemporaryDir dir;
    QString path = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path, dpi);
    int perPage = LinesPerPage(printer);
    QVERIFY(perPage > 5);
    QStringList lines = NumberedLines(perPage * 2 + extraLines);
    ReportText report = MakeReport(lines);

    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen);
    PrintReport(&window, printer, report, "CLUB.RDF", 1);

    QVERIFY(test::Messages().empty());
    auto pages = PdfPages(path, CharWidthPoints(printer));
    int expectedPages = 2 + (extraLines > 0 ? 1 : 0);
    QCOMPARE(pages.size(), expectedPages);
    for (int p = 0; p < expectedPages; ++p) {
      QCOMPARE(pages[p], Trimmed(lines.mid(p * perPage, perPage)));
    }
    QStringList expectedPageLines;
    for (int p = 1; p <= expectedPages; ++p) expectedPageLines << QString("Page %1").arg(p);
    QCOMPARE(seen.pages, expectedPageLines);
    QCOMPARE(seen.copies, QStringList{});  // one copy: the copy line stays empty
    QCOMPARE(seen.fileLine, QString("Printing CLUB.RDF"));
    QVERIFY(seen.windowDisabled);
    QVERIFY(seen.dialogEnabled);
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }

  // Text starts half an inch from the left and top edges of the printable area.
  void halfInchMargins() {
    QTemporaryDir dir;
    QString path = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path, 600);
    ReportText report = MakeReport({"MARGIN"});
    PrintReport(nullptr, printer, report, "M.RDF", 1);
    QProcess run;
    run.start("pdftotext", {"-bbox", path, "-"});
    QVERIFY(run.waitForFinished(30000));
    QString out = QString::fromUtf8(run.readAllStandardOutput());
    QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>MARGIN<)re");
    auto m = word.match(out);
    QVERIFY2(m.hasMatch(), qPrintable(out));
    // 300 device units at 600 dpi are 36 points; the glyph box starts at the pen position.
    QVERIFY(std::abs(m.captured(1).toDouble() - 36.0) < 0.5);
    // The first line's cell starts at the top margin, so its glyph box lies just below it.
    double yMin = m.captured(2).toDouble();
    QVERIFY2(yMin >= 35.5 && yMin < 36.0 + 10.0, qPrintable(m.captured(2)));
  }

  void everyCopyIsDrawnAndNumberedFromPageOne() {
    QTemporaryDir dir;
    QString path = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path, 600);
    int perPage = LinesPerPage(printer);
    QStringList lines = NumberedLines(perPage + 3);
    ReportText report = MakeReport(lines);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen);
    PrintReport(&window, printer, report, "CLUB.RDF", 2);

    auto pages = PdfPages(path, CharWidthPoints(printer));
    QCOMPARE(pages.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
      QCOMPARE(pages[copy * 2], Trimmed(lines.mid(0, perPage)));
      QCOMPARE(pages[copy * 2 + 1], Trimmed(lines.mid(perPage)));
    }
    QCOMPARE(seen.copies, (QStringList{"Copy 1 of 2", "Copy 2 of 2"}));
    QCOMPARE(seen.pages, (QStringList{"Page 1", "Page 2", "Page 1", "Page 2"}));
  }

  void cancelStopsFurtherCopies() {
    QTemporaryDir dir;
    QString path = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path, 600);
    int perPage = LinesPerPage(printer);
    QStringList lines = NumberedLines(perPage * 3);
    ReportText report = MakeReport(lines);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen, "Page 2", "Copy 1 of 3");
    PrintReport(&window, printer, report, "CLUB.RDF", 3);

    QVERIFY(test::Messages().empty());
    QCOMPARE(seen.copies, QStringList{"Copy 1 of 3"});
    QCOMPARE(seen.pages, (QStringList{"Page 1", "Page 2"}));
    // The PDF engine cannot abandon a job: what was drawn before Cancel stays, nothing after.
    auto pages = PdfPages(path, CharWidthPoints(printer));
    QVERIFY(pages.size() <= 2);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages[0], Trimmed(lines.mid(0, perPage)));
    if (pages.size() == 2) {
      QVERIFY(pages[1].size() < perPage);
      QCOMPARE(pages[1], Trimmed(lines.mid(perPage, pages[1].size())));
    }
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }

  // A print system that can abandon the job is told to, and the document is not ended.
  void cancelAbandonsTheJobWhereThePrintSystemCan() {
    RecordingPrinter printer;
    printer.engine.canAbort = true;
    int perPage = LinesPerPage(printer);
    QStringList lines = NumberedLines(perPage * 3);
    ReportText report = MakeReport(lines);
    QMainWindow window;
    window.show();
    Seen seen;
    Watch(&window, seen, "Page 2", "Copy 1 of 2");
    PrintReport(&window, printer, report, "CLUB.RDF", 2);
    QVERIFY(test::Messages().empty());
    QCOMPARE(printer.engine.events, (QStringList{"begin", "abort", "end"}));
    QCOMPARE(printer.engine.pages.size(), 2);
    QCOMPARE(printer.engine.pages[0], lines.mid(0, perPage));
    QVERIFY(printer.engine.pages[1].size() < perPage);
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }

  void printingFailedWhenTheJobCannotBeEnded() {
    RecordingPrinter printer;
    printer.engine.failEnd = true;
    ReportText report = MakeReport({"A", "B"});
    QMainWindow window;
    window.show();
    PrintReport(&window, printer, report, "CLUB.RDF", 1);
    QCOMPARE(test::Messages(),
             (std::vector<Message>{{"Printing Failed (3)", "ERROR", Icon::Stop, Buttons::Ok}}));
    QCOMPARE(printer.engine.pages, (QList<QStringList>{{"A", "B"}}));
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }

  // A page the print system will not start ends the job as a job that cannot be ended does.
  void printingFailedWhenAPageCannotBeStarted() {
    RecordingPrinter printer;
    printer.engine.failNewPageAt = 2;
    int perPage = LinesPerPage(printer);
    QStringList lines = NumberedLines(perPage * 2);
    ReportText report = MakeReport(lines);
    QMainWindow window;
    window.show();
    PrintReport(&window, printer, report, "CLUB.RDF", 2);
    QCOMPARE(test::Messages(),
             (std::vector<Message>{{"Printing Failed (3)", "ERROR", Icon::Stop, Buttons::Ok}}));
    QCOMPARE(printer.engine.pages, QList<QStringList>{lines.mid(0, perPage)});
    QCOMPARE(printer.engine.events, (QStringList{"begin", "abort refused", "end"}));
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }

  // The document cannot be started: the message, nothing drawn, everything released.
  void printingFailedWhenTheJobCannotStart() {
    QTemporaryDir dir;
    QString path = dir.filePath("no-such-folder/out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path, 600);
    ReportText report = MakeReport({"A", "B"});
    QMainWindow window;
    window.show();
    PrintReport(&window, printer, report, "CLUB.RDF", 2);
    QCOMPARE(test::Messages(),
             (std::vector<Message>{{"Printing Failed (2).", "ERROR", Icon::Stop, Buttons::Ok}}));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.isEnabled());
    QVERIFY(PrintingDialog() == nullptr);
  }
};

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
