/*
 * Plays the radio's half of a clone transfer as a state machine over phase_. A sending radio
 * queues its header in Start, and each acknowledgement passed to Hear releases the next part,
 * until the one after the checksum completes the transfer. A receiving radio counts bytes in Hear,
 * queues its answers at fixed counts and compares the checksum at the end. Answers and data wait
 * in out_ for HasOutput and PopOutput; Start must run first, since Hear ignores everything while
 * idle.
 */
#include "core/link/radio_sim.h"

#include "core/document/data_file_checksum.h"

namespace zq4::link {

namespace {
constexpr std::uint8_t kAckByte = 0x06;
constexpr std::uint8_t kNakByte = 0x15;
constexpr std::uint8_t kAbortByte = 0xFF;
constexpr std::uint8_t kHeaderFirst = 0x0A;
constexpr long kHeaderBytes = 10;
// Counted from the start of the image, so the first block is bytes 10 to 25, 16 bytes long.
constexpr long kFirstBlockEnd = 26;

std::uint8_t Sum(const RadioSim::Image& image) {
  return ImageChecksum(image);
}
}  // namespace

RadioSim RadioSim::Sender(const Image& image, SimFaults faults) {
  return RadioSim(Role::Sending, image, faults);
}

RadioSim RadioSim::Receiver(SimFaults faults) {
  return RadioSim(Role::Receiving, Image{}, faults);
}

void RadioSim::Queue(std::size_t from, std::size_t count) {
  out_.insert(out_.end(), image_.begin() + static_cast<long>(from),
              image_.begin() + static_cast<long>(from + count));
}

// Rearms the one-time wrong acknowledgement, but echoes_ runs on, so the every-n-th echo faults
// keep their count across restarts.
void RadioSim::Start() {
  out_.clear();
  phase_ = Phase::Header;
  transferred_ = 0;
  silent_ = false;
  aborted_ = false;
  nakDone_ = false;
  noisePending_ = 0;
  if (role_ == Role::Receiving)
    return;
  // Noise never holds the header's first byte, so the program starts with the real header.
  for (int i = 0; i < faults_.noise; ++i) {
    // The remainder stays below 0xC0, so the noise lies between 0x30 and 0xEF: 0x30, 0x55, 0x7A
    // and so on.
    auto b = static_cast<std::uint8_t>(0x30 + (i * 37) % 0xC0);
    out_.push_back(b == 0x0A ? 0x0B : b);
  }
  noisePending_ = faults_.noise;
  Queue(0, kHeaderBytes);
}

std::uint8_t RadioSim::OnWire(std::uint8_t b) {
  // Only the first acknowledgement of the header is replaced. Hear then receives 0x15 and fails
  // the transfer.
  if (role_ == Role::Sending && faults_.nak && !nakDone_ && b == kAckByte &&
      phase_ == Phase::Header) {
    nakDone_ = true;
    return kNakByte;
  }
  return b;
}

void RadioSim::Hear(std::uint8_t b) {
  if (silent_ || phase_ == Phase::Idle || phase_ == Phase::Completed || phase_ == Phase::Failed) {
    return;
  }
  if (role_ == Role::Sending) {
    if (b == kAbortByte)
      aborted_ = true;
    if (b != kAckByte) {  // anything but an acknowledgement stops the radio
      out_.clear();
      phase_ = Phase::Failed;
      return;
    }
    switch (phase_) {
      case Phase::Header:
        Queue(kHeaderBytes, kFirstBlockEnd - kHeaderBytes);
        phase_ = Phase::Block0;
        break;
      case Phase::Block0: {
        Queue(kFirstBlockEnd, kImageSize - kFirstBlockEnd);
        std::uint8_t checksum = Sum(image_);
        // The cast wraps a checksum of 0xFF to 0x00, so the bad one always differs.
        out_.push_back(faults_.badChecksum ? static_cast<std::uint8_t>(checksum + 1) : checksum);
        phase_ = Phase::Final;
        break;
      }
      case Phase::Final:
        phase_ = Phase::Completed;
        break;
      default:
        break;
    }
    return;
  }
  // A receiving radio waits for the header's first byte: whatever comes before it (a cable
  // test) is not a transfer.
  if (transferred_ == 0 && b != kHeaderFirst)
    return;
  // A receiving radio stores the image, answers after the header and the first block, and
  // checks the checksum that follows the last block.
  ++transferred_;
  // The count is already raised, so byte n lands at index n - 1, and the first byte past
  // kImageSize is taken as the checksum.
  if (transferred_ <= static_cast<long>(kImageSize)) {
    image_[static_cast<std::size_t>(transferred_ - 1)] = b;
  } else {
    phase_ = b == Sum(image_) ? Phase::Completed : Phase::Failed;
  }
  // Tested after storing but before answering: with stopAfter 10 the header is kept and never
  // acknowledged.
  if (faults_.stopAfter >= 0 && transferred_ >= faults_.stopAfter) {
    silent_ = true;
    out_.clear();
    return;
  }
  if (transferred_ == kHeaderBytes) {
    if (!faults_.noAck)
      out_.push_back(kAckByte);
    phase_ = Phase::Block0;
  } else if (transferred_ == kFirstBlockEnd) {
    // The radio moves on to Rest even after a wrong acknowledgement; stopping is up to the
    // program.
    out_.push_back(faults_.nak && !nakDone_ ? kNakByte : kAckByte);
    nakDone_ = nakDone_ || faults_.nak;
    phase_ = Phase::Rest;
  }
}

std::optional<std::uint8_t> RadioSim::Echo(std::uint8_t onWire) {
  if (!LineAlive() || faults_.noEcho)
    return std::nullopt;
  // Lost echoes count too, and loss is tested before change: with dropEvery 2 and changeEvery 3,
  // echo 3 comes back altered and echo 6 is lost.
  ++echoes_;
  if (faults_.dropEvery > 0 && echoes_ % faults_.dropEvery == 0)
    return std::nullopt;
  if (faults_.changeEvery > 0 && echoes_ % faults_.changeEvery == 0)
    return static_cast<std::uint8_t>(onWire ^ 0x04);
  return onWire;
}

bool RadioSim::HasOutput() const {
  return !silent_ && !out_.empty();
}

// Call only while HasOutput is true, since front on an empty deque is undefined.
std::uint8_t RadioSim::PopOutput() {
  std::uint8_t b = out_.front();
  out_.pop_front();
  // Noise is left out of the stop count: with noise 4 and stopAfter 10, the radio falls silent
  // after 14 bytes.
  if (noisePending_ > 0) {
    --noisePending_;
    return b;
  }
  if (role_ == Role::Sending && faults_.stopAfter >= 0 && ++transferred_ >= faults_.stopAfter) {
    silent_ = true;
  }
  return b;
}

}  // namespace zq4::link
