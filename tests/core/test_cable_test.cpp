// The cable test against the simulated radio on the loopback cable: every fault it tells apart,
// what it sends, and that a radio waiting in clone mode takes no notice of it.
#include <gtest/gtest.h>

#include <functional>

#include "core/link/cable_test.h"
#include "core/link/clone_send.h"
#include "link_harness.h"

namespace zq4::link {
namespace {

using testing::Drive;
using testing::kRigPortName;
using testing::PatternImage;
using testing::Rig;

// The result texts are written out in full so that a change of wording in the cable test is
// noticed.
const std::string kAnswers = std::string("The cable answers on ") + kRigPortName +
                             ": it is ready. Put the radio in clone mode to transfer.";
const std::string kNoEcho =
    "No echo came back: the cable is not on this port, its driver passes nothing, or it is not a "
    "clone cable. Check the port in Com port setup, unplug and replug the cable.";
const std::string kDamaged =
    "The echo was damaged: the plug may not be fully in, or the line is noisy.";
// Starts with a line break because it is appended to one of the verdict texts above and does not
// stand alone.
const std::string kTalker =
    "\nSomething on the line is sending: another program, or the radio is already transmitting.";

std::vector<std::uint8_t> Pattern() {
  return {CablePattern().begin(), CablePattern().end()};
}

// One row of the table. The radio is given as a function so that each run builds and starts its
// own simulator. Either hook may be null, and the expected numbers are compared with the counts in
// the result.
struct CableCase {
  const char* name;
  std::function<RadioSim()> radio;
  std::function<void(Rig&)> before;  // with the port as the rig left it (open)
  // Runs while the port is open from the rig's construction; rows about open failures close it
  // here so that Start has to open it again.
  std::function<void(Rig&)> during;  // after Start, before the first tick
  // The main finding about the cable. Traffic from elsewhere is reported separately in talker, so
  // it can accompany an answering, silent or damaged cable.
  CableVerdict verdict;
  bool talker;
  int echoed, wrong, heardBefore;
  std::string text;
  bool sends;  // the pattern went out
};

// A radio in clone mode that expects data. The faults change what comes back over the line, and
// Start puts it in its waiting state before the rig is built.
RadioSim Waiting(SimFaults faults = {}) {
  RadioSim r = RadioSim::Receiver(faults);
  r.Start();
  return r;
}
// A radio that is already sending its image, so bytes are on the line before the test has sent
// anything.
RadioSim Transmitting(SimFaults faults = {}) {
  RadioSim r = RadioSim::Sender(PatternImage(), faults);
  r.Start();
  return r;
}
std::function<void(Rig&)> Closed(OpenStatus::Kind kind, int code = 0) {
  // Captures by copy, since kind and code are gone by the time the returned function runs. The
  // result is set after closing and applies to the next attempt to open.
  return [=](Rig& rig) {
    rig.port.Close();
    rig.cable->SetOpenResult(OpenStatus{kind, code});
  };
}

class CableTestRow : public ::testing::TestWithParam<CableCase> {};

TEST_P(CableTestRow, TellsWhatIsWrong) {
  const CableCase& c = GetParam();
  Rig rig(c.radio());
  ASSERT_TRUE(rig.opened);
  if (c.before)
    c.before(rig);
  CableTest test(rig.port);
  // Start can already be the end: if the port does not open it returns Failed, and the result is
  // ready without a single tick.
  LinkStep step = test.Start();
  // The port is open at this point but the pattern has not gone out, so a device that vanishes
  // here is met during listening and nothing is sent.
  if (c.during)
    c.during(rig);
  int ticks = 0;
  if (step.action == LinkAction::Continue) {
    auto run = Drive(test, rig, 1000);
    step = run.step;
    ticks = run.ticks;
  }
  ASSERT_TRUE(test.Done());
  const CableResult& r = test.Result();
  EXPECT_EQ(r.verdict, c.verdict);
  // Only an answering cable counts as success for the link machinery. A talker does not turn that
  // into a failure.
  EXPECT_EQ(step.action,
            c.verdict == CableVerdict::Answers ? LinkAction::Succeeded : LinkAction::Failed);
  EXPECT_TRUE(step.message.text.empty()) << "the caller shows the result, not the machine";
  EXPECT_EQ(r.text, c.text);
  EXPECT_EQ(r.talker, c.talker);
  EXPECT_EQ(r.counts.echoed, c.echoed);
  EXPECT_EQ(r.counts.wrong, c.wrong);
  EXPECT_EQ(r.counts.heardBefore, c.heardBefore);
  EXPECT_EQ(r.counts.sent, c.sends ? 16 : 0);
  EXPECT_EQ(r.portName, kRigPortName);
  EXPECT_FALSE(rig.port.DeviceLost()) << "a lost device is reported once, by the result";
  // Only the pattern goes out, never a header's first byte or an acknowledgement.
  EXPECT_EQ(rig.cable->Transmitted(), c.sends ? Pattern() : std::vector<std::uint8_t>{});
  // Half a second of echo at most, after the listening.
  EXPECT_LE(ticks, kCableListenTicks + kCableEchoTicks);
  // The limit above allows equality, which is the case where the echo wait runs out. A full echo
  // must finish sooner.
  if (c.verdict == CableVerdict::Answers) {
    EXPECT_LT(ticks, kCableListenTicks + kCableEchoTicks) << "a complete echo ends the test";
  }
}

// The echo counts follow from the 16-byte pattern. Dropping every 4th byte loses 4 and leaves 12;
// dropping every 3rd loses 5 and leaves 11. Changing every 5th gives 3 wrong and 13 good. In the
// line error row all 16 bytes return correctly, yet the verdict is Damaged because the port
// reported a framing error. The rows with a transmitting radio hear 10 bytes while listening, and
// these add the talker text without counting as wrong echo. Where the port is missing, busy,
// refused or lost, nothing is sent and all counts stay 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, CableTestRow,
    ::testing::Values(
        CableCase{"CableAnswers", [] { return Waiting(); }, nullptr, nullptr, CableVerdict::Answers,
                  false, 16, 0, 0, kAnswers, true},
        CableCase{"NoEcho", [] { return Waiting({.noEcho = true}); }, nullptr, nullptr,
                  CableVerdict::NoEcho, false, 0, 0, 0, kNoEcho, true},
        CableCase{"DroppedBytes", [] { return Waiting({.dropEvery = 4}); }, nullptr, nullptr,
                  CableVerdict::Damaged, false, 12, 0, 0, kDamaged, true},
        // Bytes 5, 10 and 15 come back with a bit changed.
        CableCase{"ChangedBytes", [] { return Waiting({.changeEvery = 5}); }, nullptr, nullptr,
                  CableVerdict::Damaged, false, 13, 3, 0, kDamaged, true},
        CableCase{"LineErrors", [] { return Waiting(); }, nullptr,
                  [](Rig& rig) { rig.cable->InjectErrors(kErrorFraming); }, CableVerdict::Damaged,
                  false, 16, 0, 0, kDamaged, true},
        // A radio already sending its header: heard before the pattern went out.
        CableCase{"RadioTransmitting", [] { return Transmitting(); }, nullptr, nullptr,
                  CableVerdict::Answers, true, 16, 0, 10, kAnswers + kTalker, true},
        CableCase{"TalkerWithoutEcho", [] { return Transmitting({.noEcho = true}); }, nullptr,
                  nullptr, CableVerdict::NoEcho, true, 0, 0, 10, kNoEcho + kTalker, true},
        CableCase{"TalkerOnDamagedEcho", [] { return Transmitting({.dropEvery = 3}); }, nullptr,
                  nullptr, CableVerdict::Damaged, true, 11, 0, 10, kDamaged + kTalker, true},
        CableCase{
            "DeviceVanishes", [] { return Waiting(); }, nullptr,
            [](Rig& rig) { rig.cable->Vanish(); }, CableVerdict::PortLost, false, 0, 0, 0,
            std::string(kRigPortName) + ": The port is no longer there (was the cable unplugged?).",
            false},
        CableCase{"DeviceMissing", [] { return Waiting(); }, Closed(OpenStatus::NoDevice), nullptr,
                  CableVerdict::PortFailed, false, 0, 0, 0,
                  std::string(kRigPortName) + ": Invalid or unsupported port.", false},
        CableCase{"PortInUse", [] { return Waiting(); }, Closed(OpenStatus::InUse), nullptr,
                  CableVerdict::PortFailed, false, 0, 0, 0,
                  std::string(kRigPortName) + ": Is already open.", false},
        CableCase{"PermissionDenied", [] { return Waiting(); },
                  Closed(OpenStatus::PermissionDenied), nullptr, CableVerdict::PortFailed, false, 0,
                  0, 0,
                  std::string(kRigPortName) +
                      ": Permission denied.\nAdd your user to the group that owns the device "
                      "(usually dialout) and log in again.",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each status goes once through CommPort and once through CableTest, and the texts must be equal,
// so the user reads the same explanation in both places.
TEST(CableTest, ReportsEveryOpenFailureAsThePortSetupDoes) {
  for (OpenStatus status :
       {OpenStatus{OpenStatus::NoDevice, 2}, OpenStatus{OpenStatus::InUse, 16},
        OpenStatus{OpenStatus::PermissionDenied, 13}, OpenStatus{OpenStatus::Other, 25}}) {
    Rig rig(Waiting());
    rig.port.Close();
    rig.cable->SetOpenResult(status);
    // This second port uses the same simulated cable, so the open result set above applies to it
    // as well as to the rig's port.
    CommPort setup(rig.cable);
    setup.LoadSetting("1", "/dev/ttyUSB0");
    Outcome opened = setup.Open();
    ASSERT_FALSE(opened.ok);
    CableTest test(rig.port);
    EXPECT_EQ(test.Start().action, LinkAction::Failed);
    EXPECT_EQ(test.Result().verdict, CableVerdict::PortFailed);
    EXPECT_EQ(test.Result().text, opened.messages.at(0).text) << status.kind;
    EXPECT_TRUE(test.Result().PortCause());
    // A failed test must not leave the port marked as open.
    EXPECT_FALSE(rig.port.IsOpen());
  }
}

// The cable has no failure set, so Start reopens the port and the test runs through to its normal
// end.
TEST(CableTest, OpensAClosedPortItself) {
  Rig rig(Waiting());
  rig.port.Close();
  CableTest test(rig.port);
  ASSERT_EQ(test.Start().action, LinkAction::Continue);
  EXPECT_TRUE(rig.port.IsOpen());
  EXPECT_EQ(Drive(test, rig, 1000).step.action, LinkAction::Succeeded);
  EXPECT_EQ(test.Result().text, kAnswers);
}

TEST(CableTest, ARadioWaitingInCloneModeStillTakesTheNextSend) {
  Rig rig(Waiting());
  CableTest test(rig.port);
  test.Start();
  ASSERT_EQ(Drive(test, rig, 1000).step.action, LinkAction::Succeeded);
  // Still being in the header phase means the pattern was not mistaken for the start of a
  // transfer. The send below then confirms it with a complete transfer over the same port.
  EXPECT_EQ(rig.radio.phase(), RadioSim::Phase::Header) << "the radio took the test for nothing";

  RadioSim::Image image = PatternImage(3);
  // The template is built from a different pattern than the image, so the last comparison would
  // fail if its contents reached the radio instead.
  RadioSim::Image templ = PatternImage(4);
  templ[8] = 0;
  CloneSend send(rig.port, ImageSpan(image));
  send.Start();
  send.Press(templ);
  ASSERT_EQ(Drive(send, rig).step.action, LinkAction::Succeeded);
  EXPECT_TRUE(rig.radio.Completed());
  EXPECT_EQ(rig.radio.TakenImage(), image);
}

TEST(CableTest, TheResultOffersPortSetupWhenThePortIsTheCause) {
  struct Row {
    CableVerdict verdict;
    bool portCause;
  };
  for (Row row : {Row{CableVerdict::PortFailed, true}, Row{CableVerdict::PortLost, true},
                  Row{CableVerdict::NoEcho, true}, Row{CableVerdict::Damaged, false},
                  Row{CableVerdict::Answers, false}}) {
    // The verdict alone decides the answer; counts and text stay at their defaults. A missing echo
    // counts as a port cause because the wrong port may be chosen, whereas a damaged echo shows
    // that the port does reach the cable.
    CableResult r;
    r.verdict = row.verdict;
    EXPECT_EQ(r.PortCause(), row.portCause) << static_cast<int>(row.verdict);
  }
}

TEST(CableTest, CountsTextSaysWhatWasSeen) {
  // The numbers are sent, echoed, wrong, heard before sending, and a set of line error bits. The
  // last two parts are left out when zero, several errors are joined by commas, and a single byte
  // is written in the singular.
  struct Row {
    CableCounts counts;
    const char* text;
  };
  for (const Row& row : {
           Row{{16, 16, 0, 0, 0}, "Sent 16 bytes, 16 came back, 0 wrong."},
           Row{{16, 0, 0, 0, 0}, "Sent 16 bytes, 0 came back, 0 wrong."},
           Row{{16, 13, 3, 1, 0}, "Sent 16 bytes, 13 came back, 3 wrong, 1 byte before sending."},
           Row{{16, 16, 0, 10, kErrorFraming | kErrorParity},
               "Sent 16 bytes, 16 came back, 0 wrong, 10 bytes before sending; line errors: "
               "framing, parity."},
           Row{{1, 1, 0, 0, kErrorOverrun | kErrorQueueOverflow},
               "Sent 1 byte, 1 came back, 0 wrong; line errors: overrun, queue overflow."},
       }) {
    EXPECT_EQ(CableCountsText(row.counts), row.text);
  }
}

// The matcher looks ahead in the pattern. The last byte alone skips 15 places and counts as 1
// echoed, yet it completes the match, so Complete means that the end was reached and not that
// everything came back. A byte that fits nowhere, such as 0x0A, is wrong but does not lose the
// place, and p[1] still matches after it. Once the end is reached, a second copy of the pattern
// adds 16 wrong bytes.
TEST(EchoMatcher, CountsSkippedBytesAsMissingAndStrangersAsWrong) {
  const auto& p = CablePattern();
  struct Row {
    std::vector<std::uint8_t> back;
    int echoed, wrong;
    bool complete;
  };
  std::vector<std::uint8_t> all(p.begin(), p.end());
  std::vector<std::uint8_t> lastOnly{p[15]};
  std::vector<std::uint8_t> twice(p.begin(), p.end());
  twice.insert(twice.end(), p.begin(), p.end());
  std::vector<std::uint8_t> withStranger{p[0], 0x0A, p[1]};
  for (const Row& row : {Row{all, 16, 0, true}, Row{lastOnly, 1, 0, true}, Row{twice, 16, 16, true},
                         Row{withStranger, 2, 1, false}, Row{{}, 0, 0, false}}) {
    EchoMatcher m;
    for (std::uint8_t b : row.back) m.Take(b);
    EXPECT_EQ(m.Echoed(), row.echoed);
    EXPECT_EQ(m.Wrong(), row.wrong);
    EXPECT_EQ(m.Complete(), row.complete);
  }
}

}  // namespace
}  // namespace zq4::link
