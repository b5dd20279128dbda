// The Icon Select dialog: a column's value is its top visible picture, whatever is selected;
// values above 26 select nothing; the defaults buttons store the fifteen choices.
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "support/editor_session.h"
#include "support/seam_script.h"
#include "ui/editors/settings/icon_select_dialog.h"

using namespace zq4;

namespace {
// The picture column of icon i + 1.
QListWidget* Column(QWidget* d, int i) {
  // Object names count from 1, so index 14 finds "icon15".
  return test::Named<QListWidget>(d, qPrintable(QStringLiteral("icon%1").arg(i + 1)));
}
// Asks which entry lies just inside the top left corner of the visible area, so the answer follows
// scrolling and not the selection. It is -1 if no entry is there.
int Top(QListWidget* list) {
  return list->indexAt(list->viewport()->rect().topLeft() + QPoint(2, 2)).row();
}
}  // namespace

// Column i belongs to image byte 7165 + i and defaults byte 607 + i, with i from 0 to 14. Each
// test builds the expected data before the dialog runs and compares it whole, so a stray write to
// another byte fails too.
class TestIconSelectDialog : public QObject {
  Q_OBJECT
 private slots:
  void init() { test::InstallSeamScript(); }

  void columnsShowTheStoredPictures() {
    test::EditorFixture f;
    f.Img(7165) = 26;
    f.Img(7166) = 27;
    f.Img(7167) = 0;
    RadioDataFile want = f.state->workingCopy;
    want.Img(7166) = 0;  // no picture is 27: the column stays at its first and stores 0
    test::RunEditor<IconSelectDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Top(Column(d, 0)), 26);
      QCOMPARE(Column(d, 0)->currentRow(), 26);
      QCOMPARE(Top(Column(d, 1)), 0);
      QVERIFY(Column(d, 1)->selectedItems().isEmpty());
      // Rows 0 to 26, which makes 26 the highest value that can be stored.
      QCOMPARE(Column(d, 1)->count(), 27);
      QCOMPARE(Column(d, 14)->viewport()->height(), 64);
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
  }

  void scrollingWithoutClickingStoresTheTopPicture() {
    test::EditorFixture f;
    RadioDataFile want = f.state->workingCopy;
    want.Img(7165) = 4;
    want.Img(7179) = 20;
    int result = test::RunEditor<IconSelectDialog>(f.session, [](QWidget* d) {
      QListWidget* first = Column(d, 0);
      int selected = first->currentRow();
      // The scroll bar counts in rows here: value 4 brings row 4 to the top while the current row
      // stays put.
      first->verticalScrollBar()->setValue(4);
      QCOMPARE(first->currentRow(), selected);
      QCOMPARE(Top(first), 4);
      Column(d, 14)->setCurrentRow(20);  // a click on an entry selects and shows it
      test::Click(d, "okButton");
    });
    // OK returns 0 and Cancel -1.
    QCOMPARE(result, 0);
    QVERIFY(f.state->workingCopy == want);
  }

  void cancelStoresNothing() {
    test::EditorFixture f;
    RadioDataFile before = f.state->workingCopy;
    int result = test::RunEditor<IconSelectDialog>(f.session, [](QWidget* d) {
      Column(d, 3)->verticalScrollBar()->setValue(10);
      test::Click(d, "cancelButton");
    });
    QCOMPARE(result, -1);
    QVERIFY(f.state->workingCopy == before);
  }

  void defaultsButtons() {
    test::EditorFixture f;
    f.session.useDefaults = true;
    // Gives each column its own value, from 26 in the first down to 12 in the last, so swapped
    // columns would be noticed.
    for (int i = 0; i < 15; ++i) f.state->defaults[607 + i] = static_cast<std::uint8_t>(26 - i);
    RadioDataFile imageBefore = f.state->workingCopy;
    DefaultsBuffer want = f.state->defaults;
    want[607 + 2] = 7;
    test::RunEditor<IconSelectDialog>(f.session, [](QWidget* d) {
      QCOMPARE(Top(Column(d, 0)), 26);
      QCOMPARE(Top(Column(d, 14)), 12);
      // The buttons stay disabled while the columns match the stored defaults; a change enables
      // them and saving disables them again.
      QVERIFY(test::DefaultsButtonsDisabled(d));
      Column(d, 2)->setCurrentRow(7);
      QVERIFY(test::DefaultsButtonsEnabled(d));
      test::Click(d, "saveDefaultsButton");
      QVERIFY(test::DefaultsButtonsDisabled(d));
      test::Click(d, "helpButton");
      test::Click(d, "cancelButton");
    });
    // With useDefaults set, the dialog works on the defaults alone. Cancel does not undo the save
    // made before it.
    QVERIFY(f.state->workingCopy == imageBefore);
    QCOMPARE(f.savedFiles.size(), std::size_t(1));
    QVERIFY(f.savedFiles[0] == want);
    QCOMPARE(f.helpContexts, std::vector<int>{125});
  }

  void useDefaultsThenOkStoresTheDefaults() {
    test::EditorFixture f;
    f.state->defaults[607 + 5] = 19;
    RadioDataFile want = f.state->workingCopy;
    // All fifteen bytes are expected from the defaults, not just the scrolled column, whose
    // position 2 gives way to 19.
    for (int i = 0; i < 15; ++i) want.Img(7165 + i) = f.state->defaults[607 + i];
    test::RunEditor<IconSelectDialog>(f.session, [](QWidget* d) {
      Column(d, 5)->verticalScrollBar()->setValue(2);
      test::Click(d, "useDefaultsButton");
      QCOMPARE(Top(Column(d, 5)), 19);
      test::Click(d, "okButton");
    });
    QVERIFY(f.state->workingCopy == want);
  }
};

QTEST_MAIN(TestIconSelectDialog)
#include "test_icon_select_dialog.moc"
