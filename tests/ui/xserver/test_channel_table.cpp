// The channel table as a user meets it on the desktop, through the "&Memory" menu's command:
// clicks select cells and give the focus, typed values go into the cell under edit, and what the
// table commits is byte for byte what the channel editor's steps give for the same input.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/editors/channel_editor.h"
#include "core/editors/channel_table.h"
#include "core/model/active_channel.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/channel_commands.h"
#include "ui/editors/channels/channel_editor_dialog.h"
#include "xserver/real_input.h"

using namespace zq4;
using test::Focused;
using test::Key;
using test::Type;

namespace {

constexpr int kProgrammed = 60;

// Channels 1..60 on 2 m and 70 cm with names that do not sort in channel order; channel 3 in
// groups 1 and 2, channel 7 in group 1 after it.
void Program(RadioDataFile& f) {
  for (int n = 1; n <= kProgrammed; ++n) {
    ChannelRecord r = *ReadChannelRecord(f, n);
    r.bytes.fill(0);
    const std::int32_t rx = n % 2 ? 1450000 + 250 * n : 4300000 + 500 * n;
    r.SetReceive(rx);
    r.SetStep(n % 2 ? kStep5kHz : kStep25kHz);
    r.SetPower(kHigh);
    r.SetCtcssIndex(12);
    r.SetDuplex(n % 2 ? kMinus : kPlus);
    r.SetOffsetField(n % 2 ? 6000 : 50000);
    const std::string name = "N" + std::to_string((n * 37) % 100);
    r.SetName(name);
    WriteChannelRecord(f, n, r);
    *GetChannelFlags(f, n) = kFlagUsed | kFlagVisible;
    SetChannelNameEntry(f, n, name);
    SetChannelComment(f, n, "comment " + std::to_string(n));
  }
  GroupTable groups = LoadGroupTable(f);
  AppendGroupMember(groups, 0, 2);
  AppendGroupMember(groups, 0, 6);
  AppendGroupMember(groups, 1, 2);
  StoreGroupTable(f, groups);
  f.Img(img::kGroupStatus) = 0;
  f.Img(img::kGroupStatus + 1) = 0;
}

QTableView* TableOf(QWidget* d) {
  return d->findChild<QTableView*>(QStringLiteral("channelTable"));
}
QString Status(QWidget* d) {
  return d->findChild<QLabel*>(QStringLiteral("statusLine"))->text();
}
QPushButton* ButtonOf(QWidget* d, const char* name) {
  return d->findChild<QPushButton*>(QString::fromLatin1(name));
}

// A click on a cell, with modifiers (Shift extends the selection, Ctrl adds to it).
void ClickCell(QWidget* d, int channel, TableColumn column,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTableView* view = TableOf(d);
  const QModelIndex i = view->model()->index(channel - 1, static_cast<int>(column));
  view->scrollTo(i);
  QWidget* viewport = view->viewport();
  QTest::mouseClick(test::WindowOf(viewport), Qt::LeftButton, mods,
                    viewport->mapTo(viewport->window(), view->visualRect(i).center()));
}

QString CellText(QWidget* d, int channel, TableColumn column) {
  return TableOf(d)->model()->index(channel - 1, static_cast<int>(column)).data().toString();
}

// What the channel editor writes for a receive frequency typed into slot n.
RadioDataFile EditorFrequency(RadioDataFile wc, int n, const std::string& typed) {
  ChannelDefaults defaults;
  ChannelForm form = FillChannelForm(wc, n, defaults, false);
  form.receive = typed;
  LeaveReceiveField(form, wc, n, false);
  EditorContext ctx{wc, nullptr, defaults, false};
  RunEditorCommand(ctx, n, form, EditorCommand::Ok);
  return wc;
}

// Runs the table through its menu command, acting on it once it is active.
void RunTable(test::AppFixture& app, std::function<void(QWidget*)> act) {
  test::OnDialog([act = std::move(act)](QWidget* d) {
    QVERIFY(d->objectName() == QStringLiteral("channelTableDialog"));
    QVERIFY(test::Activate(d));
    act(d);
  });
  app.Trigger(kChannelTableCommand);
  QVERIFY(test::ModalActionsDone());
}

// A channel list as a spreadsheet copies it: a header row and 40 rows, two of them unusable (a
// receive frequency outside the radio's coverage, a tone the radio does not have).
QString SpreadsheetRows() {
  QStringList lines{
      QStringLiteral("Call Sign\tOutput Frequency\tInput Frequency\tCTCSS Tones\tLocation")};
  for (int k = 0; k < 40; ++k) {
    const int khz = 146610 + 15 * k;
    QString rx = QStringLiteral("%1.%2").arg(khz / 1000).arg(khz % 1000, 3, 10, QLatin1Char('0'));
    const int txKhz = khz - 600;
    QString tx =
        QStringLiteral("%1.%2").arg(txKhz / 1000).arg(txKhz % 1000, 3, 10, QLatin1Char('0'));
    QString tone = QStringLiteral("100.0");
    if (k == 9)
      rx = QStringLiteral("1300.000");
    if (k == 25)
      tone = QStringLiteral("99.9");
    lines << QStringLiteral("W%1AB\t%2\t%3\t%4\tTown %1, hill").arg(k).arg(rx, tx, tone);
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestChannelTable : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
    AddDisplayFont();
  }

  // A frequency typed into a cell and Return: the channel gets exactly what the channel editor's
  // dialog writes for the same text typed into its receive field, and OK commits it.
  void frequencyEditedInPlace() {
    test::AppFixture app;
    Program(App().document);
    App().workingCopy = App().document;
    const RadioDataFile original = App().document;
    // The same text typed into the channel editor's receive field, then Return (OK).
    test::OnDialog([](QWidget* d) {
      QVERIFY(test::Activate(d));
      test::Click(test::Named(d, "receiveFrequency"));
      Key(d, Qt::Key_A, Qt::ControlModifier);
      Type(d, QStringLiteral("438.7250"));
      Key(d, Qt::Key_Return);
    });
    QCOMPARE(ChannelEditorDialog(nullptr, App(), App(), 4, nullptr).Run(), 4);
    QVERIFY(test::ModalActionsDone());
    RadioDataFile expected = App().workingCopy;
    QVERIFY(expected == EditorFrequency(original, 4, "438.7250"));
    RefreshActiveChannel(expected);
    App().workingCopy = App().document;
    App().channelDefaults = ChannelDefaults{};
    RunTable(app, [&](QWidget* d) {
      ClickCell(d, 4, TableColumn::Frequency);
      Type(d, QStringLiteral("438.7250"));
      Key(d, Qt::Key_Return);
      QTRY_COMPARE(CellText(d, 4, TableColumn::Frequency), QStringLiteral("438.7250"));
      QTRY_VERIFY(Status(d).contains(QStringLiteral("Frequency set")));
      QCOMPARE(CellText(d, 4, TableColumn::Step), QStringLiteral("25 kHz"));
      QCOMPARE(ButtonOf(d, "undoButton")->text(), QStringLiteral("Undo edit of Frequency"));
      test::Click(ButtonOf(d, "okButton"));
    });
    QVERIFY(App().document == expected);
    QVERIFY(App().doc.changed);
  }

  // A refused value: the cell stays in edit with what was typed, the editor's message in the
  // status line, no box; nothing reaches the file.
  void refusedValueStaysOutOfTheFile() {
    test::AppFixture app;
    Program(App().document);
    App().workingCopy = App().document;
    const RadioDataFile original = App().document;
    RunTable(app, [&](QWidget* d) {
      ClickCell(d, 5, TableColumn::Frequency);
      Type(d, QStringLiteral("1300.000"));
      Key(d, Qt::Key_Return);
      QTRY_COMPARE(Status(d), QStringLiteral("A valid receive frequency is required"));
      auto* editor = qobject_cast<QLineEdit*>(Focused());
      QVERIFY(editor);
      QCOMPARE(editor->text(), QStringLiteral("1300.000"));
      QVERIFY(test::Messages().empty());
      QVERIFY(App().workingCopy == original);
      Key(d, Qt::Key_Escape);  // leaves the cell
      QTRY_VERIFY(!qobject_cast<QLineEdit*>(Focused()));
      test::Click(ButtonOf(d, "okButton"));
    });
    QVERIFY(App().document == original);
    QVERIFY(!App().doc.changed);
  }

  // Fill, sort, paste and undo in one session: a CTCSS tone chosen once fills the 30 selected
  // rows; a sort by name keeps group memberships with their channels; 40 rows of a spreadsheet
  // list pasted with two of them refused and reported; every step undone back to the original
  // bytes and redone to the same result.
  void fillSortPasteAndUndo() {
    test::AppFixture app;
    Program(App().document);
    App().workingCopy = App().document;
    const RadioDataFile original = App().document;
    RadioDataFile afterAll;
    RunTable(app, [&](QWidget* d) {
      QTableView* view = TableOf(d);
      // Fill the tone of channels 1..30.
      ClickCell(d, 1, TableColumn::Ctcss);
      ClickCell(d, 30, TableColumn::Ctcss, Qt::ShiftModifier);
      QTRY_COMPARE(view->selectionModel()->selectedIndexes().size(), 30);
      Key(d, Qt::Key_F2);
      QTRY_VERIFY(Focused() && Focused()->objectName() == QStringLiteral("cellList"));
      Type(d, QStringLiteral("88.5"));
      Key(d, Qt::Key_Return);
      QTRY_COMPARE(CellText(d, 30, TableColumn::Ctcss), QStringLiteral("88.5"));
      for (int n = 1; n <= 30; ++n)
        QCOMPARE(CellText(d, n, TableColumn::Ctcss), QStringLiteral("88.5"));
      QCOMPARE(CellText(d, 31, TableColumn::Ctcss), QStringLiteral("100.0"));
      QCOMPARE(ButtonOf(d, "undoButton")->text(), QStringLiteral("Undo fill of 30 rows"));
      const RadioDataFile filled = App().workingCopy;

      // Sort by name from the header's offer.
      RadioDataFile sorted = filled;
      SortTableChannels(sorted, TableColumn::Name, false);
      QHeaderView* header = view->horizontalHeader();
      const int x = header->sectionViewportPosition(static_cast<int>(TableColumn::Name)) +
                    header->sectionSize(static_cast<int>(TableColumn::Name)) / 2;
      test::Click(header->viewport(), QPoint(x, header->height() / 2));
      QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QCOMPARE(menu->actions().front()->text(),
               QStringLiteral("Sort channels 1..220 by this column"));
      test::Click(menu, menu->actionGeometry(menu->actions().front()).center());
      QTRY_VERIFY(App().workingCopy == sorted);
      // Channel 3 ("N11", in groups 1 and 2) went to its place by name; so did its groups.
      int n11 = 0;
      for (int n = 1; n <= kProgrammed; ++n)
        if (CellText(d, n, TableColumn::Name) == QStringLiteral("N11"))
          n11 = n;
      QVERIFY(n11 != 0);
      QCOMPARE(CellText(d, n11, TableColumn::Groups), QStringLiteral("1, 2"));
      QCOMPARE(CellText(d, 1, TableColumn::Name), QStringLiteral("N10"));

      // Paste 40 spreadsheet rows at channel 70.
      QApplication::clipboard()->setText(SpreadsheetRows());
      ClickCell(d, 70, TableColumn::Frequency);
      Key(d, Qt::Key_V, Qt::ControlModifier);
      QTRY_VERIFY(Status(d).startsWith(QStringLiteral("38 of 40 rows pasted; 2 rows refused:")));
      QVERIFY(Status(d).contains(
          QStringLiteral("Row 10 (channel 79), Frequency: A valid receive frequency is required")));
      QVERIFY(Status(d).contains(QStringLiteral("Row 26 (channel 95), CTCSS: ")));
      QCOMPARE(CellText(d, 70, TableColumn::Name), QStringLiteral("W0AB"));
      QCOMPARE(CellText(d, 70, TableColumn::Duplex), QStringLiteral("-"));
      QCOMPARE(CellText(d, 70, TableColumn::Comment), QStringLiteral("Town 0, hill"));
      QCOMPARE(CellText(d, 79, TableColumn::Frequency), QString());
      QCOMPARE(CellText(d, 95, TableColumn::Frequency), QString());
      QCOMPARE(ButtonOf(d, "undoButton")->text(), QStringLiteral("Undo paste of 40 rows"));
      afterAll = App().workingCopy;

      // Three steps back to the original bytes, three forward again.
      for (int k = 0; k < 3; ++k) Key(d, Qt::Key_Z, Qt::ControlModifier);
      QTRY_VERIFY(App().workingCopy == original);
      QVERIFY(!ButtonOf(d, "undoButton")->isEnabled());
      Key(d, Qt::Key_Y, Qt::ControlModifier);
      QTRY_VERIFY(App().workingCopy == filled);
      Key(d, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QTRY_VERIFY(App().workingCopy == sorted);
      Key(d, Qt::Key_Y, Qt::ControlModifier);
      QTRY_VERIFY(App().workingCopy == afterAll);
      test::Click(ButtonOf(d, "okButton"));
    });
    RefreshActiveChannel(afterAll);
    QVERIFY(App().document == afterAll);
  }

  // Delete clears the selected channels but channel 1; Ctrl+Down moves a channel with its
  // groups; Ctrl+D fills down; copy and paste in the same table give back identical channels;
  // Cancel asks first.
  void deleteMoveCopyPasteAndCancel() {
    test::AppFixture app;
    Program(App().document);
    App().workingCopy = App().document;
    const RadioDataFile original = App().document;
    test::ScriptAnswers({Answer::Yes});
    RunTable(app, [&](QWidget* d) {
      ClickCell(d, 1, TableColumn::Name);
      ClickCell(d, 2, TableColumn::Name, Qt::ShiftModifier);
      Key(d, Qt::Key_Delete);
      QTRY_COMPARE(CellText(d, 2, TableColumn::Frequency), QString());
      QVERIFY(!CellText(d, 1, TableColumn::Frequency).isEmpty());
      QVERIFY(Status(d).contains(QStringLiteral("Memory channel 1 must always be programmed")));

      ClickCell(d, 3, TableColumn::Name);
      Key(d, Qt::Key_Down, Qt::ControlModifier);
      QTRY_COMPARE(CellText(d, 4, TableColumn::Groups), QStringLiteral("1, 2"));
      QCOMPARE(CellText(d, 3, TableColumn::Groups), QString());
      QCOMPARE(TableOf(d)->currentIndex().row(), 3);
      QCOMPARE(ButtonOf(d, "undoButton")->text(), QStringLiteral("Undo move of 1 row"));

      // Ctrl+D: the first selected row's name on the rows below it.
      ClickCell(d, 40, TableColumn::Name);
      ClickCell(d, 43, TableColumn::Name, Qt::ShiftModifier);
      const QString first = CellText(d, 40, TableColumn::Name);
      Key(d, Qt::Key_D, Qt::ControlModifier);
      QTRY_COMPARE(CellText(d, 43, TableColumn::Name), first);
      QCOMPARE(CellText(d, 41, TableColumn::Name), first);
      QCOMPARE(CellText(d, 44, TableColumn::Name) == first, false);
      QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("undoButton"))->text(),
               QStringLiteral("Undo fill down of 4 rows"));

      const RadioDataFile before = App().workingCopy;
      ClickCell(d, 10, TableColumn::Frequency);
      ClickCell(d, 20, TableColumn::Comment, Qt::ShiftModifier);
      Key(d, Qt::Key_C, Qt::ControlModifier);
      QTRY_VERIFY(
          QApplication::clipboard()->text().startsWith(QStringLiteral("Frequency\tDuplex")));
      ClickCell(d, 10, TableColumn::Frequency);
      Key(d, Qt::Key_V, Qt::ControlModifier);
      QTRY_VERIFY(Status(d).startsWith(QStringLiteral("11 of 11 rows pasted")));
      QVERIFY(App().workingCopy == before);

      test::Click(ButtonOf(d, "cancelButton"));
    });
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(test::Messages()[0].text, std::string("Cancel all changes to memory channels?"));
    QVERIFY(App().document == original);
    QVERIFY(!App().doc.changed);
  }

