// The memory list and its channel editor on a shown window, driven with the keyboard and the
// mouse as a user does: looking at channels changes nothing, paging keeps every stored byte, and
// the focused item always shows its focus rectangle.
#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/code_tables.h"
#include "support/app_fixture.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/document_commands.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "xserver/real_input.h"

using namespace zq4;

namespace {

// Channels as a user's file holds them: short names (stored padded to eight characters), and
// values outside the editor's lists: tone and DCS indexes beyond the tables, a 9 kHz step
// without NineKhzMode, an unknown mode and tone mode, a picture beyond the list.
void UsersChannels(RadioDataFile& f) {
  struct Slot {
    int n;
    std::int32_t receive;
    int duplex;
    std::int32_t offset;
    const char* name;
    int ctcss, dcs, mode, toneMode, picture, step;
  };
  const Slot kChannels[] = {
      {1, 1460000, kSimplex, 6000, "AB", 12, 0, 0, 0, 0, kStep5kHz},
      {2, 1450125, kPlus, 6000, "RPT 1", 8, 3, 0, 1, 12, kStep12_5kHz},
      {3, 4421000, kMinus, 50000, "ABCDEFGH", 12, 0, 0, 0, 0, kStep25kHz},
      {4, 1465200, kSplit, 1471200, "", 12, 0, 2, 0, 0, kStep5kHz},
      {5, 1460000, kSimplex, 6000, "TONE", 200, 0, 0, 2, 0, kStep5kHz},
      {6, 1460000, kSimplex, 6000, "DCS", 12, 150, 0, 3, 0, kStep5kHz},
      {7, 1460000, kSimplex, 6000, "9K", 12, 0, 0, 0, 0, kStep9kHz},
      {8, 1460000, kSimplex, 6000, "MODE", 12, 0, 3, 9, 0, kStep5kHz},
      {9, 1460000, kSimplex, 6000, "PIC", 12, 0, 0, 0, 40, kStep5kHz},
      {10, 1462000, kSimplex, 6000, " X", 38, 103, 1, 0, 26, kStep10kHz},
  };
  for (const Slot& s : kChannels) {
    ChannelRecord r = *ReadChannelRecord(f, s.n);
    r.bytes.fill(0);
    r.SetReceive(s.receive);
    r.SetRxGridClass(FrequencyGridClass(s.receive));
    r.SetDuplex(s.duplex);
    r.SetOffsetField(s.offset);
    if (s.duplex == kSplit)
      r.SetTxGridClass(FrequencyGridClass(s.offset));
    else
      r.SetTxGridClass(FrequencyGridClass(s.receive));
    r.SetName(s.name);
    r.SetCtcssIndex(s.ctcss);
    r.SetDcsIndex(s.dcs);
    r.SetMode(s.mode);
    r.SetToneMode(s.toneMode);
    r.SetPicture(s.picture);
    r.SetPower(kHigh);
    r.SetStep(s.step);
    r.SetOffStep(OffStepFlag(DisplayFrequency(r.Receive()), s.step));
    WriteChannelRecord(f, s.n, r);
    *GetChannelFlags(f, s.n) = kFlagUsed | kFlagVisible;
  }
}

// Runs `act` from a fresh turn of the event loop: a dialog opened from inside a dialog action
// would wait for the next action forever.
void Later(std::function<void()> act) {
  QTimer::singleShot(0, std::move(act));
}

QListView* List(QWidget* d) {
  return test::Named<QListView>(d, "channelList");
}

// Opens the user's file as File Open does.
void OpenUsersFile(const test::AppFixture& app) {
  const QString path = app.Path("users.rdf");
  test::WriteDataFile(path, &UsersChannels);
  test::ScriptFiles({path});
  QVERIFY(OpenDocument(App()));
  QVERIFY(test::Messages().empty());
}

}  // namespace

