/*
 * Tests the clone cable by sending a fixed pattern and comparing what returns. Start opens and
 * clears the port; after that Tick counts down the phases Listen, Echo and Settle, while Notify
 * takes in bytes between ticks. Both go through Drain, which books a byte by phase: before sending
 * as heardBefore, afterwards through EchoMatcher. End turns the counts into verdict and text, and
 * done_ then makes Tick and Notify do nothing more.
 */
#include "core/link/cable_test.h"

#include <algorithm>

namespace zq4::link {

namespace {
constexpr std::array<std::uint8_t, kCablePatternSize> kPattern = {
    0x55, 0xAA, 0x00, 0xFF, 0x01, 0x80, 0x7F, 0xFE, 0x33, 0xCC, 0x0F, 0xF0, 0x5A, 0xA5, 0x3C, 0xC3};

// Runs at compile time, so a changed pattern with a forbidden or repeated byte stops the build.
// EchoMatcher needs distinct bytes, since a value found twice would not tell which place it came
// from.
constexpr bool PatternIsSafe() {
  for (std::size_t i = 0; i < kPattern.size(); ++i) {
    if (kPattern[i] == kHeaderFirstByte || kPattern[i] == kAck)
      return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kPattern[i] == kPattern[j])
        return false;
  }
  return true;
}
static_assert(PatternIsSafe(), "the pattern holds distinct bytes a radio does not act on");

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

const std::array<std::uint8_t, kCablePatternSize>& CablePattern() {
  return kPattern;
}

std::string CableAnswersText(const std::string& portName) {
  return "The cable answers on " + portName +
         ": it is ready. Put the radio in clone mode to transfer.";
}

std::string CableCountsText(const CableCounts& c) {
  std::string text = "Sent " + Plural(c.sent, "byte", "bytes") + ", " + std::to_string(c.echoed) +
                     " came back, " + std::to_string(c.wrong) + " wrong";
  if (c.heardBefore > 0)
    text += ", " + Plural(c.heardBefore, "byte", "bytes") + " before sending";
  if (c.lineErrors != 0) {
    std::vector<std::string> kinds;
    if (c.lineErrors & kErrorFraming)
      kinds.push_back("framing");
    if (c.lineErrors & kErrorOverrun)
      kinds.push_back("overrun");
    if (c.lineErrors & kErrorParity)
      kinds.push_back("parity");
    if (c.lineErrors & kErrorQueueOverflow)
      kinds.push_back("queue overflow");
    text += "; line errors:";
    for (std::size_t i = 0; i < kinds.size(); ++i) text += (i ? ", " : " ") + kinds[i];
  }
  return text + ".";
}

// Searches only from next_ on. After 0x55, a 0x00 matches the third place: next_ becomes 3, 0xAA
// stays missing, and a 0xAA arriving later is wrong. So the last pattern byte makes Complete()
// true even when others were skipped.
void EchoMatcher::Take(std::uint8_t b) {
  auto rest = kPattern.begin() + static_cast<long>(next_);
  auto found = std::find(rest, kPattern.end(), b);
  if (found == kPattern.end()) {
    ++wrong_;
    return;
  }
  next_ = static_cast<std::size_t>(found - kPattern.begin()) + 1;
  ++echoed_;
}

LinkStep CableTest::Start() {
  phase_ = Phase::Listen;
  ticks_ = kCableListenTicks;
  elapsed_ = 0;
  done_ = false;
  matcher_ = EchoMatcher();
  result_ = CableResult();
  std::vector<Message> notices;
  if (!port_.IsOpen()) {
    Outcome opened = port_.Open();
    result_.portName = port_.Name();
    if (!opened.ok) {
      result_.verdict = CableVerdict::PortFailed;
      result_.text = opened.messages.empty() ? port_.Name() + ": Invalid or unsupported port."
                                             : opened.messages.front().text;
      done_ = true;
      return LinkStep::Failure();
    }
    notices = opened.messages;  // opened all the same
  }
  result_.portName = port_.Name();
  port_.Purge(kPurgeBoth);
  port_.TakeErrors();  // only what happens from now on counts
  LinkStep step = Finish(LinkStep::Go());
  // Finish replaces the step's notices with the port's, so those from opening are put in front
  // afterwards.
  step.notices.insert(step.notices.begin(), notices.begin(), notices.end());
  return step;
}

void CableTest::Drain() {
  std::array<std::uint8_t, 64> buf{};
  for (;;) {
    std::size_t n = port_.Read(buf.data(), buf.size());
    if (n == 0)
      break;
    for (std::size_t i = 0; i < n; ++i) {
      if (phase_ == Phase::Listen)
        ++result_.counts.heardBefore;
      else
        matcher_.Take(buf[i]);
    }
  }
  // A complete echo replaces what is left of the 50 ticks with 5, during which stray bytes still
  // reach the matcher and count as wrong.
  if (phase_ == Phase::Echo && matcher_.Complete()) {
    phase_ = Phase::Settle;
    ticks_ = kCableSettleTicks;
  }
}

LinkStep CableTest::Tick() {
  if (done_)
    return LinkStep::Go();
  // Read before the countdown, so waiting bytes are booked in the phase that is ending; on the
  // last Listen tick this keeps early bytes from being taken for echo.
  Drain();
  if (port_.DeviceLost())
    return End(CableVerdict::PortLost);
  ++elapsed_;
  if (--ticks_ > 0)
    return Finish(LinkStep::Go());
  if (phase_ != Phase::Listen)
    return End(CableVerdict::NoEcho);  // the verdict follows from the counts
  // Sent as the send writes a block: all at once, the echo read back as it comes.
  result_.counts.sent = static_cast<int>(port_.Write(kPattern.data(), kPattern.size()));
  if (port_.DeviceLost())
    return End(CableVerdict::PortLost);
  phase_ = Phase::Echo;
  ticks_ = kCableEchoTicks;
  return Finish(LinkStep::Go());
}

// Does not count time, so the test can end here only through a lost port.
LinkStep CableTest::Notify() {
  if (done_)
    return LinkStep::Go();
  Drain();
  if (port_.DeviceLost())
    return End(CableVerdict::PortLost);
  return Finish(LinkStep::Go());
}

LinkStep CableTest::End(CableVerdict verdict) {
  CableCounts& c = result_.counts;
  c.echoed = matcher_.Echoed();
  c.wrong = matcher_.Wrong();
  // A lost port keeps its verdict and is not asked for errors; any other verdict passed in is
  // replaced by what the counts show.
  if (verdict != CableVerdict::PortLost) {
    c.lineErrors = port_.TakeErrors();
    port_.Purge(kPurgeReceive);
    const bool complete = c.echoed == static_cast<int>(kCablePatternSize);
    // All 16 bytes must have matched, which Complete() alone does not prove; extra bytes then only
    // set talker.
    if (complete && c.lineErrors == 0) {
      verdict = CableVerdict::Answers;
      result_.talker = c.heardBefore > 0 || c.wrong > 0;
    } else if (c.echoed == 0 && (c.wrong == 0 || c.heardBefore > 0)) {
      // Reached with nothing back, or with only stray bytes when the line was already talking
      // before the send. Three wrong bytes after a silent listen count as a damaged echo instead.
      verdict = CableVerdict::NoEcho;
      result_.talker = c.heardBefore > 0 || c.wrong > 0;
    } else {
      verdict = CableVerdict::Damaged;
      result_.talker = c.heardBefore > 0;
    }
  }
  result_.verdict = verdict;
  switch (verdict) {
    case CableVerdict::PortFailed:
    case CableVerdict::PortLost:
      result_.text = FirstLine(port_.LostMessage().text);
      port_.ForgetLoss();  // the result says it; the next radio command need not say it again
      break;
    case CableVerdict::NoEcho:
      result_.text = kNoEchoText;
      break;
    case CableVerdict::Damaged:
      result_.text = kDamagedEchoText;
      break;
    case CableVerdict::Answers:
      result_.text = CableAnswersText(result_.portName);
      break;
  }
  if (result_.talker)
    result_.text += std::string("\n") + kTalkerText;
  done_ = true;
  return Finish(verdict == CableVerdict::Answers ? LinkStep::Success() : LinkStep::Failure());
}

LinkStep CableTest::Finish(LinkStep step) {
  step.notices = port_.TakeNotices();
  return step;
}

}  // namespace zq4::link
