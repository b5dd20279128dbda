// The print job: page breaks, margins, copies, Cancel and the Printing Failed messages, on a PDF
// printer and on a printer whose engine records what is drawn.
#include <QMainWindow>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "core/document/new_document.h"
#include "core/model/channel_record.h"
#include "core/print/report.h"
#include "support/print_pages.h"
#include "support/seam_script.h"
#include "ui/print/print_job.h"

using namespace zq4;
using namespace zq4::test;

namespace {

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

}  // namespace

class TestPrintJob : public QObject {
  Q_OBJECT

 private slots:
  void init() { InstallSeamScript(); }

  void pagesBreakByTheFixedRule_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("extraLines");  // beyond whole pages
    QTest::newRow("600 dpi, a last partial page") << 600 << 5;
    QTest::newRow("600 dpi, exactly full pages") << 600 << 0;
    QTest::newRow("300 dpi, one line over") << 300 << 1;
  }
  void pagesBreakByTheFixedRule() {
    ZQ4M_SKIP_WITHOUT_PDFTOTEXT();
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

    QVERIFY(Messages().empty());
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
    QVERIFY(ShownPrintingDialog() == nullptr);
  }

  // Text starts half an inch from the left and top edges of the printable area.
  void halfInchMargins() {
    ZQ4M_SKIP_WITHOUT_PDFTOTEXT();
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
    ZQ4M_SKIP_WITHOUT_PDFTOTEXT();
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
    ZQ4M_SKIP_WITHOUT_PDFTOTEXT();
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

    QVERIFY(Messages().empty());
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
    QVERIFY(ShownPrintingDialog() == nullptr);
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
    QVERIFY(Messages().empty());
    QCOMPARE(printer.engine.events, (QStringList{"begin", "abort", "end"}));
    QCOMPARE(printer.engine.pages.size(), 2);
    QCOMPARE(printer.engine.pages[0], lines.mid(0, perPage));
    QVERIFY(printer.engine.pages[1].size() < perPage);
    QVERIFY(window.isEnabled());
    QVERIFY(ShownPrintingDialog() == nullptr);
  }

  // The title names the file as it was given, also outside Latin-1; channel names draw their
  // radio characters, display codes as the private-use characters of the display font.
  void titleNamesTheFileAsGiven() {
    auto file = std::make_unique<RadioDataFile>();
    InitNewDocument(*file);
    SetChannelName(*file, 1, "CAF\xE9\x16");
    ReportText report;
    QVERIFY(BuildReport(*file, "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1.rdf", report).ok);
    RecordingPrinter printer;
    PrintReport(nullptr, printer, report, QString::fromUtf8("\u03A9\u03BC\u03AD\u03B3\u03B1.rdf"),
                1);
    FreeReport(report);
    QVERIFY(Messages().empty());
    QVERIFY(!printer.engine.pages.isEmpty());
    // A line whose characters come from more than one font is drawn as several text items.
    const QString drawn = printer.engine.pages[0].join(QString());
    QVERIFY2(drawn.startsWith(
                 QString::fromUtf8("ZQ-4M Programmer file: \u03A9\u03BC\u03AD\u03B3\u03B1.rdf")),
             qPrintable(drawn.left(80)));
    QVERIFY2(drawn.contains(QString::fromUtf8("CAF\u00E9") + QChar(0xE016)), qPrintable(drawn));
  }

  void printingFailedWhenTheJobCannotBeEnded() {
    RecordingPrinter printer;
    printer.engine.failEnd = true;
    ReportText report = MakeReport({"A", "B"});
    QMainWindow window;
    window.show();
    PrintReport(&window, printer, report, "CLUB.RDF", 1);
    QCOMPARE(Messages(),
             (std::vector<Message>{{"Printing Failed (3)", "ERROR", Icon::Stop, Buttons::Ok}}));
    QCOMPARE(printer.engine.pages, (QList<QStringList>{{"A", "B"}}));
    QVERIFY(window.isEnabled());
    QVERIFY(ShownPrintingDialog() == nullptr);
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
    QCOMPARE(Messages(),
             (std::vector<Message>{{"Printing Failed (3)", "ERROR", Icon::Stop, Buttons::Ok}}));
    QCOMPARE(printer.engine.pages, QList<QStringList>{lines.mid(0, perPage)});
    QCOMPARE(printer.engine.events, (QStringList{"begin", "abort refused", "end"}));
    QVERIFY(window.isEnabled());
    QVERIFY(ShownPrintingDialog() == nullptr);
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
    QCOMPARE(Messages(),
             (std::vector<Message>{{"Printing Failed (2).", "ERROR", Icon::Stop, Buttons::Ok}}));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.isEnabled());
    QVERIFY(ShownPrintingDialog() == nullptr);
  }
};

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