class TestMemoryListKeys : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
    AddDisplayFont();
  }

  // Return on each channel opens it, Return in the editor is OK; after all 240 the list's
  // Escape closes without a question and the document is unchanged.
  void lookingAtEveryChannelChangesNothing() {
    test::AppFixture app;
    OpenUsersFile(app);
    const RadioDataFile opened = App().document;
    int edited = 0;
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      Later([&, d] {
        for (int item = 0; item < kChannelCount && !QTest::currentTestFailed(); ++item) {
          QCOMPARE(List(d)->currentIndex().row(), item);
          test::OnDialog([&](QWidget* e) {
            QVERIFY(test::Activate(e));
            test::Key(e, Qt::Key_Return);  // OK
            QVERIFY2(!e->isVisible(), "OK kept the editor open");
            ++edited;
          });
          test::Key(d, Qt::Key_Return);  // Edit
          QVERIFY(test::ModalActionsDone());
          QVERIFY(test::Activate(d));
          test::Key(d, Qt::Key_Down);
        }
        test::Key(d, Qt::Key_Escape);
      });
    });
    // Should the question come, Yes closes the list, so the test ends with its failure.
    test::ScriptAnswers({Answer::Yes});
    QVERIFY(RunCommand(Id(Command::MemoryView), app.window()));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(edited, kChannelCount);
    QVERIFY2(test::Messages().empty(), "no question on Escape");
    QVERIFY(App().document == opened);
    QVERIFY(!App().doc.changed);
  }

  // Next pages through every channel and back with Previous; OK at the end commits nothing.
  void pagingThroughTheChannelsKeepsEveryByte() {
    test::AppFixture app;
    OpenUsersFile(app);
    const RadioDataFile opened = App().document;
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      test::OnDialog([&](QWidget* e) {
        QVERIFY(test::Activate(e));
        QWidget* next = test::Named(e, "nextButton");
        QWidget* previous = test::Named(e, "previousButton");
        for (int k = 1; k < kChannelCount; ++k) test::Click(next);
        QCOMPARE(e->windowTitle(), QString("Edit Memory Channel U10"));
        for (int k = 1; k < kChannelCount; ++k) test::Click(previous);
        QCOMPARE(e->windowTitle(), QString("Edit Memory Channel  1"));
        test::Click(test::Named(e, "okButton"));
        QVERIFY2(!e->isVisible(), "OK kept the editor open");
      });
      Later([d] {
        test::Key(d, Qt::Key_Return);
        QVERIFY(test::ModalActionsDone());
        test::Click(test::Named(d, "okButton"));  // OK
      });
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), app.window()));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    QVERIFY(App().document == opened);
    QVERIFY(!App().doc.changed);
  }

  // After a mouse click and Ctrl+C (which clears the selection) the item with the focus, where
  // a paste goes, still shows its focus rectangle.
  void theFocusedItemShowsItsFocusRectangle() {
    test::AppFixture app;
    OpenUsersFile(app);
    test::OnDialog([&](QWidget* d) {
      QVERIFY(test::Activate(d));
      QListView* list = List(d);
      const QRect item = list->visualRect(list->model()->index(3, 0));
      test::Click(list->viewport(), item.center());
      QCOMPARE(list->currentIndex().row(), 3);
      test::Key(d, Qt::Key_Control);
      test::Key(d, Qt::Key_C, Qt::ControlModifier);
      QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
      const QImage shot = list->viewport()->grab().toImage();
      const QColor base = list->palette().color(QPalette::Base);
      auto marked = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
          if (shot.pixelColor(r.left(), y) != base)
            ++n;
        return n;
      };
      QVERIFY2(marked(item) > 0, "the focused item's left edge shows the rectangle");
      const QRect other = list->visualRect(list->model()->index(5, 0));
      QCOMPARE(marked(other), 0);
      test::Key(d, Qt::Key_Escape);
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), app.window()));
    QVERIFY(test::ModalActionsDone());
  }
};

QTEST_MAIN(TestMemoryListKeys)
#include "test_memory_list_keys.moc"
