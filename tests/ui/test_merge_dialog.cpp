// The Merge command and the "Merge Memories" dialog: the file's refusals, the counts and their
// recounts, the start and room rules with their messages, the merge on OK, and the choices kept
// for the run.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/document/data_file_writer.h"
#include "core/document/new_document.h"
#include "core/model/channel_record.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/code_tables.h"
#include "core/model/image_map.h"
#include "core/model/memory_channel.h"
#include "support/dialog_actions.h"
#include "support/seam_script.h"
#include "ui/app/app_state.h"
#include "ui/app/commands.h"

using namespace zq4;

namespace {

using test::LabelText;
using test::Named;
using test::OnDialog;

// A channel of this radio at `rx` (100 Hz units) with a name and a comment.
void Put(RadioDataFile& f, int n, std::int32_t rx, const char* name, const char* comment) {
  // Starts from a default-built record rather than the one already stored at n, so whatever the
  // setters below leave alone comes from ChannelRecord itself, not from the file's earlier
  // contents.
  ChannelRecord r;
  r.SetReceive(rx);
  r.SetStep(kStep5kHz);
  r.SetPower(kLow2);
  r.SetDcsIndex(9);
  r.SetCtcssIndex(12);
  r.SetName(name);
  WriteChannelRecord(f, n, r);
  // The used and masked marks and the comment are set by channel number with their own calls. They
  // are not fields of the record written above.
  SetChannelUsed(f, n, true);
  SetChannelMasked(f, n, false);
  SetChannelComment(f, n, comment);
}

}  // namespace

