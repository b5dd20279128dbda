// The Import command's three dialogs: the file and reading options, the field mapping with its
// row and button rules, the selection list with its counts and refusals; the whole command on
// the program's document; and the Export command's file.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/document/atomic_file.h"
#include "core/document/new_document.h"
#include "core/document/settings.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/export_multi_radio.h"
#include "core/exchange/import_run.h"
#include "core/model/channel_record.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/image_map.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/exchange/export_command.h"
#include "ui/exchange/import_dialog.h"
#include "ui/exchange/import_list_dialog.h"
#include "ui/exchange/select_list_dialog.h"

using namespace zq4;

namespace {

using test::LabelText;
using test::Named;
using test::OnDialog;

// Gives one string for each row, with an empty string for a row that has no text. The position in
// the result is therefore the list row, and a released definition shows up as "" instead of
// shifting the rows after it.
QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Opening with WriteOnly truncates, so a second call with the same name replaces the content. The
// QFile closes as it goes out of scope, which means the bytes are flushed to disk before the
// caller can open the returned path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  QFile f(dir.filePath(name));
  f.open(QIODevice::WriteOnly);
  f.write(content);
  return f.fileName();
}

// Fills in path and title of the caller's options, which the dialogs use later (the title ends up
// in the window caption), and opens the file with them. Flags such as headers and fixedLength have
// to be set before the call. A failure ends the program with qFatal, because QVERIFY contains a
// plain return and cannot stand in a function that returns a value.
ImportFile FileOf(const QString& path, ImportOptions& options) {
  options.path = path.toStdString();
  options.title = QFileInfo(path).fileName().toStdString();
  ImportFile file;
  if (!OpenImportFile(options, file).ok)
    qFatal("cannot read %s", qPrintable(path));
  return file;
}

// A document whose radio takes every band, channel 1 in use as in every new document.
void NewWideDocument() {
  ResetApp();
  InitNewDocument(App().document);
  // Set before the working copy is taken, so document and working copy start out equal. Several
  // tests compare the two afterwards, and a later change to just one of them would break those
  // checks.
  App().document.Img(img::kCoverageCode) = 1;
  App().workingCopy = App().document;
}

// One header line and four rows, each with a purpose: the quoted comma needs the text separator,
// 999.0 is a frequency that gets dropped from the selection, and the last row has an empty third
// field. Tests that read it with headers therefore expect three entries: CALL, RPT and UHF.
const QByteArray kList =
    "RX Frequency,Call Sign,Location\r\n"
    "146.52,CALL,\"Main St, North\"\r\n"
    "147.00,RPT,Town\r\n"
    "999.0,FAR,not listed\r\n"
    "446.5,UHF,\r\n";

}  // namespace

