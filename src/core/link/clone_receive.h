// Clone receive: the radio sends its image, the program acknowledges the header and the first
// block, takes the rest and the checksum, and acknowledges a matching checksum. Every byte the
// program sends comes back as an echo on the single-wire cable and is read before going on.
// The dialog calls Start() once, Tick() every 10 ms and Notify() when bytes arrived, and does
// what each returned step says.
#pragma once

#include "core/link/clone_transfer.h"

namespace zq4::link {

inline constexpr int kReceiveTimeoutTicks = 25;
// The command-line tool's patience after the radio's first byte: 10 seconds without a byte.
inline constexpr int kQuietLimitTicks = 1000;

// The question a receive waits on.
enum class ReceiveProblem { None, Timeout, AckError, Checksum, BadData };

class CloneReceive : public CloneTransfer<ReceiveProblem> {
 public:
  enum class State { WaitHeader, WaitAckEcho, ReceiveBlocks, WaitChecksum };

  CloneReceive(CommPort& port, ImageSpan image) : CloneTransfer(port, image) {}

  // The dialog opens: wait for the header, queues purged, progress 0.
  void Start();
  // Limits for a receive that nobody watches (the command-line tool), in ticks, 0 for none: how
  // long to wait for the radio's first byte, and then how long a silence may last in any state.
  // Either ends in "Receive Timeout". The desktop dialog sets none: it waits until Cancel.
  void SetPatience(int firstByteTicks, int quietTicks) {
    firstByteLimit_ = firstByteTicks;
    quietLimit_ = quietTicks;
  }
  // Ctrl+C of the command-line tool: ends the transfer like Cancel, and tells a radio that has
  // begun sending to stop (the abort byte, as Cancel after a stalled transfer sends it).
  void Interrupt() override;
  // The 10 ms timer: counts the time-out while blocks come in, then one step.
  LinkStep Tick() override;
  // Bytes arrived: one step, no time-out counting.
  LinkStep Notify() override;
  // The user's answer to the last question (Retry restarts the reception).
  LinkStep Answer(zq4::Answer answer) override;

  State state() const { return state_; }
  int Received() const { return received_; }
  // ProgressValue() is the count of bytes received at the last update.

 private:
  using Problem = ReceiveProblem;

  LinkStep Step();
  // One read of the port; any byte counts as a sign of life.
  std::size_t Take(std::uint8_t* buf, std::size_t n);
  bool OutOfPatience();
  LinkStep LineErrorTest();
  LinkStep Ask(Problem problem, const char* text);
  void Restart(int purge);

  State state_ = State::WaitHeader;
  int received_ = 0;
  int blockFill_ = 0;
  int blocks_ = 0;
  int timeout_ = 0;
  int firstByteLimit_ = 0;
  int quietLimit_ = 0;
  int quietTicks_ = 0;
  bool heardRadio_ = false;
};

}  // namespace zq4::link
