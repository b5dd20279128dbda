// The memory group dialog through the "&Memory" menu's "&Group..." command: members added by
// button and double click, band-edge channels saved as their own channels, group switching with
// the current-group register, the committed bytes, and Cancel.
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "core/document/new_document.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/image_map.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"
#include "ui/app/help.h"
#include "ui/app/resources.h"

using namespace zq4;

namespace {

// Drives the dialog from inside its own modal run, then checks what reached the document. Use
// gives channels distinct frequencies, init rebuilds that document before every test, and each
// test queues its clicks with WhenModalShown before RunCommand, as the results are read as soon as
// the command returns. SelectChannel and Members reach the two lists by object name, while
// GroupBytes reads the image itself, so the lines shown and the bytes stored are checked
// separately.
void Use(RadioDataFile& f, int n) {
  ChannelRecord r = *ReadChannelRecord(f, 1);
  r.SetReceive(1460000 + 100 * n);
  WriteChannelRecord(f, n, r);
  *GetChannelFlags(f, n) = kFlagUsed | kFlagVisible;
}

// Rows count from 0 and channels from 1, so channel 221 is row 220. ClearAndSelect drops the
// earlier selection, so the add button acts on this channel alone.
void SelectChannel(QWidget* d, int n) {
  auto* list = test::Named<QListView>(d, "channelList");
  list->selectionModel()->setCurrentIndex(list->model()->index(n - 1, 0),
                                          QItemSelectionModel::ClearAndSelect);
}

QListWidget* Members(QWidget* d) {
  return test::Named<QListWidget>(d, "memberList");
}

// Groups count from 0 here. A group has 48 bytes and an entry takes 2, so g = 1 with 2 entries
// reads 4 bytes from offset 48 of the table. More than 24 entries would run into the next group.
std::vector<std::uint8_t> GroupBytes(const RadioDataFile& f, int g, int entries) {
  const std::size_t at = img::kGroupMembers + 48 * g;
  return {f.Image().begin() + at, f.Image().begin() + at + 2 * entries};
}

}  // namespace

class TestGroupDialog : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    SetResourceFolder(QStringLiteral(ZQ4M_BIN_DIR));
    LoadResourceBundle();
  }
  void init() {
    test::InstallSeamScript();
    ResetApp();
    InitNewDocument(App().document);
    for (int n : {2, 3, 221}) Use(App().document, n);
    // Neither the group the dialog opens on nor the one chosen later, so a register that was not
    // written shows up as 4.
    App().document.Img(img::kCurrentGroup) = 4;
    App().workingCopy = App().document;
  }

  void helpButtonOpensItsTopic() {
    SetHelpFolder(QStringLiteral(ZQ4M_BIN_DIR "/help"));
    QString page;
    test::WhenModalShown([&](QWidget* d) {
      test::Click(d, "helpButton");
      auto* browser = HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
      // Left empty when there is no viewer or browser, so the failure is reported after the dialog
      // has been cancelled.
      page = browser ? browser->source().fileName() : QString();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryGroup), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(!page.isEmpty());
    QCOMPARE(page, HelpTopicFile(120));
    QuitHelp();
  }

  void membersAreAddedSwitchedAndSaved() {
    QStringList group1Lines;
    test::WhenModalShown([&](QWidget* d) {
      SelectChannel(d, 2);
      test::Click(d, "addButton");
      SelectChannel(d, 221);
      test::Click(d, "addButton");
      SelectChannel(d, 2);
      test::Click(d, "addButton");  // already a member
      for (int i = 0; i < Members(d)->count(); ++i) group1Lines << Members(d)->item(i)->text();
      test::Named<QComboBox>(d, "group")->setCurrentIndex(1);  // Group 2
      QCOMPARE(Members(d)->count(), 0);
      SelectChannel(d, 3);
      test::Click(d, "addButton");
      Members(d)->setCurrentRow(0);
      test::Click(d, "removeButton");  // removed again
      SelectChannel(d, 3);
      test::Click(d, "addButton");
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryGroup), nullptr));
    QVERIFY(test::ModalActionsDone());
    // Channel 2 receives on 1460000 + 200, shown as 146.0200, and channel 221 on 1460000 + 22100,
    // shown as 148.2100. The refused third add leaves no line.
    QCOMPARE(group1Lines, (QStringList{" 2  146.0200         ", "L1  148.2100         "}));
    QCOMPARE(test::Beeps(), 1);
    QCOMPARE(test::Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(test::Messages()[0].text),
             QString("Channel can only be in the group once."));
    const RadioDataFile& doc = App().document;
    // An entry is the channel number less one, high byte first: 221 is stored as 0, 220. The pair
    // 255, 255 follows the last member.
    QCOMPARE(GroupBytes(doc, 0, 3), (std::vector<std::uint8_t>{0, 1, 0, 220, 255, 255}));
    QCOMPARE(GroupBytes(doc, 1, 2), (std::vector<std::uint8_t>{0, 2, 255, 255}));
    QCOMPARE(doc.Img(img::kGroupStatus), std::uint8_t(0));
    QCOMPARE(doc.Img(img::kGroupStatus + 1), std::uint8_t(0));
    // A group without members has status 255; the two that were filled have 0.
    QCOMPARE(doc.Img(img::kGroupStatus + 2), std::uint8_t(255));
    // The register takes the zero-based index of the group shown at OK, so Group 2 gives 1.
    QCOMPARE(doc.Img(img::kCurrentGroup), std::uint8_t(1));
    QVERIFY(App().doc.changed);
  }

  void cancelAsksOnlyAfterChanges() {
    const RadioDataFile before = App().document;
    test::WhenModalShown([](QWidget* d) { test::Click(d, "cancelButton"); });
    QVERIFY(RunCommand(Id(Command::MemoryGroup), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(test::Messages().empty());

    // Used up in order: No refuses the first cancel and keeps the dialog open, Yes lets the second
    // one through.
    test::ScriptAnswers({Answer::No, Answer::Yes});
    bool stayedOpen = false;
    test::WhenModalShown([&](QWidget* d) {
      SelectChannel(d, 3);
      test::Click(d, "addButton");
      test::Click(d, "cancelButton");
      stayedOpen = d->isVisible();
      test::Click(d, "cancelButton");
    });
    QVERIFY(RunCommand(Id(Command::MemoryGroup), nullptr));
    QVERIFY(test::ModalActionsDone());
    QVERIFY(stayedOpen);
    QCOMPARE(test::Messages().size(), std::size_t(2));
    QVERIFY(App().document == before);
    QVERIFY(!App().doc.changed);
  }
};

QTEST_MAIN(TestGroupDialog)
#include "test_group_dialog.moc"