// The dialogs are modal, so Run and RunCommand do not return until something closes the dialog.
// Each test therefore queues its steps with OnDialog first and starts the dialog afterwards;
// several queued steps serve successive dialogs in order. A failed check inside such a step leaves
// the step, not the test function, and skips the clicks after it. The temporary folder is shared
// by the whole class, so the tests write files under names of their own.
class TestImportDialogs : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  // Qt Test calls this before each test function and again before each data row, so recorded
  // messages, file dialogs and the document do not carry over. The settings path is set last
  // because NewWideDocument resets the program state; it keeps the settings file inside the
  // temporary folder.
  void init() {
    test::InstallSeamScript();
    NewWideDocument();
    App().settings.path = dir_.filePath("Orvik.ini").toStdString();
  }

  void importDialogNeedsABrowsedFileAndTakesTheOptions() {
    const QString list = WriteFile(dir_, "list.csv", kList);
    // Stored before the dialog opens, so that Browse has a remembered folder to start in; the
    // recorded request is checked for it further down.
    WriteImportDir(App().settings, dir_.filePath("start").toStdString());
    ImportOptions options;
    OnDialog([&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Import"));
      QVERIFY(Named<QRadioButton>(d, "fieldsDelimited")->isChecked());
      QVERIFY(!Named<QCheckBox>(d, "headers")->isChecked());
      QCOMPARE(Named<QLineEdit>(d, "fieldSeparator")->text(), QString(","));
      QCOMPARE(Named<QLineEdit>(d, "textSeparator")->text(), QString("\""));
      test::Click(d, "beginButton");  // Begin without a file
      QVERIFY(d->isVisible());
      QCOMPARE(test::Messages().size(), size_t(1));
      QCOMPARE(test::Messages()[0],
               (Message{"No file selected", "Import Error", Icon::Exclamation, Buttons::Ok}));
      // The answer has to be queued before the click, because the click opens the file dialog and
      // takes the answer within the same call.
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      QCOMPARE(Named<QLineEdit>(d, "fileName")->text(), QDir::toNativeSeparators(list));
      Named<QCheckBox>(d, "headers")->click();
      auto* field = Named<QLineEdit>(d, "fieldSeparator");
      // Selecting the preset comma first lets the typed text replace it. Of ";x" the semicolon is
      // what reaches options.fieldSeparator; without the selection the comma would still be in the
      // field.
      field->selectAll();
      QTest::keyClicks(field, ";x");  // one character only
      Named<QLineEdit>(d, "textSeparator")->clear();
      test::Click(d, "beginButton");
    });
    QVERIFY(ImportDialog(nullptr, App().settings, options).Run());
    // Exactly one request shows that the refused Begin did not open a file dialog by itself; the
    // single one comes from the Browse click.
    QCOMPARE(test::FileDialogs().size(), size_t(1));
    const auto& request = test::FileDialogs()[0].request;
    QCOMPARE(request.title, QString("Open File for Import"));
    QCOMPARE(request.folder, dir_.filePath("start"));
    QCOMPARE(request.defaultExtension, QString("rd"));
    QCOMPARE(request.filters.size(), size_t(5));
    QCOMPARE(request.filters[0].name, QString("Travel Plus files (*.tpe)"));
    QCOMPARE(request.filters[4].pattern, QString("*.*"));
    QCOMPARE(QString::fromStdString(options.path), QDir::toNativeSeparators(list));
    QCOMPARE(options.title, std::string("list.csv"));
    QCOMPARE(options.fieldSeparator, int(';'));
    QCOMPARE(options.textSeparator, kNoSeparator);
    QVERIFY(options.headers);
    QVERIFY(!options.fixedLength);
    // The chosen file's folder becomes the import folder.
    QCOMPARE(QString::fromStdString(ReadImportDir(App().settings)),
             QDir::toNativeSeparators(dir_.path()));

    // Cancel must leave the caller's options as they were, here with an empty path, although a
    // folder and a file were remembered by the run before.
    OnDialog([](QWidget* d) { test::Click(d, "cancelButton"); });
    ImportOptions cancelled;
    QVERIFY(!ImportDialog(nullptr, App().settings, cancelled).Run());
    QCOMPARE(cancelled.path, std::string());
  }

  // The field separator takes one character, or a tab as "Tab", "\t" or the Tab button.
  void fieldSeparatorCanBeATab_data() {
    // The rows cover a conflict between two rules. By the first-character rule "Tab" would give
    // 'T' and "\t" typed as two characters would give a backslash, so these spellings have to be
    // recognised as a whole before the rule that turns ";x" into ';' applies.
    QTest::addColumn<QString>("typed");  // empty: the Tab button
    QTest::addColumn<int>("separator");
    QTest::newRow("Tab button") << QString() << int('\t');
    QTest::newRow("typed Tab") << "Tab" << int('\t');
    QTest::newRow("typed tab") << "tab" << int('\t');
    QTest::newRow("typed \\t") << "\\t" << int('\t');
    QTest::newRow("semicolon") << ";" << int(';');
    QTest::newRow("first character counts") << ";x" << int(';');
  }
  void fieldSeparatorCanBeATab() {
    QFETCH(QString, typed);
    QFETCH(int, separator);
    const QString list = WriteFile(dir_, "tabs.txt", "146.52\tCALL\n");
    ImportOptions options;
    OnDialog([&](QWidget* d) {
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      auto* field = Named<QLineEdit>(d, "fieldSeparator");
      // An empty "typed" value selects the button path. There the field is expected to show the
      // word "Tab", not a raw tab character that nobody could see in it; the other rows type over
      // the preset text.
      if (typed.isEmpty()) {
        auto* tab = d->findChild<QPushButton*>("tabButton");
        QVERIFY(tab);
        tab->click();
        QCOMPARE(field->text(), QString("Tab"));
      } else {
        field->selectAll();
        QTest::keyClicks(field, typed);
      }
      test::Click(d, "beginButton");
    });
    QVERIFY(ImportDialog(nullptr, App().settings, options).Run());
    QCOMPARE(options.fieldSeparator, separator);
  }

  // A FieldMap is indexed by definition and holds the field number counted from 1, with 0 for
  // none. The header line gives the starting map: "RX Frequency" matches by its own name, "Call
  // Sign" becomes Name and "Location" becomes Comment. The sample column shows the first data row,
  // not the header.
  void mappingStartsFromTheHeaderAndFollowsTheRowAndButtonRules() {
    ImportOptions options;
    options.headers = true;
    ImportFile file = FileOf(WriteFile(dir_, "map.csv", kList), options);
    FieldMap map;
    // A leftover that no button click in this test would remove. The file has just three fields,
    // so a surviving 7 would point past the end; the final comparison with a map lacking Power
    // proves it was cleared.
    map[kDefPower] = 7;  // cleared when the dialog opens
    OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Import Data - map.csv"));
      auto* fields = Named<QListWidget>(d, "importFields");
      auto* defs = Named<QListWidget>(d, "definitions");
      QCOMPARE(Rows(fields), (QStringList{"146.52", "CALL", "Main St, North"}));
      QCOMPARE(Rows(defs), (QStringList{"RX Frequency", "Name", "Comment"}));
      // Buttons are looked up by the name derived from the definition number. Their captions carry
      // a '&' for the keyboard shortcut, which is stripped before the text is compared.
      auto button = [&](int def) { return Named<QPushButton>(d, DefinitionButtonName(def)); };
      QCOMPARE(button(kDefRxFrequency)->text().remove('&'), QString("Rcv Freq"));
      // At least 20 rows show in each list without scrolling.
      for (QListWidget* list : {fields, defs})
        QVERIFY2(list->viewport()->height() >= 20 * list->sizeHintForRow(0),
                 qPrintable(QString::number(list->viewport()->height())));
      QCOMPARE(button(kDefPower)->text().remove(QLatin1Char('&')), QString("Tx Power"));
      // A button is disabled while its definition is assigned to some row, which keeps a
      // definition from being given to two fields. Rx Frequency and Name come from the header,
      // while Tx Frequency is still free.
      QVERIFY(!button(kDefRxFrequency)->isEnabled());
      QVERIFY(!button(kDefName)->isEnabled());
      QVERIFY(button(kDefTxFrequency)->isEnabled());
      // Selecting the Name row releases Name.
      fields->setCurrentRow(1);
      QCOMPARE(Rows(defs), (QStringList{"RX Frequency", "", "Comment"}));
      QVERIFY(button(kDefName)->isEnabled());
      QVERIFY(!button(kDefComment)->isEnabled());
      // Tx Freq on that row; then every button waits for the next row.
      button(kDefTxFrequency)->click();
      QCOMPARE(Rows(defs), (QStringList{"RX Frequency", "TX Frequency", "Comment"}));
      for (int def = 1; def <= kImportDefinitionCount; ++def) QVERIFY(!button(def)->isEnabled());
      // Row 3 gets Name; Comment is released from it.
      fields->setCurrentRow(2);
      button(kDefName)->click();
      QCOMPARE(Rows(defs), (QStringList{"RX Frequency", "TX Frequency", "Name"}));
      test::Click(d, "okButton");
    });
    QVERIFY(ImportListDialog(nullptr, file, options).Run(map));
    // List rows count from 0 and map values from 1, so the third row gives 3. Comment is absent
    // because selecting that row released it and nothing assigned it again.
    FieldMap want;
    want[kDefRxFrequency] = 1;
    want[kDefTxFrequency] = 2;
    want[kDefName] = 3;
    QVERIFY(map == want);
  }

  // Each definition stays beside its field wherever the list is scrolled, also when a sample
  // field is wider than the list.
  void mappingListsScrollTogether_data() {
    // The long value matters because a horizontal scroll bar in just one of the lists would shrink
    // its viewport. The two lists would then have different scroll ranges and drift apart near the
    // bottom.
    QTest::addColumn<QByteArray>("lastValue");
    QTest::newRow("narrow fields") << QByteArray("v40");
    QTest::newRow("one field wider than the list")
        << QByteArray("a comment far wider than the list of the import fields v40");
  }
  void mappingListsScrollTogether() {
    QFETCH(QByteArray, lastValue);
    QByteArray wide;
    // Field 35 is named Comment and so gets a definition, at row 34, which serves as a landmark
    // far down the list. The sample line has 39 generated values plus lastValue, 40 in all, and
    // the list is expected to show 40 rows.
    for (int i = 1; i <= 40; ++i) wide += (i == 35 ? "Comment" : "F" + QByteArray::number(i)) + ",";
    wide += "\n";
    for (int i = 1; i < 40; ++i) wide += "v" + QByteArray::number(i) + ",";
    wide += lastValue + "\n";
    ImportOptions options;
    options.headers = true;
    ImportFile file = FileOf(WriteFile(dir_, "wide.csv", wide), options);
    FieldMap map;
    OnDialog([](QWidget* d) {
      auto* fields = Named<QListWidget>(d, "importFields");
      auto* defs = Named<QListWidget>(d, "definitions");
      QCOMPARE(fields->count(), 40);
      // Asks which item lies two pixels inside the top left corner of the viewport. This compares
      // what the user sees, independent of the scroll bar's units.
      auto topRow = [](QListWidget* list) { return list->indexAt(QPoint(2, 2)).row(); };
      fields->scrollToItem(fields->item(34), QAbstractItemView::PositionAtTop);
      // Without this check the next comparison would also hold if neither list had moved, since
      // both bars would read 0.
      QVERIFY(fields->verticalScrollBar()->value() > 0);
      QCOMPARE(defs->verticalScrollBar()->value(), fields->verticalScrollBar()->value());
      QCOMPARE(defs->item(34)->text(), QString("Comment"));
      fields->scrollToBottom();
      QCOMPARE(topRow(defs), topRow(fields));
      defs->scrollToBottom();
      QCOMPARE(topRow(fields), topRow(defs));
      QCOMPARE(fields->viewport()->height(), defs->viewport()->height());
      test::Click(d, "cancelButton");
    });
    QVERIFY(!ImportListDialog(nullptr, file, options).Run(map));
  }

  // One map goes through three dialogs in turn. The message count at the end covers the whole
  // function, so finding exactly one also shows that the file without a separator and the fixed
  // length file gave no message, only a beep or a notice.
  void mappingCancelledOrWithoutRowsOrOfFixedLengthFiles() {
    // No row selected: a definition button beeps.
    ImportOptions plain;
    ImportFile noSeparator = FileOf(WriteFile(dir_, "one.txt", "146.52\n147.00\n"), plain);
    FieldMap map;
    OnDialog([](QWidget* d) {
      QCOMPARE(Named<QListWidget>(d, "importFields")->count(), 0);  // no separator in line 1
      test::Click(d, DefinitionButtonName(kDefRxFrequency));
      QCOMPARE(test::Beeps(), 1);
      test::Click(d, "cancelButton");
    });
    QVERIFY(!ImportListDialog(nullptr, noSeparator, plain).Run(map));

    // A fixed length file gets an explanation in place of fields. OK still makes Run return true,
    // but with an empty map, so callers cannot take true to mean that something was mapped.
    ImportOptions fixed;
    fixed.headers = true;
    fixed.fixedLength = true;
    ImportFile fixedFile = FileOf(WriteFile(dir_, "fixed.txt", kList), fixed);
    OnDialog([](QWidget* d) {
      QCOMPARE(Named<QListWidget>(d, "importFields")->count(), 0);
      auto* notice = Named<QLabel>(d, "fixedLengthNotice");
      QVERIFY(notice->isVisible());
      QVERIFY(notice->text().contains("cannot be read"));
      QVERIFY(notice->text().contains("separator"));
      test::Click(d, "okButton");
    });
    QVERIFY(ImportListDialog(nullptr, fixedFile, fixed).Run(map));
    QVERIFY(map == FieldMap{});

    // Opening an empty file succeeds, otherwise FileOf would have ended the program. The trouble
    // shows when the mapping dialog wants a first line: it reports a read error, yet stays usable
    // and returns true on OK.
    ImportOptions headers;
    headers.headers = true;
    ImportFile empty = FileOf(WriteFile(dir_, "empty.csv", ""), headers);
    OnDialog([](QWidget* d) { test::Click(d, "okButton"); });
    QVERIFY(ImportListDialog(nullptr, empty, headers).Run(map));
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0].text, std::string("Error reading file"));
    QCOMPARE(test::Messages()[0].caption, std::string("File Read Error"));
  }

  // The selection is built from file, options and map first, and the dialog then works on the
  // result. Of the four data rows three are listed, as 999.0 is dropped. Channel 1 is in use, so
  // the suggested start is 2, while "available" gives the full 240.
  void selectionCountsSelectAllAndTheRefusals() {
    ImportOptions options;
    options.headers = true;
    ImportFile file = FileOf(WriteFile(dir_, "sel.csv", kList), options);
    FieldMap map;
    map[kDefRxFrequency] = 1;
    map[kDefName] = 2;
    map[kDefComment] = 3;
    RadioDataFile& wc = App().workingCopy;
    ImportSelection selection;
    QVERIFY(BuildImportSelection(file, options, map, wc, selection).ok);
    // Kept to undo the first import and to show that Cancel in the second dialog wrote nothing. It
    // is taken after BuildImportSelection and before any dialog runs.
    const RadioDataFile before = wc;
    OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Import Data - sel.csv"));
      QCOMPARE(LabelText(d, "inList"), QString("3"));
      QCOMPARE(LabelText(d, "selected"), QString("0"));
      QCOMPARE(LabelText(d, "available"), QString("240"));
      QCOMPARE(Named<QLineEdit>(d, "startingMemory")->text(), QString("2"));
      auto* list = Named<QListView>(d, "selectionList");
      QCOMPARE(list->model()->rowCount(), 3);
      // Columns are separated by tabs, and the two columns that were not mapped hold their place
      // with one and five blanks, so the entries stay aligned.
      QCOMPARE(list->model()->index(0, 0).data().toString(),
               QString("146.5200\t \t     \tCALL\tMain St, North"));
      test::Click(d, "selectAllButton");
      QCOMPARE(LabelText(d, "selected"), QString("3"));
      test::Click(d, "unselectAllButton");
      QCOMPARE(LabelText(d, "selected"), QString("0"));
      // Row 2 is selected before row 0 on purpose: the checks after the run expect row 0 (CALL) in
      // the lower channel.
      list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
      list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
      QCOMPARE(LabelText(d, "selected"), QString("2"));
      // 240 - 2 + 1 is too far; then a start that is no channel; both keep the dialog open.
      auto* start = Named<QLineEdit>(d, "startingMemory");
      // Two entries need two channels. From 240 they would take 240 and 241, one past the end,
      // while 239 fills 239 and 240 exactly and is accepted below.
      start->setText("240");
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      start->setText("0");
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      QCOMPARE(test::Messages().size(), size_t(2));
      QCOMPARE(test::Messages()[0],
               (Message{"Too many frequencies are selected.\nDeselect some of the frequencies "
                        "so that\nSelected is less that Available - Start.",
                        "Import Error", Icon::Exclamation, Buttons::Ok}));
      QCOMPARE(test::Messages()[1].text, std::string("Illegal Start Channel"));
      start->setText("239");
      test::Click(d, "okButton");
    });
    std::size_t stored = 0;
    QVERIFY(SelectListDialog(nullptr, options.title, selection, wc, false).Run(&stored));
    QCOMPARE(stored, size_t(2));
    // List order, not the order of selecting.
    QCOMPARE(GetChannelName(wc, 239), std::string("CALL    "));
    QCOMPARE(GetChannelName(wc, 240), std::string("UHF     "));
    QCOMPARE(GetChannelComment(wc, 239), std::string("Main St, North"));

    // wc is a reference, so this restores the program's working copy itself. The same selection
    // object is used again for the second dialog.
    wc = before;
    OnDialog([](QWidget* d) {
      test::Click(d, "selectAllButton");
      test::Click(d, "cancelButton");
    });
    QVERIFY(!SelectListDialog(nullptr, options.title, selection, wc, false).Run(&stored));
    QVERIFY(wc == before);
  }

  void aListOfAHundredThousandLines() {
    QByteArray big;
    // There is no header line, so all 100000 lines are entries. The number in the name tells later
    // which line was stored; the third field is left unmapped.
    for (int i = 0; i < 100000; ++i) big += "146.52,N" + QByteArray::number(i) + ",c\n";
    ImportOptions options;
    ImportFile file = FileOf(WriteFile(dir_, "big.csv", big), options);
    FieldMap map;
    map[kDefRxFrequency] = 1;
    map[kDefName] = 2;
    ImportSelection selection;
    QVERIFY(BuildImportSelection(file, options, map, App().workingCopy, selection).ok);
    OnDialog([](QWidget* d) {
      QCOMPARE(LabelText(d, "inList"), QString("100000"));
      test::Click(d, "selectAllButton");
      QCOMPARE(LabelText(d, "selected"), QString("100000"));
      test::Click(d, "okButton");  // too many for 240 channels
      QCOMPARE(test::Messages().size(), size_t(1));
      auto* list = Named<QListView>(d, "selectionList");
      // The refusal kept the dialog open with everything still selected. The selection is cleared
      // and one range of ten rows, 99990 to 99999, is added in a single call, and the count has to
      // follow a range as well as single rows.
      list->clearSelection();
      list->selectionModel()->select(
          QItemSelection(list->model()->index(99990, 0), list->model()->index(99999, 0)),
          QItemSelectionModel::Select);
      QCOMPARE(LabelText(d, "selected"), QString("10"));
      test::Click(d, "okButton");
    });
    std::size_t stored = 0;
    QVERIFY(SelectListDialog(nullptr, "big.csv", selection, App().workingCopy, false).Run(&stored));
    QCOMPARE(stored, size_t(10));
    QCOMPARE(GetChannelName(App().workingCopy, 2), std::string("N99990  "));
  }

  void importCommandOnTheDocument() {
    const QString list = WriteFile(dir_, "cmd.csv", kList);
    const RadioDataFile original = App().document;
    // Cancelled in the mapping dialog: nothing changes.
    OnDialog([&](QWidget* d) {
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      test::Click(d, "beginButton");
    });
    // Queued behind the step for the file dialog, so it serves the mapping dialog that follows.
    // RunCommand returns true for a cancelled command too, which is why the outcome is read from
    // the document.
    OnDialog([](QWidget* d) { test::Click(d, "cancelButton"); });
    QVERIFY(RunCommand(Id(Command::Import), nullptr));
    // Shows that both queued steps ran, so both dialogs really appeared; otherwise an unchanged
    // document could also mean that the command stopped early.
    QVERIFY(test::ModalActionsDone());
    QVERIFY(App().document == original);
    QVERIFY(!App().doc.changed);

    OnDialog([&](QWidget* d) {
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      Named<QCheckBox>(d, "headers")->click();
      test::Click(d, "beginButton");
    });
    // The mapping is accepted as the header line gave it, which relies on the headers box having
    // been ticked in the step before.
    OnDialog([](QWidget* d) { test::Click(d, "okButton"); });
    OnDialog([](QWidget* d) {
      // Three entries from channel 10 fill 10, 11 and 12. Channel 13 must stay unused, because the
      // 999.0 row was never among them.
      Named<QLineEdit>(d, "startingMemory")->setText("10");
      test::Click(d, "selectAllButton");
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::Import), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(App().doc.changed);
    QVERIFY(App().workingCopy == App().document);
    QCOMPARE(GetChannelName(App().document, 10), std::string("CALL    "));
    QCOMPARE(GetChannelName(App().document, 11), std::string("RPT     "));
    QCOMPARE(GetChannelName(App().document, 12), std::string("UHF     "));
    QVERIFY(!IsChannelUsed(App().document, 13));
    // The summaries are rebuilt.
    QCOMPARE(App().document.U32(SummaryOffset(App().document, 12) + 2), 44650000u);
  }

  void aRecognisedLayoutGoesStraightToTheSelection() {
    // The three rows cover a plain tone channel, one outside the coverage, and one with a digital
    // code and the lowest power. The heading names the 21 columns by which the layout is
    // recognised.
    const QString list = WriteFile(
        dir_, "club.csv",
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
        "1,RPT,146.94,-,0.600000,Tone,131.8,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,Hill,,,,\n"
        "2,FAR,1282.5,-,20.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\n"
        "3,CODED,446.5,+,5.000000,DTCS,88.5,88.5,172,NN,172,Tone->Tone,FM,5.00,S,0.5W,,,,,\n");
    OnDialog([&](QWidget* d) {
      auto* label = d->findChild<QLabel*>("recognisedLayout");
      auto* byHand = d->findChild<QPushButton*>("mapByHandButton");
      QVERIFY(label && byHand);
      // Both stay hidden until a file has been browsed, since the layout is judged from the file's
      // content.
      QVERIFY(!label->isVisible() && !byHand->isVisible());
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      QVERIFY(label->isVisible() && byHand->isVisible());
      QCOMPARE(label->text(), QString("Recognised layout: multi-radio list, 3 channels"));
      test::Click(d, "beginButton");
    });
    // No mapping dialog: the selection comes next, the refused row marked and not selectable.
    OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Import Data - club.csv"));
      // The file dialog counted three channels, this counts the two that can be stored. The model
      // still has three rows: a refused row remains visible with its reason.
      QCOMPARE(LabelText(d, "inList"), QString("2"));
      auto* list = Named<QListView>(d, "selectionList");
      QCOMPARE(list->model()->rowCount(), 3);
      QCOMPARE(list->model()->index(0, 0).data().toString(),
               QString("146.9400\t-\t0.6000\tTone\t131.8\tRPT\tHill"));
      const QModelIndex far = list->model()->index(1, 0);
      QCOMPARE(far.data().toString(),
               QString("1282.5000\t-\t20.0000\t\t\tFAR\t\treceive frequency 1282.5000 MHz is "
                       "outside the radio's coverage"));
      QVERIFY(!(far.flags() & Qt::ItemIsSelectable));
      QCOMPARE(far.data(Qt::ToolTipRole).toString(),
               QString("Not stored: receive frequency 1282.5000 MHz is outside the radio's "
                       "coverage"));
      QCOMPARE(list->model()->index(2, 0).data().toString(),
               QString("446.5000\t+\t5.0000\tDCS\tD172\tCODED\t"));
      // Select all has to skip the refused row, giving 2. The stored entries then take 20 and 21
      // with no gap where the refused one stood between them.
      test::Click(d, "selectAllButton");
      QCOMPARE(LabelText(d, "selected"), QString("2"));
      Named<QLineEdit>(d, "startingMemory")->setText("20");
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::Import), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(App().doc.changed);
    QCOMPARE(GetChannelName(App().document, 20), std::string("RPT     "));
    QCOMPARE(GetChannelName(App().document, 21), std::string("CODED   "));
    QVERIFY(!IsChannelUsed(App().document, 22));
    // The result is dereferenced without a test, which relies on channel 21 being in use; the name
    // check above has just established that.
    auto record = *ReadChannelRecord(App().document, 21);
    QCOMPARE(record.ToneMode(), int(kToneDcs));
    QCOMPARE(record.Power(), int(kLow1));

    // "Map fields by hand..." opens the mapping as for any other list.
    const RadioDataFile before = App().document;
    OnDialog([&](QWidget* d) {
      test::ScriptFiles({list});
      test::Click(d, "browseButton");
      // This button closes the dialog and goes on by itself, so no click on Begin follows. The
      // second dialog is then the mapping, although the layout was recognised.
      d->findChild<QPushButton*>("mapByHandButton")->click();
    });
    OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Import Data - club.csv"));
      QVERIFY(Named<QListWidget>(d, "importFields") != nullptr);
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::Import), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(App().document == before);
  }

  void importCommandWithAMissingFile() {
    // The file is never created. Browse accepts the scripted path all the same, and the whole
    // command gives a single message, with the bare file name and without its folder.
    const QString gone = dir_.filePath("gone.csv");
    OnDialog([&](QWidget* d) {
      test::ScriptFiles({gone});
      test::Click(d, "browseButton");
      test::Click(d, "beginButton");
    });
    QVERIFY(RunCommand(Id(Command::Import), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0].text, std::string("Error opening file: gone.csv"));
    QCOMPARE(test::Messages()[0].caption, std::string("File error"));
    QVERIFY(!App().doc.changed);
  }

  void exportCommandWritesTheFileAndRemembersItsName() {
    // The save dialog is expected to start in this folder. Its file name is empty at first,
    // because nothing has been exported since the state was reset.
    App().doc.dataDir = dir_.path().toStdString();
    const QString out = dir_.filePath("radio.csv");
    test::ScriptFiles({out});
    QVERIFY(RunCommand(Id(Command::Export), nullptr));
    QVERIFY(App().doc.changed);  // the summary table was rebuilt
    QVERIFY(App().workingCopy == App().document);
    const auto& request = test::FileDialogs().at(0);
    QCOMPARE(request.kind, seam::FileDialogKind::Save);
    QCOMPARE(request.request.title, QString("Export Radio File"));
    QCOMPARE(request.request.filters.size(), size_t(2));
    QCOMPARE(request.request.filters[0].name, QString("Comma delimited (*.csv)"));
    QCOMPARE(request.request.filters[1].name, QString("Multi-radio layout, 21 columns (*.csv)"));
    QCOMPARE(request.request.defaultExtension, QString("csv"));
    QCOMPARE(request.request.folder, dir_.path());
    QCOMPARE(request.request.fileName, QString());
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The expected text is computed from a copy whose summaries are rebuilt here, so it does not
    // depend on the command having done so in the document.
    RadioDataFile rebuilt = App().document;
    RebuildChannelSummaries(rebuilt);
    QCOMPARE(written.readAll().toStdString(), ExportCsvText(rebuilt));

    // The next export offers the same name; a file that cannot be made gives its message.
    {
      // The fault lasts until the closing brace, so the export with the second filter below can
      // write again. ExportCsv is called directly here because its result tells whether the file
      // was written.
      ScopedFileWriteFault fault({std::nullopt, true});
      test::ScriptFiles({out});
      QVERIFY(!ExportCsv(nullptr, App(), App().workingCopy));
    }
    QCOMPARE(test::FileDialogs().at(1).request.fileName, QString("radio.csv"));
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0],
             StopMessage("Cannot create file:\n" + QDir::toNativeSeparators(out).toStdString()));
    QVERIFY(written.size() > 0);  // the earlier file is still there

    // The second filter writes the multi-radio layout.
    const QString other = dir_.filePath("other.csv");
    // The filter index counts from 0, so 1 is the 21-column layout. It decides the format by
    // itself: both filters use the same .csv extension.
    test::ScriptFileFilter(1);
    test::ScriptFiles({other});
    QVERIFY(RunCommand(Id(Command::Export), nullptr));
    QFile multi(other);
    QVERIFY(multi.open(QIODevice::ReadOnly));
    QCOMPARE(multi.readAll().toStdString(), ExportMultiRadioText(rebuilt));
  }
};

QTEST_MAIN(TestImportDialogs)
#include "test_import_dialogs.moc"
