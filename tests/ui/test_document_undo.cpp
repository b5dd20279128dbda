// Undo and redo for the whole document through the "&Edit" menu: every command that commits is
// one step named after it; undoing every step gives back the opened file byte for byte, and the
// changed flag follows (clear exactly when the document is the saved one).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/editors/channel_table.h"
#include "core/model/channel_record.h"
#include "core/model/image_map.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/main_window.h"
#include "ui/editors/channels/channel_commands.h"
#include "ui/editors/channels/channel_table_dialog.h"

using namespace zq4;

namespace {

// The quoted field holds a comma, so the list only imports properly if the reader honours quotes.
// The first line is column names, which leaves two records.
const QByteArray kList =
    "RX Frequency,Call Sign,Location\r\n"
    "146.52,CALL,\"Main St, North\"\r\n"
    "147.00,RPT,Town\r\n";

// The result is a deep copy of the whole document, so a snapshot keeps its bytes while later
// commands change the document.
QByteArray DocumentBytes() {
  return QByteArray(reinterpret_cast<const char*>(App().document.data()),
                    static_cast<qsizetype>(kFileSize));
}

// A data file without its filler, which every save fills with fresh random bytes.
QByteArray WithoutFiller(QByteArray file) {
  // A file too short to hold the whole filler comes back as it is. Otherwise the filler is
  // overwritten with the same number of zeros, so every other byte keeps its offset and two files
  // can be compared directly.
  if (file.size() >= static_cast<qsizetype>(hdr::kFiller + hdr::kFillerSize))
    file.replace(static_cast<qsizetype>(hdr::kFiller), static_cast<qsizetype>(hdr::kFillerSize),
                 QByteArray(static_cast<qsizetype>(hdr::kFillerSize), '\0'));
  return file;
}

// The menu is updated before the text is read, so the name of the step matches the history at this
// moment.
QString EditItem(test::AppFixture& app, int id) {
  app.window()->UpdateEditMenu();
  return app.window()->CommandAction(id)->text();
}

// Import runs three dialogs in turn, and a handler for each must be queued before the command is
// triggered, in the order the dialogs open. The file name is scripted before the browse button
// asks for it.
void Import(test::AppFixture& app, const QString& list) {
  test::OnDialog([&](QWidget* d) {
    test::ScriptFiles({list});
    test::Click(d, "browseButton");
    test::Named<QCheckBox>(d, "headers")->click();
    test::Click(d, "beginButton");
  });
  test::OnDialog([](QWidget* d) { test::Click(d, "okButton"); });
  test::OnDialog([](QWidget* d) {
    test::Named<QLineEdit>(d, "startingMemory")->setText("10");
    test::Click(d, "selectAllButton");
    test::Click(d, "okButton");
  });
  app.Trigger(Id(Command::Import));
  QVERIFY(test::ModalActionsDone());
}

}  // namespace

