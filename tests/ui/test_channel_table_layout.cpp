// The channel table keeps its window size, column widths and column order in "Orvik.ini", in a
// section of its own, and opens with them the next time.
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include "core/document/profile.h"
#include "core/document/table_layout.h"
#include "core/editors/channel_table.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/editors/channels/channel_commands.h"
#include "ui/editors/channels/channel_table_dialog.h"

using namespace zq4;

class TestChannelTableLayout : public QObject {
  Q_OBJECT
 private slots:
  void layoutIsKeptInItsOwnSection() {
    test::AppFixture app;
    const int name = static_cast<int>(TableColumn::Name);
    test::OnDialog([&](QWidget* d) {
      d->resize(1000, 555);
      auto* view = d->findChild<QTableView*>(QStringLiteral("channelTable"));
      view->setColumnWidth(name, 150);
      view->horizontalHeader()->moveSection(view->horizontalHeader()->visualIndex(name), 0);
      static_cast<QDialog*>(d)->reject();  // nothing changed: no question
    });
    app.Trigger(kChannelTableCommand);
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    const std::string ini = app.SettingsPath();
    QCOMPARE(ReadProfileString(ini, kTableLayoutSection, "Width", ""), std::string("1000"));
    QCOMPARE(ReadProfileString(ini, kTableLayoutSection, "Height", ""), std::string("555"));
    const TableLayout stored = ReadTableLayout(App().settings, kTableColumnCount);
    QCOMPARE(stored.columnOrder.front(), name);
    QCOMPARE(stored.columnWidths[name], 150);

    QSize size;
    int width = 0, first = -1;
    test::OnDialog([&](QWidget* d) {
      size = d->size();
      auto* view = d->findChild<QTableView*>(QStringLiteral("channelTable"));
      width = view->columnWidth(name);
      first = view->horizontalHeader()->logicalIndex(0);
      static_cast<QDialog*>(d)->reject();
    });
    app.Trigger(kChannelTableCommand);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(size, QSize(1000, 555));
    QCOMPARE(width, 150);
    QCOMPARE(first, name);
  }

  // The table works on the state it is given: its layout goes to the settings file it is given,
  // OK keeps an edit in that state's WorkingCopy, and the program's own state is not touched.
  void tableWorksOnTheStateItIsGiven() {
    test::AppFixture app;
    const RadioDataFile programBefore = App().workingCopy;
    const std::string programIni = app.SettingsPath();
    ProgramState state;
    state.document = App().document;
    state.workingCopy = state.document;
    state.settings.path = app.Path(QStringLiteral("other.ini")).toStdString();
    test::OnDialog([](QWidget* d) {
      d->resize(900, 444);
      auto* table = static_cast<ChannelTableDialog*>(d);
      QVERIFY(table->CommitCell(
          table->Table()->model()->index(0, static_cast<int>(TableColumn::Name)), "OTHER"));
      test::Click(d, "okButton");
    });
    QCOMPARE(RunChannelTable(nullptr, state, state, state.settings), 0);
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(ReadProfileString(state.settings.path, kTableLayoutSection, "Width", ""),
             std::string("900"));
    QCOMPARE(ReadProfileString(programIni, kTableLayoutSection, "Width", ""), std::string());
    QVERIFY(state.workingCopy != state.document);
    QVERIFY(App().workingCopy == programBefore);
  }
};

QTEST_MAIN(TestChannelTableLayout)
#include "test_channel_table_layout.moc"
