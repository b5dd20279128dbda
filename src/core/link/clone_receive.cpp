#include "core/link/clone_receive.h"

namespace zq4::link {

void CloneReceive::Start() {
  Begin();
  Restart(kPurgeBoth);
}

void CloneReceive::Restart(int purge) {
  state_ = State::WaitHeader;
  received_ = 0;
  blockFill_ = 0;
  blocks_ = 0;
  quietTicks_ = 0;
  heardRadio_ = false;
  // The link starts afresh: nothing old left in either queue, the bar back at 0.
  port_.Purge(purge);
  progress_ = 0;
}

std::size_t CloneReceive::Take(std::uint8_t* buf, std::size_t n) {
  std::size_t got = port_.Read(buf, n);
  if (got > 0) {
    quietTicks_ = 0;
    heardRadio_ = true;
  }
  return got;
}

bool CloneReceive::OutOfPatience() {
  ++quietTicks_;
  const int limit = heardRadio_ ? quietLimit_ : firstByteLimit_;
  return limit > 0 && quietTicks_ > limit;
}

void CloneReceive::Interrupt() {
  if (done_)
    return;
  if (heardRadio_)
    port_.SendByte(kAbort);
  Cancel();
}

LinkStep CloneReceive::Tick() {
  if (Halted())
    return LinkStep::Go();
  if (OutOfPatience())
    return Finish(Ask(Problem::Timeout, kReceiveTimeoutText));
  if (state_ == State::ReceiveBlocks) {
    if (timeout_ == 0)
      return Finish(Ask(Problem::Timeout, kReceiveTimeoutText));
    --timeout_;
  }
  return Finish(Step());
}

LinkStep CloneReceive::Notify() {
  if (Halted())
    return LinkStep::Go();
  return Finish(Step());
}

LinkStep CloneReceive::Ask(Problem problem, const char* text) {
  problem_ = problem;
  return LinkStep::Question(text, Buttons::RetryCancel);
}

LinkStep CloneReceive::Answer(zq4::Answer answer) {
  if (done_ || problem_ == Problem::None)
    return LinkStep::Go();
  Problem problem = problem_;
  problem_ = Problem::None;
  if (answer == zq4::Answer::Retry) {
    // After an Acknowledge Error the transmit queue holds nothing but the abort byte sent before
    // the question: it must reach the radio, so only what came in is cleared.
    Restart(problem == Problem::AckError ? kPurgeReceive : kPurgeBoth);
    return Finish(LinkStep::Go());
  }
  // The radio is told to stop where it may still be sending.
  if (problem == Problem::Timeout || problem == Problem::Checksum)
    port_.SendByte(kAbort);
  return Finish(LinkStep::Failure());
}

LinkStep CloneReceive::Step() {
  switch (state_) {
    case State::WaitHeader: {
      std::size_t n = Take(&image_[received_], 1);
      if (n == 1 && image_[0] == kHeaderFirstByte) {
        // Anything before the first 0x0A is overwritten by the next byte.
        if (++received_ == static_cast<int>(kCloneHeaderSize)) {
          port_.SendByte(kAck);
          state_ = State::WaitAckEcho;
        }
      }
      blocks_ = 0;
      return LineErrorTest();
    }
    case State::WaitAckEcho: {
      std::uint8_t echo = 0;
      if (Take(&echo, 1) == 0)
        return LineErrorTest();
      if (echo == kAck) {
        state_ = State::ReceiveBlocks;
        timeout_ = kReceiveTimeoutTicks;
        return LinkStep::Go();
      }
      received_ = 0;
      state_ = State::WaitHeader;
      timeout_ = 0;
      port_.SendByte(kAbort);
      return Ask(Problem::AckError, "Acknowledge Error");
    }
    case State::ReceiveBlocks: {
      std::size_t n =
          Take(&image_[received_], kCloneBlockSize - static_cast<std::size_t>(blockFill_));
      // Only data re-arms the time-out and moves the bar; an empty read just waits.
      if (n > 0) {
        blockFill_ += static_cast<int>(n);
        received_ += static_cast<int>(n);
        if (received_ >= static_cast<int>(kImageSize)) {
          state_ = State::WaitChecksum;
        } else {
          timeout_ = kReceiveTimeoutTicks;
          progress_ = received_;
          if (blockFill_ == static_cast<int>(kCloneBlockSize)) {
            if (blocks_ == 0) {
              port_.SendByte(kAck);
              state_ = State::WaitAckEcho;
            }
            blockFill_ = 0;
            ++blocks_;
          }
        }
      }
      return LineErrorTest();
    }
    case State::WaitChecksum: {
      std::uint8_t checksum = 0;
      if (Take(&checksum, 1) == 0)
        return LineErrorTest();
      if (checksum == ImageChecksum(image_)) {
        port_.SendByte(kAck);
        return LinkStep::Success();
      }
      return Ask(Problem::Checksum, "Checksum Error");
    }
  }
  return LinkStep::Go();
}

LinkStep CloneReceive::LineErrorTest() {
  // Taking the errors also clears them, so noise during the wait for the header is dropped, not
  // blamed on later data.
  std::uint32_t errors = port_.TakeErrors();
  if (errors == 0 || state_ == State::WaitHeader)
    return LinkStep::Go();
  state_ = State::WaitHeader;
  return Ask(Problem::BadData, "Bad Receive Data");
}

}  // namespace zq4::link
