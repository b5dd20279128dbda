// Clone receive: the radio sends its image, the program acknowledges the header and the first
// block, takes the rest and the checksum, and acknowledges a matching checksum. Every byte the
// program sends comes back as an echo on the single-wire cable and is read before going on.
// The dialog calls Start() once, Tick() every 10 ms and Notify() when bytes arrived, and does
// what each returned step says.
#pragma once

#include <cstdint>

#include "core/link/comm_port.h"
#include "core/link/link_step.h"

namespace zq4::link {

inline constexpr int kReceiveTimeoutTicks = 25;

class CloneReceive : public LinkMachine {
 public:
  enum class State { WaitHeader, WaitAckEcho, ReceiveBlocks, WaitChecksum };

  CloneReceive(CommPort& port, ImageSpan image) : port_(port), image_(image) {}

  // The dialog opens: wait for the header, queues purged, progress 0.
  void Start();
  // The 10 ms timer: counts the time-out while blocks come in, then one step.
  LinkStep Tick() override;
  // Bytes arrived: one step, no time-out counting.
  LinkStep Notify() override;
  // The user's answer to the last question (Retry restarts the reception).
  LinkStep Answer(zq4::Answer answer) override;
  // Cancel or the window's close box: ends the transfer without sending anything.
  void Cancel() override { done_ = true; }

  State state() const { return state_; }
  int Received() const { return received_; }
  // The value the progress bar shows (bytes received at the last update).
  long ProgressValue() const override { return progress_; }
  bool Done() const { return done_; }

 private:
  enum class Problem { None, Timeout, AckError, Checksum, BadData };

  LinkStep Step();
  LinkStep LineErrorTest();
  LinkStep Ask(Problem problem, const char* text);
  LinkStep Finish(LinkStep step);
  void Restart();

  CommPort& port_;
  ImageSpan image_;
  State state_ = State::WaitHeader;
  int received_ = 0;
  int blockFill_ = 0;
  int blocks_ = 0;
  int timeout_ = 0;
  long progress_ = 0;
  Problem problem_ = Problem::None;
  bool done_ = false;
};

}  // namespace zq4::link
