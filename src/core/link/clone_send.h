// Clone send: the program writes the header byte by byte, waits for the radio's acknowledgement
// after the header and after the first block, streams the other blocks, and ends with the
// checksum. The echo of every byte written is read (and counted) before the next write. The
// dialog calls Start() when it opens, Press() for the Send button, Tick() every 10 ms and
// Notify() when bytes arrived.
#pragma once

#include <cstdint>

#include "core/link/clone_transfer.h"

namespace zq4::link {

// Three seconds of ticks without an answer while waiting for an echo or the radio.
inline constexpr int kSendTimeoutTicks = 300;

// The radio's identification from the template: header 0..9, then bytes 6, 7, 12, 13 of the
// template into image bytes 10..13. The rest of the image is the document's.
void MergeTemplate(ImageSpan image, ConstImageSpan templateImage);

// Brings the radio's copy of its current channel (7396..7421) up to date from the VFO record it
// is on, when it is on one: 7394 = 0 VFO A, 1 VFO B, band in 7395. Anything else (a memory
// channel, a band above 9) leaves the copy as it is. Bytes 7407 and 7411 are not touched.
void RefreshSendActiveChannel(ImageSpan image);

// The question a send waits on.
enum class SendProblem { None, AckError, Timeout };

class CloneSend : public CloneTransfer<SendProblem> {
 public:
  enum class State { SendIdle, WaitSendEcho, WaitRadioAck, SendNextBlock, SendFinished };

  CloneSend(CommPort& port, ImageSpan image) : CloneTransfer(port, image) {}

  // The dialog opens: idle, progress 0, queues purged.
  void Start();
  // The Send button with the template's image (read and checked by the caller). Ignored while a
  // transfer is under way; ends the dialog for a template of the Japanese version.
  LinkStep Press(ConstImageSpan templateImage);
  LinkStep Tick() override;
  LinkStep Notify() override;
  LinkStep Answer(zq4::Answer answer) override;

  State state() const { return state_; }
  // Send and Browse Template are enabled only while idle.
  bool Idle() const { return state_ == State::SendIdle && problem_ == Problem::None; }
  int BlocksSent() const { return blocksSent_; }
  std::uint8_t ChecksumSent() const { return checksum_; }

 private:
  using Problem = SendProblem;

  LinkStep Step();
  void BackToIdle();
  bool Waiting() const;

  State state_ = State::SendIdle;
  int blocksSent_ = 0;
  int echoExpected_ = 0;
  int echoReceived_ = 0;
  int timeout_ = 0;
  std::uint8_t checksum_ = 0;
};

}  // namespace zq4::link
