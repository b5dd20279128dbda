#include "core/link/clone_receive.h"

namespace zq4::link {

void CloneReceive::Start() {
  Begin();
  Restart();
}

void CloneReceive::Restart() {
  state_ = State::WaitHeader;
  received_ = 0;
  blockFill_ = 0;
  blocks_ = 0;
  // The link starts afresh: nothing old left in either queue, the bar back at 0.
  port_.Purge(kPurgeBoth);
  progress_ = 0;
}

LinkStep CloneReceive::Tick() {
  if (Halted())
    return LinkStep::Go();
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
    Restart();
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
      std::size_t n = port_.Read(&image_[received_], 1);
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
      if (port_.Read(&echo, 1) == 0)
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
          port_.Read(&image_[received_], kCloneBlockSize - static_cast<std::size_t>(blockFill_));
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
      if (port_.Read(&checksum, 1) == 0)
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
  std::uint32_t errors = port_.TakeErrors();
  if (errors == 0 || state_ == State::WaitHeader)
    return LinkStep::Go();
  state_ = State::WaitHeader;
  return Ask(Problem::BadData, "Bad Receive Data");
}

}  // namespace zq4::link
