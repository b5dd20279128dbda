/*
 * Drives a transmission to the radio as a state machine stepped by Tick() and Notify(), and
 * prepares the image it sends. Press() leaves the idle state by writing the header; each header or
 * block write then passes through WaitSendEcho, where its echo is counted, and WaitRadioAck, which
 * chooses between the next block, a question and the checksum. A pending problem_ halts the steps
 * until Answer() clears it. The image must not change after Press(), because the checksum is
 * computed from it only at the end.
 */
#include "core/link/clone_send.h"

#include <algorithm>
#include <array>

#include "core/model/image_map.h"

namespace zq4::link {

void MergeTemplate(ImageSpan image, ConstImageSpan templateImage) {
  for (std::size_t i = 0; i < kCloneHeaderSize; ++i) image[i] = templateImage[i];
  image[10] = templateImage[6];
  image[11] = templateImage[7];
  image[12] = templateImage[12];
  image[13] = templateImage[13];
}

void RefreshSendActiveChannel(ImageSpan image) {
  const std::uint8_t vfo = image[img::kActiveVfo];
  const std::uint8_t band = image[img::kActiveVfoBand];
  if (vfo > 1 || band > 9)
    return;
  const std::size_t base =
      (vfo == 0 ? img::kVfoARecords : img::kVfoBRecords) + img::kRecordSize * band;
  auto r = [&](std::size_t i) { return image[base + i]; };
  image[7396] = r(0);
  // Byte 17 packs three fields that the copy keeps apart: 0x36 gives 1 here (bits 2-3), 2 in 7399
  // (bits 0-1) and 3 in 7400 (the high four bits).
  image[7397] = static_cast<std::uint8_t>((r(17) >> 2) & 0x03);
  image[7398] = r(1);
  image[7399] = static_cast<std::uint8_t>(r(17) & 0x03);
  image[7400] = static_cast<std::uint8_t>((r(17) >> 4) & 0x0F);
  image[7401] = r(18);
  image[7402] = r(19);
  image[7403] = static_cast<std::uint8_t>(r(5) & 0x03);
  for (std::size_t i = 0; i < 3; ++i) image[7404 + i] = r(2 + i);
  for (std::size_t i = 0; i < 3; ++i) image[7408 + i] = r(14 + i);
  for (std::size_t i = 0; i < 8; ++i) image[7412 + i] = r(6 + i);
  image[7420] = r(20);
  image[7421] = r(21);
}

void CloneSend::Start() {
  Begin();
  BackToIdle();
}

void CloneSend::BackToIdle() {
  state_ = State::SendIdle;
  blocksSent_ = 0;
  echoReceived_ = 0;
  port_.Purge(kPurgeBoth);
  progress_ = 0;
}

LinkStep CloneSend::Press(ConstImageSpan templateImage) {
  if (done_ || !Idle())
    return LinkStep::Go();
  // Tested before the merge, so a refused template leaves the image untouched.
  if (templateImage[8] == 1) {
    return Finish(LinkStep::Failure(
        StopMessage("Template file is for a Japanese Version of the ZQ-4 Radio.\n\n"
                    "This software does not work with that version of the radio.")));
  }
  MergeTemplate(image_, templateImage);
  port_.Purge(kPurgeTransmit);
  int written = 0;
  for (std::size_t i = 0; i < kCloneHeaderSize; ++i) {
    if (port_.Write(&image_[i], 1) != 1)
      break;
    ++written;
  }
  // Only bytes the port took can echo, so a short write lowers the count to wait for.
  echoExpected_ = written;
  echoReceived_ = 0;
  state_ = State::WaitSendEcho;
  blocksSent_ = 0;
  progress_ = 0;
  timeout_ = kSendTimeoutTicks;
  return Finish(LinkStep::Go());
}

bool CloneSend::Waiting() const {
  if (state_ == State::WaitSendEcho)
    return true;
  // blocksSent_ is 0 after the header and 1 after the first block. From 2 on Step() does not wait
  // for the radio, so no time-out runs.
  return state_ == State::WaitRadioAck && blocksSent_ < 2;
}

LinkStep CloneSend::Tick() {
  if (Halted())
    return LinkStep::Go();
  if (state_ == State::SendFinished) {
    // The checksum is on its way; neither its echo nor an answer is read.
    port_.Purge(kPurgeTransmit);
    return Finish(LinkStep::Success());
  }
  if (Waiting()) {
    // Armed with 300, the count is down to 0 after 300 silent ticks and the next tick asks.
    if (timeout_ == 0) {
      problem_ = Problem::Timeout;
      return Finish(LinkStep::Question(kSendTimeoutText, Buttons::Ok));
    }
    --timeout_;
  }
  return Finish(Step());
}

LinkStep CloneSend::Notify() {
  // SendFinished is left to Tick(), so the checksum's own echo does not end the transfer.
  if (Halted() || state_ == State::SendFinished)
    return LinkStep::Go();
  return Finish(Step());
}

LinkStep CloneSend::Answer(zq4::Answer answer) {
  if (done_ || problem_ == Problem::None)
    return LinkStep::Go();
  Problem problem = problem_;
  problem_ = Problem::None;
  if (problem == Problem::AckError && answer != zq4::Answer::Retry) {
    return Finish(LinkStep::Failure());
  }
  // Retry, or OK after a time-out: idle again, Send and Browse Template enabled, the bar at 0.
  BackToIdle();
  return Finish(LinkStep::Go());
}

LinkStep CloneSend::Step() {
  switch (state_) {
    case State::SendIdle:
    case State::SendFinished:
      return LinkStep::Go();
    case State::SendNextBlock: {
      // Block 0 starts at 10 and block 506 at 8106, which ends exactly at 8122.
      std::size_t offset =
          kCloneHeaderSize + kCloneBlockSize * static_cast<std::size_t>(blocksSent_);
      echoExpected_ = static_cast<int>(port_.Write(&image_[offset], kCloneBlockSize));
      ++blocksSent_;
      echoReceived_ = 0;
      state_ = State::WaitSendEcho;
      timeout_ = kSendTimeoutTicks;
      return LinkStep::Go();
    }
    case State::WaitSendEcho: {
      std::array<std::uint8_t, kCloneBlockSize> discard{};
      for (;;) {
        if (echoReceived_ >= echoExpected_) {
          progress_ += echoReceived_;
          echoReceived_ = 0;
          state_ = State::WaitRadioAck;
          return LinkStep::Go();
        }
        // Asking for no more than the missing echo leaves an acknowledgement that follows it
        // queued for WaitRadioAck.
        std::size_t want = static_cast<std::size_t>(echoExpected_ - echoReceived_);
        std::size_t n = port_.Read(discard.data(), std::min(want, discard.size()));
        if (n == 0)
          return LinkStep::Go();
        echoReceived_ += static_cast<int>(n);
        timeout_ = kSendTimeoutTicks;
      }
    }
    case State::WaitRadioAck: {
      if (blocksSent_ >= 2 && blocksSent_ != kCloneBlockCount) {
        state_ = State::SendNextBlock;
        return LinkStep::Go();
      }
      std::uint8_t answer = 0;
      if (port_.Read(&answer, 1) == 1) {
        if (answer != kAck) {
          echoReceived_ = 0;
          state_ = State::SendIdle;
          blocksSent_ = 0;
          // The state is idle already, but Idle() stays false while this is set, so Press() is
          // ignored until the question is answered.
          problem_ = Problem::AckError;
          return LinkStep::Question("Acknowledge Error", Buttons::RetryCancel);
        }
        state_ = State::SendNextBlock;
      }
      // After the last block the radio's byte is optional: an acknowledgement or an empty read
      // both lead here. SendFinished must replace the SendNextBlock set above, or the next write
      // would start past the image.
      if (blocksSent_ == kCloneBlockCount) {
        checksum_ = ImageChecksum(image_);
        echoExpected_ = static_cast<int>(port_.Write(&checksum_, 1));
        state_ = State::SendFinished;
      }
      return LinkStep::Go();
    }
  }
  return LinkStep::Go();
}

}  // namespace zq4::link
