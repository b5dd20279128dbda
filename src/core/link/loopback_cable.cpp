/*
 * Plays a serial port with queues in memory. Each byte the program sends passes through Carry,
 * which records it, lets the attached radio alter, echo and hear it, and puts the echo into rx_
 * or, when paced, into echo_. Advance moves paced echo and then radio output into rx_, which read
 * drains. A lost or closed cable accepts no writes.
 */
#include "core/link/loopback_cable.h"

#include <algorithm>
#include <optional>

namespace zq4::link {

std::size_t LoopbackCable::Advance(std::size_t maxBytes) {
  std::size_t moved = 0;
  // Echo and radio output share one budget, echo first: with 3 echo bytes waiting and maxBytes 5,
  // at most 2 radio bytes follow.
  while (moved < maxBytes && !echo_.empty()) {
    rx_.push_back(echo_.front());
    echo_.pop_front();
    ++moved;
  }
  while (radio_ && moved < maxBytes && radio_->HasOutput()) {
    std::uint8_t b = radio_->PopOutput();
    // The byte has already left the radio, so a closed or lost cable drops it, yet it still counts
    // as moved.
    if (open_ && !lost_)
      rx_.push_back(b);
    ++moved;
  }
  if (moved > 0 && readyRead_)
    readyRead_();
  return moved;
}

OpenStatus LoopbackCable::open(const std::string& device) {
  auto found = openResults_.find(device);
  OpenStatus result = found != openResults_.end() ? found->second : openResult_;
  if (result.kind == OpenStatus::Opened) {
    ++opens_;
    open_ = true;
    lost_ = false;
    device_ = device;
  }
  return result;
}

void LoopbackCable::close() {
  open_ = false;
  rx_.clear();
}

ReadResult LoopbackCable::read(std::uint8_t* buf, std::size_t n) {
  if (lost_)
    return {0, ReadResult::DeviceLost};
  if (failReads_ > 0) {
    --failReads_;
    return {0, ReadResult::Failed};
  }
  std::size_t count = 0;
  while (count < n && !rx_.empty()) {
    buf[count++] = rx_.front();
    rx_.pop_front();
  }
  // The count read may include radio bytes, so the subtraction is capped to keep the unsigned
  // counter from wrapping: 3 unread and 5 read gives 0.
  echoUnread_ -= std::min(echoUnread_, count);
  return {count, ReadResult::Ok};
}

void LoopbackCable::Carry(std::uint8_t b) {
  transmitted_.push_back(b);
  // The order matters: the echo is queued before Hear can queue an answer, and a byte that
  // silences the radio in Hear has still been echoed.
  std::uint8_t onWire = radio_ ? radio_->OnWire(b) : b;
  std::optional<std::uint8_t> back = radio_ ? radio_->Echo(onWire) : onWire;
  if (back) {
    (paceEcho_ ? echo_ : rx_).push_back(*back);
    ++echoUnread_;
  }
  if (radio_)
    radio_->Hear(onWire);
}

std::size_t LoopbackCable::write(const std::uint8_t* buf, std::size_t n) {
  if (lost_ || !open_)
    return 0;
  // Sampled before this block adds its own echo; single-byte writes are not measured.
  if (n > 1)
    echoUnreadAtWrite_ = std::max(echoUnreadAtWrite_, echoUnread_);
  for (std::size_t i = 0; i < n; ++i) Carry(buf[i]);
  return n;
}

bool LoopbackCable::sendByte(std::uint8_t b) {
  if (lost_ || !open_)
    return false;
  Carry(b);
  return true;
}

std::uint32_t LoopbackCable::takeErrors() {
  std::uint32_t e = errors_;
  errors_ = 0;
  return e;
}

void LoopbackCable::purge(int which) {
  if (which & kPurgeReceive) {
    rx_.clear();
    echo_.clear();
    echoUnread_ = 0;
    ++rxPurges_;
  }
  if (which & kPurgeTransmit)
    ++txPurges_;
}

}  // namespace zq4::link
