// The radio commands on the two buffers: a receive becomes the document only on success, a send
// never changes it, and Create Template's file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/document/new_document.h"
#include "core/document/template_file.h"
#include "core/link/clone_receive.h"
#include "core/link/clone_send.h"
#include "core/link/radio_commands.h"
#include "core/model/channel_record.h"
#include "core/model/channel_tables.h"
#include "core/program/program_state.h"
#include "data_file_fixture.h"
#include "link_harness.h"

namespace zq4::link {
namespace {

using testing::Drive;
using testing::PatternImage;
using testing::Rig;

// Starts from the image of a new document, so that only the eight name bytes differ from what the
// receiving document already holds. In a 22-byte channel record the name begins at byte 6.
RadioSim::Image RadioWithNames() {
  RadioSim::Image image;
  RadioDataFile file;
  InitNewDocument(file);
  std::copy(file.Image().begin(), file.Image().end(), image.begin());
  const char* name = "REPEATER";
  for (int i = 0; i < 8; ++i) image[618 + 6 + i] = static_cast<std::uint8_t>(name[i]);
  return image;
}

// The machine writes straight into the image of the working copy, so a receive that breaks off can
// leave it half filled. The result is true only for Succeeded; a question to the user counts as
// not done.
bool ReceiveOver(Rig& rig, RadioDataFile& wc) {
  CloneReceive machine(rig.port, wc.Image());
  machine.Start();
  rig.radio.Start();
  return Drive(machine, rig).step.action == LinkAction::Succeeded;
}

TEST(ReceiveIntoDocument, ASuccessfulReceiveBecomesTheChangedDocument) {
  const RadioSim::Image radioImage = RadioWithNames();
  Rig rig(RadioSim::Sender(radioImage));
  ProgramState state;
  InitNewDocument(state.document);
  state.workingCopy = state.document;
  ASSERT_TRUE(ReceiveIntoDocument(state, [&](RadioDataFile& wc) { return ReceiveOver(rig, wc); }));
  EXPECT_TRUE(std::equal(radioImage.begin(), radioImage.end(), state.document.Image().begin()));
  EXPECT_TRUE(state.doc.changed);
  // The radio image brings only the name in the channel record. The name entry is compared with it
  // to show that the two agree again after the receive.
  EXPECT_EQ(GetChannelNameEntry(state.document, 1), GetChannelName(state.document, 1));
  EXPECT_EQ(state.workingCopy, state.document);
}

TEST(ReceiveIntoDocument, AFailedOrCancelledReceiveLeavesTheDocumentAsItWas) {
  // Each fault breaks the receive in another way: a wrong checksum, a sender that stops after
  // 4000, and a refusal. All three must end in a question, which the callback answers with Cancel
  // and so returns false.
  for (SimFaults faults :
       {SimFaults{.badChecksum = true}, SimFaults{.stopAfter = 4000}, SimFaults{.nak = true}}) {
    Rig rig(RadioSim::Sender(PatternImage(), faults));
    ProgramState state;
    InitNewDocument(state.document);
    const RadioDataFile before = state.document;
    bool ok = ReceiveIntoDocument(state, [&](RadioDataFile& wc) {
      CloneReceive machine(rig.port, wc.Image());
      machine.Start();
      rig.radio.Start();
      auto run = Drive(machine, rig);
      EXPECT_EQ(run.step.action, LinkAction::Ask);
      return machine.Answer(Answer::Cancel).action == LinkAction::Succeeded;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(state.document, before);
    EXPECT_FALSE(state.doc.changed);
    // The working copy was not set before the call, so this equality shows that
    // ReceiveIntoDocument itself brings it back to the document after a failure.
    EXPECT_EQ(state.workingCopy, state.document);
  }
}

TEST(SendFromDocument, TheDocumentIsNeverChanged) {
  for (SimFaults faults : {SimFaults{}, SimFaults{.nak = true}}) {
    Rig rig(RadioSim::Receiver(faults));
    rig.radio.Start();
    ProgramState state;
    InitNewDocument(state.document);
    // These two bytes choose the VFO record that is copied into the active channel. Band 2 of VFO
    // A is at 6118 + 22 * 2 = 6162, and its name begins at 6168, the byte looked for at 7412
    // below.
    state.document.Img(7394) = 0;  // on VFO A, band 2
    state.document.Img(7395) = 2;
    const RadioDataFile before = state.document;
    // Another pattern than the document's content, so that bytes taken from the template can be
    // told from the document's own.
    RadioSim::Image templ = PatternImage(4);
    templ[8] = 0;
    bool ok = SendFromDocument(state, [&](RadioDataFile& wc) {
      CloneSend machine(rig.port, wc.Image());
      machine.Start();
      machine.Press(templ);
      auto run = Drive(machine, rig);
      // With the refusal fault the machine stops at a question. Cancel ends the run, and the
      // callback then reports failure.
      if (run.step.action == LinkAction::Ask)
        run.step = machine.Answer(Answer::Cancel);
      return run.step.action == LinkAction::Succeeded;
    });
    EXPECT_EQ(ok, !faults.nak);
    EXPECT_EQ(state.document, before);
    EXPECT_EQ(state.workingCopy, state.document);
    EXPECT_FALSE(state.doc.changed);
    if (ok) {
      // The radio got the template's identification and the refreshed active channel.
      const auto& got = rig.radio.TakenImage();
      EXPECT_EQ(got[0], templ[0]);
      EXPECT_EQ(got[10], templ[6]);
      EXPECT_EQ(got[7412], before.Img(6118 + 22 * 2 + 6));
    }
  }
}

// Records are 22 bytes long, with ten bands to a VFO: VFO A starts at 6118 and VFO B at 6118 + 220
// = 6338. Band 9 of VFO B is therefore at 6338 + 198.
TEST(RefreshSendActiveChannel, CopiesTheVfoRecordTheRadioIsOn) {
  struct Row {
    std::uint8_t vfo, band;
    std::size_t record;  // image offset of the source, 0 for none
  };
  // The last two rows have a VFO or a band out of range (2 and 10). They must leave the image
  // untouched, not read past the records.
  for (Row r : {Row{0, 0, 6118}, Row{0, 3, 6118 + 66}, Row{1, 9, 6338 + 198}, Row{2, 1, 0},
                Row{1, 10, 0}}) {
    RadioSim::Image image{};
    // Byte i holds 0x40 + i, so an expected value names its source: 0x52 at 7401 is byte 18 of the
    // record. The three records are alike, so one list of expectations serves every row.
    for (std::size_t i = 0; i < 22; ++i) {
      image[6118 + 66 + i] = image[6118 + i] = image[6338 + 198 + i] =
          static_cast<std::uint8_t>(0x40 + i);
    }
    // Byte 17 is split into fields: the high four bits give 0xB at 7400, the middle pair 1 at 7397
    // and the low pair 2 at 7399.
    image[6118 + 66 + 17] = image[6118 + 17] = image[6338 + 198 + 17] = 0xB6;  // 1011 01 10
    image[6118 + 66 + 5] = image[6118 + 5] = image[6338 + 198 + 5] = 0x47;
    image[7394] = r.vfo;
    image[7395] = r.band;
    // Marks two bytes inside the active channel that the refresh must not write; both are expected
    // to be 0x99 still.
    image[7407] = image[7411] = 0x99;
    RadioSim::Image before = image;
    RefreshSendActiveChannel(image);
    if (r.record == 0) {
      EXPECT_EQ(image, before) << int(r.vfo) << "/" << int(r.band);
      continue;
    }
    const std::vector<std::pair<std::size_t, int>> expect{
        {7396, 0x40}, {7397, 1},    {7398, 0x41}, {7399, 2},    {7400, 0xB},  {7401, 0x52},
        {7402, 0x53}, {7403, 3},    {7404, 0x42}, {7406, 0x44}, {7407, 0x99}, {7408, 0x4E},
        {7410, 0x50}, {7411, 0x99}, {7412, 0x46}, {7419, 0x4D}, {7420, 0x54}, {7421, 0x55}};
    for (auto [offset, value] : expect) EXPECT_EQ(image[offset], value) << offset;
  }
}

TEST(CreateTemplate, TheNameIsCutAtTheFirstDotAndBlank) {
  struct Row {
    const char* typed;
    const char* file;
  };
  // The stem ends at the first dot or blank, whichever comes first, and after eight characters at
  // the latest. An empty name is no error and leaves just the extension.
  for (Row r : {Row{"Template", "Template.tpl"}, Row{"my tpl.x", "my.tpl"}, Row{"", ".tpl"},
                Row{"a.b c", "a.tpl"}, Row{"abcdefghij", "abcdefgh.tpl"}}) {
#ifdef _WIN32
    const std::string folder = "C:\\data\\";
#else
    const std::string folder = "/data/";
#endif
    // The folder is passed without its last separator, because TemplatePathFor puts one in.
    EXPECT_EQ(TemplatePathFor(folder.substr(0, folder.size() - 1), r.typed), folder + r.file)
        << r.typed;
  }
}

TEST(CreateTemplate, TheSendDialogShowsTheFileNameOrTheLast30Characters) {
  EXPECT_EQ(TemplateDisplayName("/home/ham/radio/Template.tpl"), "Template.tpl");
  EXPECT_EQ(TemplateDisplayName("C:\\radio\\mine.tpl"), "mine.tpl");
  EXPECT_EQ(TemplateDisplayName("short.tpl"), "short.tpl");
  // A text of 40 characters with no separator. The digits in front make a cut at the wrong end
  // show up: the last 30 characters start right after them.
  std::string forty(40, 'x');
  forty.replace(0, 10, "0123456789");
  EXPECT_EQ(TemplateDisplayName(forty), forty.substr(10));
}

TEST(CreateTemplate, WritesASoundTemplateAndSwitchesNineKhzModeForItsRadio) {
  test::TempDir folder;  // a fresh folder: tests of other builds may run at the same time
  const std::filesystem::path& dir = folder.path();
  // Image byte 8 decides the mode: 2 turns nine kHz mode on, 0 leaves it off.
  for (std::uint8_t version : {0, 2}) {
    ProgramState state;
    InitNewDocument(state.workingCopy);
    state.workingCopy.Img(8) = version;
    std::string path = TemplatePathFor(dir.string(), "Mine");
    Outcome out = CreateTemplateFile(state, state, state.settings, path);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(state.settings.templateFile, path);
    EXPECT_EQ(state.nineKhzMode, version == 2);
    // The working copy must still carry the magic of a data file after the template is written,
    // and the same is checked after a failed write below.
    EXPECT_EQ(state.workingCopy.U32(0), hdr::kRdfMagic);
    RadioDataFile read;
    EXPECT_TRUE(ReadTemplate(read, path).ok);
    EXPECT_EQ(read.Img(8), version);
  }
  ProgramState state;
  InitNewDocument(state.workingCopy);
  // The folder "missing" is never made, so creating the file fails.
  std::string bad = (dir / "missing" / "x.tpl").string();
  Outcome out = CreateTemplateFile(state, state, state.settings, bad);
  EXPECT_FALSE(out.ok);
  ASSERT_FALSE(out.messages.empty());
  EXPECT_EQ(out.messages[0].text, "Cannot create file:\n" + bad);
  EXPECT_EQ(state.settings.templateFile, bad);  // kept in memory, saved only after a success
  EXPECT_EQ(state.workingCopy.U32(0), hdr::kRdfMagic);
}

}  // namespace
}  // namespace zq4::link