  // Typing a frequency into an empty row programs it as the editor's empty form with the band
  // defaults would; the find field shows only the matching rows.
  void emptyRowAndFind() {
    test::AppFixture app;
    Program(App().document);
    App().workingCopy = App().document;
    RunTable(app, [&](QWidget* d) {
      ClickCell(d, 100, TableColumn::Frequency);
      Type(d, QStringLiteral("439.500"));
      Key(d, Qt::Key_Return);
      QTRY_COMPARE(CellText(d, 100, TableColumn::Frequency), QStringLiteral("439.5000"));
      QCOMPARE(CellText(d, 100, TableColumn::OffsetOrTransmit), QStringLiteral("5 MHz"));
      QCOMPARE(CellText(d, 100, TableColumn::Step), QStringLiteral("25 kHz"));

      Key(d, Qt::Key_F, Qt::ControlModifier);
      QTRY_COMPARE(Focused(), d->findChild<QWidget*>(QStringLiteral("findField")));
      Type(d, QStringLiteral("comment 1"));
      QTableView* view = TableOf(d);
      QTRY_VERIFY(view->isRowHidden(1));
      for (int n : {1, 10, 11, 19}) QVERIFY(!view->isRowHidden(n - 1));
      QVERIFY(view->isRowHidden(99));
      test::Click(ButtonOf(d, "okButton"));
    });
    QVERIFY(IsChannelUsed(App().document, 100));
  }
};

QTEST_MAIN(TestChannelTable)
#include "test_channel_table.moc"
