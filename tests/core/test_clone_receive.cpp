// Clone receive against the simulated radio over the loopback cable.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/link/clone_receive.h"
#include "link_harness.h"

namespace zq4::link {
namespace {

using testing::Drive;
using testing::PatternImage;
using testing::Rig;

// One acknowledge byte each for the header, the first block and the checksum. Later blocks get no
// reply, so a fourth byte on the line would fail the comparison.
const std::vector<std::uint8_t> kThreeAcks{0x06, 0x06, 0x06};

// A receiving machine wired to a sending radio, with both already started when the constructor
// returns. Member order matters: dest must be declared before machine, because machine is built on
// a span over dest and writes the incoming bytes there. sent keeps a copy of the radio's image to
// compare with.
struct ReceiveRig : Rig {
  explicit ReceiveRig(SimFaults faults = {}, RadioSim::Image image = PatternImage())
      : Rig(RadioSim::Sender(image, faults)), sent(image), machine(port, ImageSpan(dest)) {
    // The machine starts first because starting it purges the receive queue. Bytes the radio had
    // already put there could be lost.
    machine.Start();
    radio.Start();
  }
  RadioSim::Image sent;
  RadioSim::Image dest{};
  CloneReceive machine;
};

TEST(CloneReceive, TakesTheWholeImageAndAcknowledgesHeaderFirstBlockAndChecksum) {
  ReceiveRig rig;
  ASSERT_TRUE(rig.opened);
  auto run = Drive(rig.machine, rig);
  EXPECT_EQ(run.step.action, LinkAction::Succeeded);
  EXPECT_EQ(rig.dest, rig.sent);
  EXPECT_EQ(rig.cable->Transmitted(), kThreeAcks);
  EXPECT_TRUE(rig.radio.Completed());
  // The percentage is rounded to the nearest whole number, so the bar can show 100 from 8082 of
  // 8122 bytes on. That is why this holds although the value itself stays below the image size.
  EXPECT_EQ(ProgressPercent(rig.machine.ProgressValue(), kImageSize), 100);
  // The chunk that completes the image changes the state but not the bar.
  EXPECT_LT(rig.machine.ProgressValue(), static_cast<long>(kImageSize));
  EXPECT_GE(rig.cable->Purges(kPurgeReceive), 1);
}

TEST(CloneReceive, DiscardsNoiseBeforeTheHeaderAndAcceptsAnyHeaderTail) {
  auto image = PatternImage(3);
  // The end of the range is exclusive, so bytes 1 to 9 of the ten-byte header are overwritten.
  // Byte 0 stays as it was, since the machine needs it to tell the header from the 40 noise bytes
  // in front.
  std::fill(image.begin() + 1, image.begin() + 10, 0xEE);
  ReceiveRig rig(SimFaults{.noise = 40}, image);
  EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
  EXPECT_EQ(rig.dest, image);
  EXPECT_EQ(rig.cable->Transmitted(), kThreeAcks);
}

TEST(CloneReceive, BarStaysAtZeroDuringTheHeaderAndMovesWithTheFirstData) {
  ReceiveRig rig;
  // One byte per notification, so the tenth completes the header. The machine then sends its
  // acknowledgement and must read that byte's echo before it takes any data.
  for (int i = 0; i < 10; ++i) {
    rig.cable->Advance(1);
    rig.machine.Notify();
  }
  EXPECT_EQ(rig.machine.state(), CloneReceive::State::WaitAckEcho);
  EXPECT_EQ(rig.machine.ProgressValue(), 0);
  rig.machine.Notify();  // the echo of the acknowledgement
  EXPECT_EQ(rig.machine.state(), CloneReceive::State::ReceiveBlocks);
  // The value counts image bytes including the header: 10 header bytes and these 5 make 15. A
  // block need not be complete for the bar to move.
  rig.cable->Advance(5);
  rig.machine.Notify();
  EXPECT_EQ(rig.machine.ProgressValue(), 15);
}

TEST(CloneReceive, ARadioThatNeverStartsLeavesTheDialogWaiting) {
  ReceiveRig rig;
  // The rig has already started the radio without faults, so it is started again after the change.
  // With stopAfter at 0 it sends nothing.
  rig.radio.Faults().stopAfter = 0;
  rig.radio.Start();
  // Drive returns after 5000 ticks with Continue still in hand. The short time-out that applies
  // while blocks arrive does not run while the machine waits for the header.
  auto run = Drive(rig.machine, rig, 5000);
  EXPECT_EQ(run.step.action, LinkAction::Continue);
  EXPECT_EQ(rig.machine.state(), CloneReceive::State::WaitHeader);
  rig.machine.Cancel();
  EXPECT_TRUE(rig.cable->Transmitted().empty());
}

// The command-line tool's limits: how long it waits for the radio to begin, and how long a
// silence may last once it has. Either ends in the "Receive Timeout" question; answered Cancel,
// the abort byte goes out. Without limits (the desktop dialog) only Cancel ends a wait.
TEST(CloneReceive, PatienceLimitsEndAWaitWithReceiveTimeout) {
  // Each row gives the radio's behaviour, the two limits and the expected outcome. When asks is
  // false, minTicks is not used, and state is checked only if the radio stops.
  struct Row {
    const char* name;
    long stopAfter;  // the radio's stop (-1 none, 0 never starts)
    int startAfter;  // ticks before the radio's user starts it
    int firstByte;   // limits in ticks
    int quiet;
    bool asks;                  // "Receive Timeout" comes
    int minTicks;               // not before this tick
    CloneReceive::State state;  // where it waited
  };
  // Stopping after exactly the image size delivers the header and all the blocks but withholds the
  // checksum byte, which leaves the machine in WaitChecksum.
  const int full = static_cast<int>(kImageSize);
  for (Row r : {
           Row{"never starts", 0, 0, 200, 1000, true, 200, CloneReceive::State::WaitHeader},
           Row{"never starts, no limit", 0, 0, 0, 0, false, 0, CloneReceive::State::WaitHeader},
           Row{"starts within the wait", -1, 150, 200, 1000, false, 0,
               CloneReceive::State::WaitHeader},
           Row{"stops in the header", 4, 0, 200, 1000, true, 1000, CloneReceive::State::WaitHeader},
           Row{"stops before the checksum", full, 0, 200, 1000, true, 1000,
               CloneReceive::State::WaitChecksum},
           Row{"stops before the checksum, no limit", full, 0, 0, 0, false, 0,
               CloneReceive::State::WaitChecksum},
       }) {
    SCOPED_TRACE(r.name);
    ReceiveRig rig;
    // The limits are set before a second Start, and the radio is started again once its fault is
    // in place, so the row runs from the beginning under its own conditions.
    rig.machine.SetPatience(r.firstByte, r.quiet);
    rig.machine.Start();
    rig.radio.Faults().stopAfter = r.stopAfter;
    rig.radio.Start();
    // A radio started late: nothing on the line for a while.
    for (int i = 0; i < r.startAfter; ++i)
      ASSERT_EQ(rig.machine.Tick().action, LinkAction::Continue);
    // run.ticks covers only this call, not the idle ticks above. The bounds below still hold
    // because the rows that ask have a startAfter of 0.
    auto run = Drive(rig.machine, rig, 20000);
    if (!r.asks) {
      // A radio that starts after 150 ticks is inside the limit of 200, so the transfer runs to
      // its end. In the other rows without a question the limits are 0, meaning none, and the
      // machine is still waiting after 20000 ticks.
      if (r.stopAfter < 0) {
        EXPECT_EQ(run.step.action, LinkAction::Succeeded);
        EXPECT_EQ(rig.dest, rig.sent);
      } else {
        EXPECT_EQ(run.step.action, LinkAction::Continue);
        EXPECT_EQ(rig.machine.state(), r.state);
      }
      continue;
    }
    ASSERT_EQ(run.step.action, LinkAction::Ask);
    EXPECT_EQ(run.step.message.text, kReceiveTimeoutText);
    EXPECT_EQ(run.step.message.buttons, Buttons::RetryCancel);
    EXPECT_GT(run.ticks, r.minTicks);
    EXPECT_LT(run.ticks, r.minTicks + 2000);
    EXPECT_EQ(rig.machine.state(), r.state);
    // Taken while the question is up, so the size difference belongs to the answer alone. Cancel
    // adds the abort byte even when the radio never sent anything.
    const std::size_t sentBefore = rig.cable->Transmitted().size();
    EXPECT_EQ(rig.machine.Answer(Answer::Cancel).action, LinkAction::Failed);
    ASSERT_EQ(rig.cable->Transmitted().size(), sentBefore + 1);
    EXPECT_EQ(rig.cable->Transmitted().back(), kAbort);
  }
}

// Ctrl+C of the command-line tool: the end of Cancel, plus the abort byte once the radio has
// begun sending.
TEST(CloneReceive, InterruptTellsARadioThatHasBegunToStop) {
  struct Row {
    int ticks;  // driven before the interrupt
    bool abort;
  };
  // With 0 ticks nothing has arrived yet, so no abort byte is due. After 50 or 300 ticks the
  // transfer is running and the radio has to be told.
  for (Row r : {Row{0, false}, Row{50, true}, Row{300, true}}) {
    SCOPED_TRACE(r.ticks);
    ReceiveRig rig;
    if (r.ticks > 0) {
      ASSERT_EQ(Drive(rig.machine, rig, r.ticks).step.action, LinkAction::Continue);
    }
    // This must be a copy, because the cable's record grows when Interrupt writes the abort byte.
    const auto before = rig.cable->Transmitted();
    rig.machine.Interrupt();
    EXPECT_TRUE(rig.machine.Done());
    auto after = rig.cable->Transmitted();
    ASSERT_EQ(after.size(), before.size() + (r.abort ? 1 : 0));
    if (r.abort) {
      EXPECT_EQ(after.back(), kAbort);
    }
    EXPECT_EQ(rig.machine.Tick().action, LinkAction::Continue);  // nothing steps any more
  }
}

// Checks the time-out between blocks. The radio stops after 1000 bytes; 25 ticks without data
// pass, and the next one asks.
TEST(CloneReceive, TimesOutOnThe26thTickWithoutData) {
  ReceiveRig rig(SimFaults{.stopAfter = 1000});
  auto run = Drive(rig.machine, rig, 2000);
  ASSERT_EQ(run.step.action, LinkAction::Ask);
  EXPECT_EQ(run.step.message.text, "Receive Timeout\nRadio > Test cable... checks the cable.");
  // Count again, stepping on the timer alone: the ticks that took nothing since the last data.
  ReceiveRig again(SimFaults{.stopAfter = 1000});
  int quietTicks = 0;
  LinkStep step;
  while (step.action == LinkAction::Continue) {
    again.cable->Advance(testing::kBytesPerTick);
    int before = again.machine.Received();
    step = again.machine.Tick();
    // Received tells whether the tick took image data. Any new data sets the count back to 0, and
    // the tick that raises the question is itself counted, which gives 26 rather than 25.
    quietTicks = again.machine.Received() != before ? 0 : quietTicks + 1;
  }
  EXPECT_EQ(quietTicks, 26);
}

TEST(CloneReceive, EmptyReadsDoNotRearmTheTimeOut) {
  // Notifications without data (a spurious wake-up) must not keep a dead transfer alive.
  ReceiveRig rig(SimFaults{.stopAfter = 500});
  Drive(rig.machine, rig, 70);  // the radio has stopped by now
  int ticks = 0;
  LinkStep step;
  // The cap of 100 ends the loop if the notifications did re-arm the time-out; step would then
  // still be Continue and the check below would fail.
  while (step.action == LinkAction::Continue && ticks < 100) {
    rig.machine.Notify();
    step = rig.machine.Tick();
    ++ticks;
  }
  EXPECT_EQ(step.action, LinkAction::Ask);
  // An upper bound, not an exact count, because some of the quiet ticks may already have passed
  // during the 70 driven above.
  EXPECT_LE(ticks, 26);
}

struct FailureCase {
  const char* name;
  SimFaults faults;
  std::function<void(ReceiveRig&)> meddle;  // done once the transfer is under way
  const char* text;
  // The machine itself sent the abort byte before it asked. In the rows below that happens only
  // for a bad acknowledgement, and Cancel then does not send a second one.
  bool abortBeforeQuestion;
  bool abortOnCancel;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ReceiveFailure : public ::testing::TestWithParam<FailureCase> {};

// Drives in two stages so that meddle acts on a transfer in progress. If the question comes within
// the first 20 ticks, step keeps it, and neither meddle nor the second drive runs.
void RunUntilQuestion(const FailureCase& c, ReceiveRig& rig, LinkStep& step) {
  auto first = Drive(rig.machine, rig, 20);
  step = first.step;
  if (step.action == LinkAction::Continue) {
    // Rows without a disturbance hold an empty std::function, and calling one would throw
    // std::bad_function_call.
    if (c.meddle)
      c.meddle(rig);
    step = Drive(rig.machine, rig, 5000).step;
  }
}

TEST_P(ReceiveFailure, CancelEndsWithFailureAndTheRightBytes) {
  const FailureCase& c = GetParam();
  ReceiveRig rig(c.faults);
  LinkStep step;
  RunUntilQuestion(c, rig, step);
  ASSERT_EQ(step.action, LinkAction::Ask);
  EXPECT_EQ(step.message.text, c.text);
  EXPECT_EQ(step.message.caption, "Communications Error");
  EXPECT_EQ(step.message.buttons, Buttons::RetryCancel);
  EXPECT_EQ(step.message.icon, Icon::Question);
  // A reference, because the bytes that Answer adds are read through it further down. A copy made
  // here would never show them.
  const auto& tx = rig.cable->Transmitted();
  ASSERT_FALSE(tx.empty());
  // Comparing two booleans checks both directions: the last byte is the abort byte when the row
  // says so, and something else, such as an acknowledgement, when it does not.
  EXPECT_EQ(tx.back() == kAbort, c.abortBeforeQuestion);
  std::size_t before = tx.size();
  // No step runs while the question is up.
  rig.cable->Advance(100);
  EXPECT_EQ(rig.machine.Tick().action, LinkAction::Continue);
  EXPECT_EQ(rig.machine.Answer(Answer::Cancel).action, LinkAction::Failed);
  std::vector<std::uint8_t> after(tx.begin() + static_cast<long>(before), tx.end());
  EXPECT_EQ(after,
            c.abortOnCancel ? std::vector<std::uint8_t>{kAbort} : std::vector<std::uint8_t>{});
  EXPECT_TRUE(rig.machine.Done());
}

TEST_P(ReceiveFailure, RetryWaitsForANewHeaderAndThenSucceeds) {
  const FailureCase& c = GetParam();
  ReceiveRig rig(c.faults);
  LinkStep step;
  RunUntilQuestion(c, rig, step);
  ASSERT_EQ(step.action, LinkAction::Ask);
  // Both counters are read just before the answer, so the differences below come from the restart
  // and not from the first Start.
  int purges = rig.cable->Purges(kPurgeReceive);
  int transmitPurges = rig.cable->Purges(kPurgeTransmit);
  EXPECT_EQ(rig.machine.Answer(Answer::Retry).action, LinkAction::Continue);
  EXPECT_EQ(rig.machine.state(), CloneReceive::State::WaitHeader);
  EXPECT_EQ(rig.machine.Received(), 0);
  EXPECT_EQ(rig.machine.ProgressValue(), 0);
  EXPECT_EQ(rig.cable->Purges(kPurgeReceive), purges + 1);
  // An abort byte sent before the question is not purged from the transmit queue by the restart.
  EXPECT_EQ(rig.cable->Purges(kPurgeTransmit), transmitPurges + (c.abortBeforeQuestion ? 0 : 1));
  // The user starts the radio again, this time without trouble.
  rig.radio.Faults() = {};
  // The fault had to be cleared first, or the radio would fail the same way again. The new run
  // sends the image from its first byte, matching the machine's count of 0.
  rig.radio.Start();
  EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
  EXPECT_EQ(rig.dest, rig.sent);
}

// LineErrors injects its error after 20 ticks because errors during the wait for the header are
// cleared without a question. The last argument turns the row name into the test name, so names
// must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReceiveFailure,
    ::testing::Values(
        FailureCase{"Timeout", SimFaults{.stopAfter = 3000}, nullptr,
                    "Receive Timeout\nRadio > Test cable... checks the cable.", false, true},
        FailureCase{"Checksum", SimFaults{.badChecksum = true}, nullptr, "Checksum Error", false,
                    true},
        FailureCase{"AckEcho", SimFaults{.nak = true}, nullptr, "Acknowledge Error", true, false},
        FailureCase{"LineErrors",
                    {},
                    [](ReceiveRig& r) { r.cable->InjectErrors(kErrorFraming); },
                    "Bad Receive Data",
                    false,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloneReceive, LineErrorsWhileWaitingForTheHeaderAreClearedSilently) {
  ReceiveRig rig(SimFaults{.noise = 3});
  rig.cable->InjectErrors(kErrorOverrun | kErrorParity);
  // Two of the three noise bytes arrive, so the machine is still waiting for the header when it
  // meets the line errors.
  rig.cable->Advance(2);
  EXPECT_EQ(rig.machine.Notify().action, LinkAction::Continue);
  EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
}

// Unlike Interrupt, Cancel writes no abort byte, even in the middle of the blocks. The tick counts
// range from before the first byte to well into the transfer.
TEST(CloneReceive, CancelSendsNothingAtAnyMoment) {
  for (int ticks : {0, 1, 3, 50, 400, 900}) {
    ReceiveRig rig;
    Drive(rig.machine, rig, ticks);
    std::size_t before = rig.cable->Transmitted().size();
    rig.machine.Cancel();
    EXPECT_TRUE(rig.machine.Done());
    // A finished machine answers Continue, not Failed, so a caller has to look at Done to learn
    // that it is over.
    EXPECT_EQ(rig.machine.Tick().action, LinkAction::Continue);
    EXPECT_EQ(rig.cable->Transmitted().size(), before) << ticks;
  }
}

TEST(CloneReceive, AVanishedDeviceEndsTheTransferAndClosesThePort) {
  ReceiveRig rig;
  Drive(rig.machine, rig, 100);
  rig.cable->Vanish();
  // A lost device ends the transfer with Failed at once, without a Retry question, since the port
  // is closed and there is nothing to retry on.
  auto run = Drive(rig.machine, rig, 10);
  ASSERT_EQ(run.step.action, LinkAction::Failed);
  EXPECT_EQ(run.step.message.text, std::string(testing::kRigPortName) +
                                       ": The port is no longer there (was the cable unplugged?).\n"
                                       "The transfer has been stopped.");
  EXPECT_EQ(run.step.message.caption, "Communications Error");
  EXPECT_FALSE(rig.port.IsOpen());
  EXPECT_FALSE(rig.cable->IsOpen());
}

TEST(CloneReceive, AFailedReadShowsReadErrorAndCountsAsNothing) {
  ReceiveRig rig;
  Drive(rig.machine, rig, 30);
  // Only the next read fails. The error is reported as a notice beside the step, and the complete
  // image at the end shows that no byte was lost by it.
  rig.cable->FailReads(1);
  LinkStep step = rig.machine.Notify();
  ASSERT_EQ(step.notices.size(), 1u);
  EXPECT_EQ(step.notices[0], (Message{"ERROR", "Read Error"}));
  EXPECT_EQ(Drive(rig.machine, rig).step.action, LinkAction::Succeeded);
  EXPECT_EQ(rig.dest, rig.sent);
}

TEST(CloneProgress, PercentAndFilledWidth) {
  struct Row {
    long value;
    int percent;
  };
  // Values are rounded to the nearest percent: 40 of 8122 is 0.49 and gives 0, 41 is 0.505 and
  // gives 1. Likewise 8081 gives 99 and 8082 gives 100. A value beyond the total is held at 100.
  for (Row r : {Row{0, 0}, Row{26, 0}, Row{40, 0}, Row{41, 1}, Row{4061, 50}, Row{8081, 99},
                Row{8082, 100}, Row{8122, 100}, Row{9000, 100}}) {
    EXPECT_EQ(ProgressPercent(r.value, 8122), r.percent) << r.value;
  }
  EXPECT_EQ(ProgressFilled(198, 0), 0);
  EXPECT_EQ(ProgressFilled(198, 50), 99);
  EXPECT_EQ(ProgressFilled(198, 100), 198);
  EXPECT_EQ(ProgressFilled(101, 1), 1);
  EXPECT_EQ(ProgressFilled(198, 1), 2);    // 1.98 pixels round to 2
  EXPECT_EQ(ProgressFilled(198, 25), 50);  // 49.5 rounds up
}

TEST(CloneChecksum, SumOfTheImageModulo256) {
  RadioSim::Image image;
  image.fill(0xFF);
  // Each 0xFF counts as -1 modulo 256. There are 8122 of them, 8122 modulo 256 is 186, and 256 -
  // 186 is 70, or 0x46.
  EXPECT_EQ(ImageChecksum(image), 0x46);
  image.fill(0);
  // Only the last and the first byte are set, so both ends must be in the sum: 0x80 + 0x90 is
  // 0x110, which leaves 0x10.
  image[8121] = 0x80;
  image[0] = 0x90;
  EXPECT_EQ(ImageChecksum(image), 0x10);
}

}  // namespace
}  // namespace zq4::link
