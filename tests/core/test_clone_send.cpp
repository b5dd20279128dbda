// Clone send against the simulated radio over the loopback cable.
#include <gtest/gtest.h>

#include "core/link/clone_send.h"
#include "link_harness.h"

namespace zq4::link {
namespace {

using testing::Drive;
using testing::PatternImage;
using testing::Rig;

// Gives the first 14 bytes recognisable values, then puts back two that matter: byte 0 must be
// 0x0A for the radio to take the transfer, and byte 8 must be 0 or Press refuses the template as
// Japanese.
RadioSim::Image TemplateImage() {
  RadioSim::Image t = PatternImage(9);
  for (std::size_t i = 0; i < 14; ++i) t[i] = static_cast<std::uint8_t>(0xA0 + i);
  t[0] = 0x0A;
  t[8] = 0;
  return t;
}

// Takes doc by value, so the caller's image stays unmerged and the result can serve as the
// expected value.
RadioSim::Image Merged(RadioSim::Image doc, const RadioSim::Image& t) {
  MergeTemplate(doc, t);
  return doc;
}

// A sending machine wired to a receiving radio. Nothing goes out until a test calls Press. The
// machine works on image through a span, so image is declared before it, and Press changes image
// in place by merging the template.
struct SendRig : Rig {
  explicit SendRig(SimFaults faults = {})
      : Rig(RadioSim::Receiver(faults)), image(PatternImage(5)), machine(port, ImageSpan(image)) {
    radio.Start();
    machine.Start();
  }
  RadioSim::Image image;
  RadioSim::Image templ = TemplateImage();
  CloneSend machine;
};

TEST(MergeTemplate, TakesTheRadiosIdentificationBytesOnly) {
  RadioSim::Image doc;
  doc.fill(0x11);
  RadioSim::Image t;
  // Each template byte holds its own offset modulo 256, so a value found in doc tells which
  // template byte it came from.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(i);
  MergeTemplate(doc, t);
  struct Row {
    std::size_t offset;
    std::uint8_t value;
  };
  // Offsets 0 to 9, 12 and 13 take the template byte at the same place, but 10 and 11 take bytes 6
  // and 7 again. From 14 on the document keeps its own 0x11.
  for (Row r : {Row{0, 0}, Row{5, 5}, Row{9, 9}, Row{10, 6}, Row{11, 7}, Row{12, 12}, Row{13, 13},
                Row{14, 0x11}, Row{8121, 0x11}}) {
    EXPECT_EQ(doc[r.offset], r.value) << r.offset;
  }
}

TEST(CloneSend, WritesTheMergedImageAndItsChecksum) {
  SendRig rig;
  ASSERT_TRUE(rig.opened);
  // Computed before Press, because Press merges the template into rig.image itself.
  const RadioSim::Image expected = Merged(rig.image, rig.templ);
  ASSERT_EQ(rig.machine.Press(rig.templ).action, LinkAction::Continue);
  EXPECT_FALSE(rig.machine.Idle());
  // Run until the checksum is out: the bar has reached the whole image by then.
  LinkStep step;
  int guard = 0;
  // The guard stops the loop if the machine never reaches SendFinished; the progress check below
  // would then fail instead of the test hanging.
  while (rig.machine.state() != CloneSend::State::SendFinished && guard++ < 10000) {
    rig.cable->Advance(testing::kBytesPerTick);
    step = rig.machine.Tick();
    ASSERT_EQ(step.action, LinkAction::Continue);
  }
  // Unlike the receiving side, the sending bar does reach the full image size.
  EXPECT_EQ(rig.machine.ProgressValue(), static_cast<long>(kImageSize));
  int purges = rig.cable->Purges(kPurgeTransmit);
  // The checksum is already written; this further tick ends the transfer and purges the transmit
  // queue once.
  EXPECT_EQ(rig.machine.Tick().action, LinkAction::Succeeded);
  EXPECT_EQ(rig.cable->Purges(kPurgeTransmit), purges + 1);
  EXPECT_TRUE(rig.radio.Completed());
  EXPECT_EQ(rig.radio.TakenImage(), expected);
  EXPECT_EQ(rig.image, expected);
  // The header, 507 blocks and the checksum: nothing else, never the abort byte.
  const auto& tx = rig.cable->Transmitted();
  // 10 header bytes and 507 blocks of 16 make 8122, and the checksum adds one.
  ASSERT_EQ(tx.size(), kImageSize + 1);
  EXPECT_EQ(tx.back(), ImageChecksum(expected));
}

TEST(CloneSend, AnAllFFImageGoesOutWithChecksum46) {
  SendRig rig;
  rig.image.fill(0xFF);
  rig.templ.fill(0xFF);
  rig.templ[8] = 0;     // not the Japanese version
  rig.templ[0] = 0x0A;  // the radio takes a transfer from the header's first byte on
  rig.machine.Press(rig.templ);
  ASSERT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
  // The merge brings in the template's bytes 0 and 8, so 8120 bytes of 0xFF remain, plus 0x0A and
  // a zero. That is 72 + 10 = 82 modulo 256.
  EXPECT_EQ(rig.machine.ChecksumSent(), (0xFF * (kImageSize - 2) + 0x0A) % 256);
  rig.templ[0] = 0xFF;
  rig.templ[8] = 0xFF;
  // With both bytes back at 0xFF the sum is 0x46. This is checked on the template alone, since
  // such an image could not be sent.
  EXPECT_EQ(ImageChecksum(rig.templ), 0x46);
}

TEST(CloneSend, WritesTheNextBlockOnlyAfterTheWholeEchoOfThePreviousOne) {
  // Steps of 3 and 9 bytes are shorter than the 10-byte header and a 16-byte block, while 40 is
  // longer than either, so partial and complete echoes are both tried.
  for (std::size_t perTick : {3, 9, 40}) {
    SendRig rig;
    rig.cable->PaceEcho(true);
    rig.machine.Press(rig.templ);
    ASSERT_EQ(Drive(rig.machine, rig, 100000, perTick).step.action, LinkAction::Succeeded);
    // Zero means that no echoed byte was still waiting to be read when the machine wrote again.
    EXPECT_EQ(rig.cable->EchoUnreadAtWrite(), 0u) << perTick;
    EXPECT_EQ(rig.radio.TakenImage(), rig.image);
  }
}

TEST(CloneSend, ASecondPressWhileSendingIsIgnored) {
  SendRig rig;
  rig.machine.Press(rig.templ);
  // Read straight after the first Press with no tick between, so a second header would show up as
  // a larger size.
  auto written = rig.cable->Transmitted().size();
  EXPECT_EQ(rig.machine.Press(rig.templ).action, LinkAction::Continue);
  EXPECT_EQ(rig.cable->Transmitted().size(), written);
  EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
}

TEST(CloneSend, TheJapaneseVersionTemplateEndsTheDialogBeforeAnythingIsSent) {
  SendRig rig;
  rig.templ[8] = 1;
  auto before = rig.image;
  // The template is checked before it is merged, which is why the image is unchanged below and no
  // byte has gone out.
  LinkStep step = rig.machine.Press(rig.templ);
  EXPECT_EQ(step.action, LinkAction::Failed);
  EXPECT_EQ(step.message,
            StopMessage("Template file is for a Japanese Version of the ZQ-4 Radio.\n\n"
                        "This software does not work with that version of the radio."));
  EXPECT_TRUE(rig.cable->Transmitted().empty());
  EXPECT_EQ(rig.image, before);
}

struct SendFailure {
  const char* name;
  SimFaults faults;
  const char* text;
  Buttons buttons;
  // Counts whole writes: the header is 10 bytes and each block adds 16, so the number shows how
  // far the machine got.
  std::size_t sentBeforeQuestion;  // bytes the program had written
};

void PrintTo(const SendFailure& c, std::ostream* os) {
  *os << c.name;
}

class SendFailureRow : public ::testing::TestWithParam<SendFailure> {};

TEST_P(SendFailureRow, AsksAndGoesBackToIdleOrEnds) {
  const SendFailure& c = GetParam();
  for (Answer answer : {Answer::Retry, Answer::Cancel, Answer::Ok}) {
    // Skips answers the question does not offer: Ok belongs only to the message with the single Ok
    // button, Retry and Cancel only to the other kind. Each remaining answer gets a new rig.
    if ((c.buttons == Buttons::Ok) != (answer == Answer::Ok))
      continue;
    SendRig rig(c.faults);
    rig.machine.Press(rig.templ);
    auto run = Drive(rig.machine, rig, 2000);
    ASSERT_EQ(run.step.action, LinkAction::Ask);
    EXPECT_EQ(run.step.message.text, c.text);
    EXPECT_EQ(run.step.message.caption, "Communications Error");
    EXPECT_EQ(run.step.message.buttons, c.buttons);
    // A Retry/Cancel question shows the question icon, the time-out notice the warning icon.
    EXPECT_EQ(run.step.message.icon, c.buttons == Buttons::Ok ? Icon::Exclamation : Icon::Question);
    EXPECT_EQ(rig.cable->Transmitted().size(), c.sentBeforeQuestion);
    auto sent = rig.cable->Transmitted().size();
    LinkStep after = rig.machine.Answer(answer);
    EXPECT_EQ(rig.cable->Transmitted().size(), sent);  // an answer sends nothing
    if (answer == Answer::Cancel) {
      EXPECT_EQ(after.action, LinkAction::Failed);
    } else {
      // Retry and Ok both lead back to Idle with the counters at 0. Nothing is sent again by
      // itself; a new Press has to start the transfer from the header.
      EXPECT_EQ(after.action, LinkAction::Continue);
      EXPECT_TRUE(rig.machine.Idle());
      EXPECT_EQ(rig.machine.BlocksSent(), 0);
      EXPECT_EQ(rig.machine.ProgressValue(), 0);
      // The user presses Send again and the radio, started again, takes it.
      rig.radio.Faults() = {};
      rig.radio.Start();
      rig.machine.Press(rig.templ);
      EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
      EXPECT_TRUE(rig.radio.Completed());
    }
  }
}

// 26 is the header and one block, 10 the header alone. For a line that dies after 1000 bytes, 61
// blocks reach 986 and the 62nd, written whole, brings the count to 10 + 62 * 16 = 1002.
INSTANTIATE_TEST_SUITE_P(
    Rows, SendFailureRow,
    ::testing::Values(
        SendFailure{"NakAfterFirstBlock", SimFaults{.nak = true}, "Acknowledge Error",
                    Buttons::RetryCancel, 26},
        SendFailure{"NoAckAfterHeader", SimFaults{.noAck = true},
                    "Timeout waiting for ZQ-4 response\nRadio > Test cable... checks the cable.",
                    Buttons::Ok, 10},
        SendFailure{"LineDeadMidway", SimFaults{.stopAfter = 1000},
                    "Timeout waiting for ZQ-4 response\nRadio > Test cable... checks the cable.",
                    Buttons::Ok, 1002}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloneSend, GivesUpAfterThreeSecondsOfTicksWithoutAnswer) {
  SendRig rig(SimFaults{.noAck = true});
  rig.machine.Press(rig.templ);
  auto run = Drive(rig.machine, rig, 1000);
  ASSERT_EQ(run.step.action, LinkAction::Ask);
  // The echo comes on the first tick; 300 ticks of waiting follow, the next one gives up.
  EXPECT_EQ(run.ticks, kSendTimeoutTicks + 2);
}

TEST(CloneSend, CancelSendsNothingMore) {
  // With 0 ticks the header is already written by Press, so the size is compared with the count
  // before Cancel and not with zero.
  for (int ticks : {0, 2, 10, 600}) {
    SendRig rig;
    rig.machine.Press(rig.templ);
    Drive(rig.machine, rig, ticks);
    auto before = rig.cable->Transmitted().size();
    rig.machine.Cancel();
    EXPECT_EQ(rig.machine.Tick().action, LinkAction::Continue);
    EXPECT_EQ(rig.cable->Transmitted().size(), before);
  }
}

// The dialog is open but Send not pressed, so nothing reads the port: the vanished device is
// still noticed at the next tick.
TEST(CloneSend, ADeviceThatVanishesBeforeSendIsNoticedAtOnce) {
  SendRig rig;
  EXPECT_EQ(Drive(rig.machine, rig, 20).step.action, LinkAction::Continue);
  rig.cable->Vanish();
  // A single tick without Press is enough, so the machine must look at the port in Idle too and
  // not only when it reads or writes.
  LinkStep step = rig.machine.Tick();
  ASSERT_EQ(step.action, LinkAction::Failed);
  EXPECT_EQ(step.message, rig.port.LostMessage());
  EXPECT_FALSE(rig.port.IsOpen());
  EXPECT_FALSE(rig.cable->IsOpen());
  EXPECT_TRUE(rig.cable->Transmitted().empty());
  // Said once: the transfer is over, and the port is merely closed now.
  EXPECT_FALSE(rig.port.DeviceLost());
}

TEST(CloneSend, AVanishedDeviceEndsTheTransferAndClosesThePort) {
  SendRig rig;
  rig.machine.Press(rig.templ);
  Drive(rig.machine, rig, 200);
  rig.cable->Vanish();
  auto run = Drive(rig.machine, rig, 10);
  ASSERT_EQ(run.step.action, LinkAction::Failed);
  EXPECT_EQ(run.step.message.caption, "Communications Error");
  // Searches for the start of the message only, where the port name must appear; the complete
  // wording is not compared here.
  EXPECT_NE(run.step.message.text.find(std::string(testing::kRigPortName) +
                                       ": The port is no longer there"),
            std::string::npos);
  EXPECT_FALSE(rig.port.IsOpen());
}

}  // namespace
}  // namespace zq4::link
