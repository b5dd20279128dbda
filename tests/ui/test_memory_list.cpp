// The memory list and the channel editor driven by clicks and keys through the "&Memory" menu's
// command: the committed document is checked byte for byte against the same session done with
// the channel operations, and Cancel leaves the document as it was.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/model/active_channel.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"
#include "ui/editors/channels/memory_list_dialog.h"

using namespace zq4;

namespace {

std::int32_t FreqOf(int n) {
  return 1460000 + 250 * n;
}

// Channel n used and visible on its own frequency, with a name entry and a comment.
void Program(RadioDataFile& f, int n) {
  ChannelRecord r = *ReadChannelRecord(f, n);
  r.bytes.fill(0);
  r.SetReceive(FreqOf(n));
  r.SetStep(kStep5kHz);
  r.SetPower(kHigh);
  r.SetCtcssIndex(12);
  r.SetOffsetField(6000);
  r.SetName("CH" + std::to_string(n));
  WriteChannelRecord(f, n, r);
  *GetChannelFlags(f, n) = kFlagUsed | kFlagVisible;
  SetChannelNameEntry(f, n, "CH" + std::to_string(n));
  SetChannelComment(f, n, "comment " + std::to_string(n));
}

void StartDocument() {
  ResetApp();
  InitNewDocument(App().document);
  for (int n = 2; n <= 6; ++n) Program(App().document, n);
  // Channel 3 is the only member of Group 1.
  App().document.Img(img::kGroupStatus) = 0;
  App().document.Img(img::kGroupMembers) = 0;
  App().document.Img(img::kGroupMembers + 1) = 2;
  App().workingCopy = App().document;
  App().doc.changed = false;
}

QListView* List(QWidget* d) {
  return test::Named<QListView>(d, "channelList");
}

void SelectItem(QWidget* d, int item) {
  QListView* list = List(d);
  const QModelIndex i = list->model()->index(item, 0);
  list->scrollTo(i);
  list->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void ControlKey(QWidget* d, Qt::Key key) {
  QTest::keyClick(List(d), Qt::Key_Control);
  QTest::keyClick(List(d), key, Qt::ControlModifier);
}

QString Line(QWidget* d, int item) {
  return List(d)->model()->index(item, 0).data().toString();
}

QLineEdit* EditField(QWidget* d, const char* name) {
  return test::Named<QLineEdit>(d, name);
}

// Moves the keyboard focus as a click or Tab would (the dialog must be the active window).
void FocusOn(QWidget* w) {
  QApplication::setActiveWindow(w->window());
  w->setFocus(Qt::TabFocusReason);
}

void TypeInto(QLineEdit* e, const QString& text) {
  FocusOn(e);
  e->selectAll();
  QTest::keyClicks(e, text);
}

// Types text as the keyboard does, one key at a time, any character (keyClicks takes ASCII only).
void TypeText(QLineEdit* e, const QString& text) {
  FocusOn(e);
  e->selectAll();
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Runs `act` on the dialog that is shown after the current action returns (nested dialogs open
// from a fresh turn of the event loop, not from inside an action).
void Later(std::function<void()> act) {
  QTimer::singleShot(0, std::move(act));
}

}  // namespace

class TestMemoryList : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
    AddDisplayFont();
  }
  void init() {
    test::InstallSeamScript();
    StartDocument();
  }

  void editSessionIsCommittedByteForByte() {
    QString titleOfEditor, lineOfChannel2;
    test::WhenModalShown([&](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Memory Channels"));
      QCOMPARE(List(d)->model()->rowCount(), 240);
      lineOfChannel2 = Line(d, 1);
      SelectItem(d, 2);
      test::Click(d, "upButton");  // Up: channels 2 and 3 change places
      SelectItem(d, 1);
      ControlKey(d, Qt::Key_C);
      SelectItem(d, 9);
      // Control still held from the copy: no new Control key press.
      QTest::keyClick(List(d), Qt::Key_V, Qt::ControlModifier);  // channel 10 = copy of channel 2
      SelectItem(d, 3);
      const QString fiveShown = Line(d, 4).section('\t', 1);  // all but the label
      test::Click(d, "deleteButton");                         // Delete channel 4
      QCOMPARE(Line(d, 3).section('\t', 1), fiveShown);       // the list shows channel 5 moved up
      QVERIFY(!fiveShown.isEmpty());
      SelectItem(d, 1);
      test::Click(d, "insertButton");  // Insert at channel 2 (channel 220 is unused: no question)
      QCOMPARE(Line(d, 1), QString(" 2"));  // the room made shows as an unused channel
      SelectItem(d, 6);
      ControlKey(d, Qt::Key_X);  // cut channel 7
      SelectItem(d, 4);
      Later([d] { test::Click(d, "editButton"); });  // Edit channel 5
    });
    test::WhenModalShown([&](QWidget* e) {
      titleOfEditor = e->windowTitle();
      TypeInto(EditField(e, "receiveFrequency"), "146.52");
      TypeInto(EditField(e, "channelName"), "TEST");
      test::Click(e, "okButton");
    });
    test::WhenModalShown([&](QWidget* d) {
      QVERIFY(Line(d, 4).contains("146.5200"));
      QVERIFY(Line(d, 4).contains("TEST"));
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(titleOfEditor, QString("Edit Memory Channel  5"));
    QCOMPARE(lineOfChannel2, QString(" 2 \t146.0500 \t   \t \t \tH\tCH2     "));
    QVERIFY(test::Messages().empty());
    const RadioDataFile committed = App().document;
    QVERIFY(App().doc.changed);

    // The same session done with the channel operations.
    StartDocument();
    RadioDataFile expected = App().document;
    GroupTable groups = LoadGroupTable(expected);
    SwapChannels(expected, groups, 2, 3);
    CopyChannel(expected, groups, 10, 2);
    for (int g = 0; g < 5; ++g) RemoveGroupMember(groups, g, 3);
    for (int k = 4; k <= 219; ++k) CopyChannel(expected, groups, k, k + 1);
    ClearChannel(expected, groups, 220);
    for (int g = 0; g < 5; ++g) RemoveGroupMember(groups, g, 219);
    for (int k = 220; k >= 3; --k) CopyChannel(expected, groups, k, k - 1);
    ClearChannel(expected, groups, 2);
    ClearChannel(expected, groups, 7);
    ChannelRecord r = *ReadChannelRecord(expected, 5);
    r.SetReceive(1465200);
    r.SetName("TEST");
    WriteChannelRecord(expected, 5, r);
    SetChannelNameEntry(expected, 5, "TEST");
    StoreGroupTable(expected, groups);
    RefreshActiveChannel(expected);

    QVERIFY(committed == expected);
    // Spot checks of what the operations mean.
    QVERIFY(!IsChannelUsed(committed, 2));                            // inserted room
    QCOMPARE(ReadChannelRecord(committed, 3)->Receive(), FreqOf(3));  // moved up, then down
    QCOMPARE(ReadChannelRecord(committed, 4)->Receive(), FreqOf(2));
    QCOMPARE(ReadChannelRecord(committed, 5)->Receive(), 1465200);     // edited
    QVERIFY(!IsChannelUsed(committed, 7));                             // cut
    QCOMPARE(ReadChannelRecord(committed, 10)->Receive(), FreqOf(3));  // the paste
    QCOMPARE(committed.Img(img::kGroupMembers + 1), std::uint8_t(9));  // Group 1 follows it
  }

  // The name and the comment take only characters a radio byte stands for: others are dropped
  // as they are typed, with a beep, instead of reaching the file as '?'.
  void editorNameAndCommentTakeOnlyRadioCharacters_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("beeps");
    QTest::newRow("name, euro and CJK")
        << QByteArray("channelName") << QString::fromUtf8("\u20ACCAF\u00C9\u65E5")
        << QString::fromUtf8("CAF\u00C9") << QByteArray("CAF\xC9") << 2;
    QTest::newRow("comment, Latin-1 kept")
        << QByteArray("channelComment") << QString::fromUtf8("Caf\u00E9 \u20AC \u65E5\u672C \u00B1")
        << QString::fromUtf8("Caf\u00E9   \u00B1") << QByteArray("Caf\xE9   \xB1") << 3;
  }
  void editorNameAndCommentTakeOnlyRadioCharacters() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(int, beeps);
    QString inField;
    test::WhenModalShown([&](QWidget* d) {
      SelectItem(d, 1);
      Later([d] { test::Click(d, "editButton"); });  // Edit channel 2
    });
    test::WhenModalShown([&](QWidget* e) {
      TypeText(EditField(e, field.constData()), typed);
      inField = EditField(e, field.constData())->text();
      test::Click(e, "okButton");
    });
    test::WhenModalShown([](QWidget* d) { test::Click(d, "okButton"); });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(inField, shown);
    QCOMPARE(test::Beeps(), beeps);
    const std::string got = field == "channelName" ? GetChannelNameEntry(App().document, 2)
                                                   : GetChannelComment(App().document, 2);
    QCOMPARE(QByteArray::fromStdString(got), stored);
  }

  void cancelLeavesTheDocumentUntouched() {
    const RadioDataFile before = App().document;
    test::ScriptAnswers({Answer::No, Answer::Yes});
    int askedWhileOpen = 0;
    test::WhenModalShown([&](QWidget* d) {
      SelectItem(d, 1);
      test::Click(d, "clearButton");  // Clear channel 2
      QVERIFY(!Line(d, 1).contains("146"));
      test::Click(d, "cancelButton");  // asks; No: stays open
      askedWhileOpen = int(test::Messages().size());
      QVERIFY(d->isVisible());
      test::Click(d, "cancelButton");  // asks again; Yes
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(askedWhileOpen, 1);
    QCOMPARE(test::Messages().size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(test::Messages()[0].text),
             QString("Cancel all changes to memory channels?"));
    QVERIFY(App().document == before);
    QVERIFY(App().workingCopy == before);
    QVERIFY(!App().doc.changed);
  }

  void refusalsBeepOrExplainAndChangeNothing() {
    const RadioDataFile before = App().document;
    test::WhenModalShown([&](QWidget* d) {
      SelectItem(d, 0);
      test::Click(d, "upButton");  // Up on channel 1
      SelectItem(d, 239);
      test::Click(d, "downButton");   // Down on channel 240
      test::Click(d, "clearButton");  // Clear on U10
      SelectItem(d, 220);
      test::Click(d, "insertButton");  // Insert on L1
      test::Click(d, "deleteButton");  // Delete on L1
      QCOMPARE(test::Beeps(), 5);
      // Two channels selected: Edit explains and keeps only the first selected.
      SelectItem(d, 3);
      List(d)->selectionModel()->select(List(d)->model()->index(5, 0), QItemSelectionModel::Select);
      test::Click(d, "editButton");
      QCOMPARE(List(d)->selectionModel()->selectedRows().size(), 1);
      QCOMPARE(List(d)->selectionModel()->selectedRows().front().row(), 3);
      // OK without channel 1 keeps the list open.
      SelectItem(d, 0);
      test::Click(d, "clearButton");
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      QCOMPARE(List(d)->currentIndex().row(), 0);
      test::ScriptAnswers({Answer::Yes});
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    std::vector<std::string> texts;
    for (const Message& m : test::Messages()) texts.push_back(m.text);
    QCOMPARE(texts, (std::vector<std::string>{"Only one channel can be selected for editing.",
                                              "Memory channel 1 must always be programmed",
                                              "Cancel all changes to memory channels?"}));
    QVERIFY(App().document == before);
  }

  void helpButtonsOpenTheirTopics() {
    SetHelpFolder(QStringLiteral(ZQ4M_BIN_DIR "/help"));
    QStringList pages;
    auto page = [&pages] {
      auto* browser = HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
      pages << (browser ? browser->source().fileName() : QString());
    };
    test::WhenModalShown([&](QWidget* d) {
      test::Click(d, "helpButton");
      page();
      SelectItem(d, 1);
      Later([d] { test::Click(d, "editButton"); });
    });
    test::WhenModalShown([&](QWidget* e) {
      test::Click(e, "helpButton");
      page();
      test::Click(e, "cancelButton");
    });
    test::WhenModalShown([](QWidget* d) { test::Click(d, "cancelButton"); });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(pages, (QStringList{HelpTopicFile(106), HelpTopicFile(107)}));
    QVERIFY(!HelpTopicFile(106).isEmpty() && HelpTopicFile(106) != HelpTopicFile(107));
    QuitHelp();
  }

  void thePictureIsTheTopItemOfThePictureList() {
    ChannelRecord r = *ReadChannelRecord(App().document, 1);
    QCOMPARE(r.Picture(), 12);  // the new document's channel 1
    int shown = -1;
    test::WhenModalShown([](QWidget* d) {
      SelectItem(d, 0);
      Later([d] { test::Click(d, "editButton"); });
    });
    test::WhenModalShown([&](QWidget* e) {
      auto* pictures = test::Named<QAbstractItemView>(e, "pictureList");
      shown = pictures->indexAt(QPoint(2, 2)).row();
      pictures->verticalScrollBar()->setValue(20);
      test::Click(e, "okButton");
    });
    test::WhenModalShown([](QWidget* d) { test::Click(d, "okButton"); });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(shown, 12);
    QCOMPARE(ReadChannelRecord(App().document, 1)->Picture(), 20);
    QCOMPARE(App().channelDefaults.picture, 20);
  }

  // The list and the editor it opens work on the document and the defaults they are given: an
  // empty channel takes that state's defaults and the edit lands in that state's WorkingCopy;
  // the program's state is not touched.
  void listAndEditorWorkOnTheStateTheyAreGiven() {
    const RadioDataFile programBefore = App().workingCopy;
    ProgramState state;
    InitNewDocument(state.document);
    state.workingCopy = state.document;
    state.channelDefaults.power = kLow2;
    state.channelDefaults.ctcssIndex = 3;
    QVERIFY(!IsChannelUsed(state.workingCopy, 7));
    test::WhenModalShown([](QWidget* d) {
      SelectItem(d, 6);
      Later([d] { test::Click(d, "editButton"); });
    });
    test::WhenModalShown([](QWidget* e) {
      TypeInto(EditField(e, "receiveFrequency"), "146.52");
      test::Click(e, "okButton");
    });
    test::WhenModalShown([](QWidget* d) { test::Click(d, "okButton"); });
    QVERIFY(MemoryListDialog(nullptr, state, state).Run());
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());
    const ChannelRecord r = *ReadChannelRecord(state.workingCopy, 7);
    QCOMPARE(r.Receive(), 1465200);
    QCOMPARE(r.Power(), int(kLow2));
    QCOMPARE(r.CtcssIndex(), 3);
    QVERIFY(App().workingCopy == programBefore);
  }

  void editorStepsThroughTheListWithNextAndPrevious() {
    QStringList titles;
    int currentAfter = -1;
    test::WhenModalShown([&](QWidget* d) {
      SelectItem(d, 2);
      Later([d] { test::Click(d, "editButton"); });
    });
    test::WhenModalShown([&](QWidget* e) {
      titles << e->windowTitle();
      test::Click(e, "nextButton");  // Next: saves channel 3 unchanged, shows 4
      titles << e->windowTitle();
      test::Click(e, "nextButton");      // to 5
      test::Click(e, "previousButton");  // back to 4
      titles << e->windowTitle();
      TypeInto(EditField(e, "receiveFrequency"), "0");  // deletes channel 4
      test::Click(e, "okButton");
      QCOMPARE(EditField(e, "receiveFrequency")->hasFocus() ||
                   EditField(e, "transmitFrequency")->hasFocus(),
               true);
      test::Click(e, "cancelButton");
    });
    test::WhenModalShown([&](QWidget* d) {
      currentAfter = List(d)->currentIndex().row();
      QVERIFY(!Line(d, 3).contains("146"));
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryView), nullptr));
    QVERIFY(test::ModalActionsDone());
    QCOMPARE(titles, (QStringList{"Edit Memory Channel  3", "Edit Memory Channel  4",
                                  "Edit Memory Channel  4"}));
    QCOMPARE(currentAfter, 3);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(test::Messages()[0].text),
             QString("A valid transmit frequency is required"));
    QVERIFY(!IsChannelUsed(App().document, 4));
    QVERIFY(IsChannelUsed(App().document, 5));
    QVERIFY(App().doc.changed);
  }
};

QTEST_MAIN(TestMemoryList)
#include "test_memory_list.moc"
