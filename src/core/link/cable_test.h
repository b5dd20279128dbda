// The cable test: the clone cable is a single wire, so every byte the program sends comes back as
// its echo whether or not the radio is on. The test listens a moment, sends a short pattern the
// way a transfer sends a block, reads back for half a second and says what it saw: a port that
// does not open, no echo, a damaged echo, or a cable that answers (and whether something else on
// the line is sending). It runs as a link machine, so the desktop dialog and the command-line
// tool drive it like a transfer and tests drive it tick by tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/message.h"
#include "core/link/comm_port.h"
#include "core/link/link_step.h"

namespace zq4::link {

inline constexpr std::size_t kCablePatternSize = 16;
// Ticks of listening before the pattern goes out: what arrives then, nobody asked for.
inline constexpr int kCableListenTicks = 10;
// Ticks the echo may take: half a second.
inline constexpr int kCableEchoTicks = 50;
// Ticks after a complete echo in which bytes that were not sent are still counted.
inline constexpr int kCableSettleTicks = 5;

// Sixteen different values from all over the byte range. Neither the header's first byte (a
// receiving radio in clone mode would take it as the start of a transfer) nor the
// acknowledgement (a sending radio would go on) is among them.
const std::array<std::uint8_t, kCablePatternSize>& CablePattern();

enum class CableVerdict {
  PortFailed,  // the port did not open; the text is the port's own message
  PortLost,    // the device went away during the test
  NoEcho,
  Damaged,  // bytes missing or changed, or line errors counted
  Answers,
};

struct CableCounts {
  int sent = 0;         // pattern bytes the driver took
  int echoed = 0;       // pattern bytes that came back, in order
  int wrong = 0;        // bytes that came back but were not the pattern's next ones
  int heardBefore = 0;  // bytes that arrived before anything was sent
  int lineErrors = 0;   // framing, overrun, parity and overflow errors reported
  int Missing() const { return sent - echoed; }
};

struct CableResult {
  CableVerdict verdict = CableVerdict::NoEcho;
  bool talker = false;  // bytes arrived that were not sent
  CableCounts counts;
  std::string portName;  // as messages name the port: "COM1 (/dev/ttyUSB0)"
  std::string text;      // what the test found, with its cause and fix, line by line

  bool Answered() const { return verdict == CableVerdict::Answers; }
  // The port is the place to look: Com port setup is the remedy to offer.
  bool PortCause() const {
    return verdict == CableVerdict::PortFailed || verdict == CableVerdict::PortLost ||
           verdict == CableVerdict::NoEcho;
  }
};

inline constexpr const char* kNoEchoText =
    "No echo came back: the cable is not on this port, its driver passes nothing, or it is not a "
    "clone cable. Check the port in Com port setup, unplug and replug the cable.";
inline constexpr const char* kDamagedEchoText =
    "The echo was damaged: the plug may not be fully in, or the line is noisy.";
inline constexpr const char* kTalkerText =
    "Something on the line is sending: another program, or the radio is already transmitting.";

// "The cable answers on COM1 (/dev/ttyUSB0): it is ready. Put the radio in clone mode to transfer."
std::string CableAnswersText(const std::string& portName);
// What was seen, as one line: "Sent 16 bytes, 16 came back, 0 wrong."; line errors when any.
std::string CableCountsText(const CableCounts& counts);

// Compares what came back with the pattern: a byte that is one of the pattern's bytes still to
// come counts as echoed (the ones it skipped are missing), any other as wrong.
class EchoMatcher {
 public:
  void Take(std::uint8_t b);
  int Echoed() const { return echoed_; }
  int Wrong() const { return wrong_; }
  bool Complete() const { return next_ == kCablePatternSize; }

 private:
  std::size_t next_ = 0;
  int echoed_ = 0;
  int wrong_ = 0;
};

class CableTest : public LinkMachine {
 public:
  explicit CableTest(CommPort& port) : port_(port) {}

  // Opens the port when it is not open (a failure ends the test with the port's message), then
  // clears what is waiting and starts listening. Returns the first step.
  LinkStep Start();
  LinkStep Tick() override;
  LinkStep Notify() override;
  LinkStep Answer(zq4::Answer) override { return LinkStep::Go(); }
  void Cancel() override { done_ = true; }
  long ProgressValue() const override { return elapsed_; }

  bool Done() const { return done_; }
  // The result once Done(); the step that ended the test is Succeeded exactly when the cable
  // answers.
  const CableResult& Result() const { return result_; }

 private:
  enum class Phase { Listen, Echo, Settle };

  void Drain();
  LinkStep End(CableVerdict verdict);
  LinkStep Finish(LinkStep step);

  CommPort& port_;
  Phase phase_ = Phase::Listen;
  int ticks_ = 0;  // ticks left in the phase
  long elapsed_ = 0;
  bool done_ = false;
  EchoMatcher matcher_;
  CableResult result_;
};

}  // namespace zq4::link