// Qt Test calls init() before each test function, so the tests start from a fresh document, while
// the file to merge is written once in initTestCase(). Dialog steps are handed to OnDialog before
// the command is run, because the modal dialog holds up RunCommand until it closes.
class TestMergeDialog : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString other_;

 private slots:
  void initTestCase() {
    // The other file: four channels of this radio, one of them on Act1.
    RadioDataFile f;
    InitNewDocument(f);
    f.Img(img::kCoverageCode) = 1;
    Put(f, 1, 1465200, "ONE", "Radio CLUB North");
    Put(f, 2, 4460000, "TWO", "club");
    Put(f, 3, 1470000, "THREE", "");
    // Carries the key "club" like channels 1 and 2, so a count that wrongly took in Act1 would
    // show 4 instead of 3 before any filter is set.
    Put(f, 4, 3800000, "ACT1", "club");
    // Runs after the last Put, since the summaries are derived from the channels and have to match
    // them when the file is written.
    RebuildChannelSummaries(f);
    other_ = dir_.filePath("other.rdf");
    QVERIFY(WriteRadioDataFile(f, other_.toStdString()).ok);
  }

  void init() {
    test::InstallSeamScript();
    ResetApp();
    InitNewDocument(App().document);
    App().document.Img(img::kCoverageCode) = 1;
    App().workingCopy = App().document;
    // The file dialog is expected to open in this folder; refusedFilesOpenNoDialog() compares it
    // with the request.
    App().doc.dataDir = dir_.path().toStdString();
  }

  void refusedFilesOpenNoDialog() {
    QFile text(dir_.filePath("text.rdf"));
    text.open(QIODevice::WriteOnly);
    text.write("not a radio data file at all");
    text.close();
    test::ScriptFiles({text.fileName()});
    // The command returns true even though the file is refused: the result does not tell whether
    // anything was merged. The message tells of the refusal.
    QVERIFY(RunCommand(Id(Command::Merge), nullptr));
    QCOMPARE(test::Messages().size(), size_t(1));
    QCOMPARE(test::Messages()[0],
             StopMessage("Not a radio data file:\n" +
                         QDir::toNativeSeparators(text.fileName()).toStdString()));
    const auto& request = test::FileDialogs().at(0).request;
    QCOMPARE(request.title, QString("Radio File for Merge"));
    QCOMPARE(request.filters.size(), size_t(2));
    QCOMPARE(request.filters[0].name, QString("Radio Files (*.rdf)"));
    QCOMPARE(request.defaultExtension, QString("rdf"));
    QCOMPARE(request.folder, dir_.path());
    QVERIFY(!App().doc.changed);

    test::ScriptFiles({QString()});  // cancelled
    QVERIFY(RunCommand(Id(Command::Merge), nullptr));
    // Still the one message from the refused file, so cancelling the file dialog adds none.
    QCOMPARE(test::Messages().size(), size_t(1));
  }

  void countsRecountAndTheMerge() {
    const RadioDataFile original = App().document;
    OnDialog([](QWidget* d) {
      QCOMPARE(d->windowTitle(), QString("Merge Memories"));
      QCOMPARE(LabelText(d, "radioType"), QString("Radio Type: Orvik ZQ-4M"));
      QCOMPARE(LabelText(d, "availableMemories"), QString("3"));  // Act1 never
      QCOMPARE(LabelText(d, "selected"), QString("3"));
      // Channel 1 is in use in the new document, so the free run begins at 2.
      QCOMPARE(Named<QLineEdit>(d, "startChannel")->text(), QString("2"));
      QVERIFY(!Named<QCheckBox>(d, "group2")->isChecked());
      Named<QCheckBox>(d, "hamOnly")->click();
      QCOMPARE(LabelText(d, "selected"), QString("3"));  // 146.52, 446.0 and 147.0 MHz
      QTest::keyClicks(Named<QLineEdit>(d, "commentKey"), "club");
      QCOMPARE(LabelText(d, "selected"), QString("3"));  // the key counts with Use Key only
      Named<QCheckBox>(d, "useKey")->click();
      // ONE ("Radio CLUB North") and TWO ("club") match, so the key is found inside a comment and
      // regardless of case. THREE has no comment and drops out.
      QCOMPARE(LabelText(d, "selected"), QString("2"));
      auto* start = Named<QLineEdit>(d, "startChannel");
      start->setText("240");
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      QCOMPARE(test::Messages().back(), StopMessage("Illegal Start Channel"));
      QCOMPARE(d->focusWidget(), start);  // the field to correct
      start->setText("1");                // channel 1 is in use: no room without overwrite
      test::Click(d, "okButton");
      QVERIFY(d->isVisible());
      QCOMPARE(test::Messages().back(),
               StopMessage("Cannot fit selected memories.\nUse lower start channel, and/or "
                           "select overwrite."));
      // Group 2 recounts and, without overwrite, puts the start back on the largest free run.
      Named<QCheckBox>(d, "group2")->click();
      QCOMPARE(start->text(), QString("2"));
      // Set after the group 2 click, because that recount would replace the typed start.
      start->setText("50");
      test::Click(d, "okButton");
    });
    // The steps above run inside this call, so the document can be checked only from here on.
    QVERIFY(RunCommandWithFile());
    QCOMPARE(test::Messages().size(), size_t(2));
    QVERIFY(App().doc.changed);
    QVERIFY(App().workingCopy == App().document);
    auto one = *DecodeChannel(App().document, 50);
    QCOMPARE(one.name, std::string("ONE"));
    QCOMPARE(one.comment, std::string("Radio CLUB North"));
    QCOMPARE(one.power, int(kLow2));  // the whole record of this radio
    QCOMPARE(one.dcsIndex, 9);
    // The two selected channels land one after the other from the start: ONE at 50, TWO at 51, and
    // 52 stays free.
    QCOMPARE(DecodeChannel(App().document, 51)->name, std::string("TWO"));
    QVERIFY(!IsChannelUsed(App().document, 52));
    for (int n = 2; n < 50; ++n) QVERIFY(!IsChannelUsed(App().document, n));
    QVERIFY(IsChannelUsed(original, 1) && IsChannelUsed(App().document, 1));

    // The choices are kept for the run and shown again.
    const MergeOptions& kept = App().mergeOptions;
    QCOMPARE(kept.key, std::string("club"));
    QVERIFY(kept.useKey && kept.hamOnly && !kept.overwrite);
    OnDialog([](QWidget* d) {
      QCOMPARE(Named<QLineEdit>(d, "commentKey")->text(), QString("club"));
      QVERIFY(Named<QCheckBox>(d, "useKey")->isChecked());
      QVERIFY(Named<QCheckBox>(d, "hamOnly")->isChecked());
      // The count is already 2 with no box clicked, so the kept key and filters apply to the first
      // count too.
      QCOMPARE(LabelText(d, "selected"), QString("2"));
      test::Click(d, "cancelButton");
    });
    const RadioDataFile merged = App().document;
    QVERIFY(RunCommandWithFile());
    QVERIFY(App().document == merged);
  }

  void overwriteAndNothingSelected() {
    // Begins with default choices, so a key or filter kept from another merge cannot narrow the
    // three channels expected here.
    App().mergeOptions = {};
    OnDialog([](QWidget* d) {
      Named<QCheckBox>(d, "overwrite")->click();
      Named<QLineEdit>(d, "startChannel")->setText("1");
      test::Click(d, "okButton");
    });
    QVERIFY(RunCommandWithFile());
    QVERIFY(App().doc.changed);
    QCOMPARE(DecodeChannel(App().document, 1)->name, std::string("ONE"));  // overwritten
    QCOMPARE(DecodeChannel(App().document, 3)->name, std::string("THREE"));
    QVERIFY(App().mergeOptions.overwrite);

    // The first merge set this flag; clearing it lets the last check speak for the second run
    // alone.
    App().doc.changed = false;
    const RadioDataFile before = App().document;
    OnDialog([](QWidget* d) {
      Named<QCheckBox>(d, "useKey")->click();
      QTest::keyClicks(Named<QLineEdit>(d, "commentKey"), "nomatch");
      QCOMPARE(LabelText(d, "selected"), QString("0"));
      test::Click(d, "okButton");
      // Unlike a bad start or lack of room, which leave the dialog open for correction, an empty
      // selection closes it.
      QVERIFY(!d->isVisible());  // the dialog ends
    });
    QVERIFY(RunCommandWithFile());
    QCOMPARE(test::Messages().back(), (Message{"No memories selected for merge", kProgramTitle,
                                               Icon::Information, Buttons::Ok}));
    QVERIFY(App().document == before);
    QVERIFY(!App().doc.changed);
  }

 private:
  // Scripts the file choice anew for each run, then reports whether the command ran and the queued
  // dialog steps were carried out. Call OnDialog first.
  bool RunCommandWithFile() {
    test::ScriptFiles({other_});
    bool ran = RunCommand(Id(Command::Merge), nullptr);
    return ran && test::ModalActionsDone();
  }
};

QTEST_MAIN(TestMergeDialog)
#include "test_merge_dialog.moc"