// The first test runs one long session in which each snapshot is the expected result of a later
// undo or redo, so its steps can't be reordered. The second only reads the menu bar and the
// actions' shortcuts.
class TestDocumentUndo : public QObject {
  Q_OBJECT
 private slots:
  void importTableEditAndSettingsUndoneToTheFile() {
    test::AppFixture app;
    const QString path = app.Path("radio.rdf");
    test::WriteDataFile(path, [](RadioDataFile& f) { f.Img(img::kCoverageCode) = 1; });
    test::ScriptFiles({path});
    app.Trigger(Id(Command::Open));
    // Kept separately from the document's bytes because the file itself is removed further down,
    // before Save has to recreate it.
    const QByteArray file = test::FileBytes(path);
    const QByteArray opened = DocumentBytes();
    QCOMPARE(EditItem(app, kUndoCommand), QStringLiteral("&Undo"));
    QVERIFY(!App().doc.changed);

    QFile listFile(app.Path("list.csv"));
    QVERIFY(listFile.open(QIODevice::WriteOnly));
    listFile.write(kList);
    listFile.close();
    Import(app, listFile.fileName());
    QVERIFY(App().doc.changed);
    // Two records placed from memory 10 take 10 and 11, so finding 11 in use shows the second one
    // arrived too.
    QVERIFY(IsChannelUsed(App().document, 11));
    QCOMPARE(EditItem(app, kUndoCommand), QStringLiteral("&Undo Import"));
    const QByteArray imported = DocumentBytes();

    test::OnDialog([](QWidget* d) {
      auto* table = static_cast<ChannelTableDialog*>(d);
      QVERIFY(table->CommitCell(
          table->Table()->model()->index(10, static_cast<int>(TableColumn::Name)), "CLUB"));
      qobject_cast<QPushButton*>(d->findChild<QWidget*>(QStringLiteral("okButton")))->click();
    });
    app.Trigger(kChannelTableCommand);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(EditItem(app, kUndoCommand), QStringLiteral("&Undo Channel Table"));
    const QByteArray tabled = DocumentBytes();
    // If the edit left the bytes alone, the later comparison after undo would pass without proving
    // anything.
    QVERIFY(tabled != imported);

    test::OnDialog([](QWidget* d) {
      auto* c = test::Named<QComboBox>(d, "squelch");
      // Picks an index other than the current one: 3 becomes 4, and anything else becomes 3.
      c->setCurrentIndex(c->currentIndex() == 3 ? 4 : 3);
      // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
      // emits it itself.
      emit c->activated(c->currentIndex());
      test::Click(d, "okButton");
    });
    app.Trigger(Id(Command::Settings));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(EditItem(app, kUndoCommand), QStringLiteral("&Undo Settings"));
    const QByteArray settled = DocumentBytes();
    QVERIFY(settled != tabled);

    // Three undos: back to the opened document, unchanged, and saved it is the file again.
    app.Trigger(kUndoCommand);
    QCOMPARE(DocumentBytes(), tabled);
    // Two steps are still applied, so the document still differs from the saved one.
    QVERIFY(App().doc.changed);
    QCOMPARE(EditItem(app, kRedoCommand), QStringLiteral("&Redo Settings"));
    app.Trigger(kUndoCommand);
    QCOMPARE(DocumentBytes(), imported);
    app.Trigger(kUndoCommand);
    QCOMPARE(DocumentBytes(), opened);
    QVERIFY(!App().doc.changed);
    // Undo has to bring the working copy back along with the document.
    QVERIFY(App().workingCopy == App().document);
    const int beeps = test::Beeps();
    app.Trigger(kUndoCommand);  // nothing left: a beep, nothing changes
    QCOMPARE(test::Beeps(), beeps + 1);
    QCOMPARE(DocumentBytes(), opened);
    // With the old file gone, the bytes read below can only come from Save.
    QVERIFY(QFile::remove(path));
    app.Trigger(Id(Command::Save));
    QCOMPARE(WithoutFiller(test::FileBytes(path)), WithoutFiller(file));

    // Redo all three; Save; undo makes it changed, redo unchanged again.
    for (int k = 0; k < 3; ++k) app.Trigger(kRedoCommand);
    // The Save made after the undos must leave the redo steps in place, or this state could not be
    // reached again.
    QCOMPARE(DocumentBytes(), settled);
    QVERIFY(App().doc.changed);
    // This moves the unchanged point from the opened document to the one with all three steps
    // applied, so a single undo now counts as a change.
    app.Trigger(Id(Command::Save));
    QVERIFY(!App().doc.changed);
    app.Trigger(kUndoCommand);
    QVERIFY(App().doc.changed);
    app.Trigger(kRedoCommand);
    QVERIFY(!App().doc.changed);

    // New starts an empty history.
    app.Trigger(Id(Command::New));
    QCOMPARE(EditItem(app, kUndoCommand), QStringLiteral("&Undo"));
  }

  void menuHasEditBetweenFileAndRadioAndTheStandardKeys() {
    test::AppFixture app;
    QStringList tops;
    for (QAction* a : app.window()->menuBar()->actions()) tops << a->text();
    // Only the first three menus are compared, so menus after them can change freely.
    QCOMPARE(tops.mid(0, 3), (QStringList{"&File", "&Edit", "&Radio"}));
    struct Key {
      int id;
      QString keys;
    };
    const Key keys[] = {
        {Id(Command::New), "Ctrl+N"},          {Id(Command::Open), "Ctrl+O"},
        {Id(Command::Save), "Ctrl+S"},         {Id(Command::SaveAs), "Ctrl+Shift+S"},
        {Id(Command::Print), "Ctrl+P"},        {Id(Command::Exit), "Ctrl+Q"},
        {Id(Command::HelpContents), "F1"},     {kUndoCommand, "Ctrl+Z"},
        {kRedoCommand, "Ctrl+Y; Ctrl+Shift+Z"}};
    for (const Key& k : keys) {
      QStringList shown;
      for (const QKeySequence& s : app.window()->CommandAction(k.id)->shortcuts())
        shown << s.toString();
      // Shortcuts are joined in their order, so for Redo Ctrl+Y must come before Ctrl+Shift+Z.
      QCOMPARE(shown.join("; "), k.keys);
    }
    QCOMPARE(app.window()->CommandAction(Id(Command::New))->text(), QStringLiteral("&New"));
  }
};

// The test class is declared in a source file, so the moc output has to be included after it to
// supply its meta-object code.
QTEST_MAIN(TestDocumentUndo)
#include "test_document_undo.moc"
