// Clone send: the program writes the header byte by byte, waits for the radio's acknowledgement
// after the header and after the first block, streams the other blocks, and ends with the
// checksum. The echo of every byte written is read (and counted) before the next write. The
// dialog calls Start() when it opens, Press() for the Send button, Tick() every 10 ms and
// Notify() when bytes arrived.
#pragma once

#include <cstdint>

#include "core/link/comm_port.h"
#include "core/link/link_step.h"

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

class CloneSend : public LinkMachine {
 public:
  enum class State { SendIdle, WaitSendEcho, WaitRadioAck, SendNextBlock, SendFinished };

  CloneSend(CommPort& port, ImageSpan image) : port_(port), image_(image) {}

  // The dialog opens: idle, progress 0, queues purged.
  void Start();
  // The Send button with the template's image (read and checked by the caller). Ignored while a
  // transfer is under way; ends the dialog for a template of the Japanese version.
  LinkStep Press(ConstImageSpan templateImage);
  LinkStep Tick() override;
  LinkStep Notify() override;
  LinkStep Answer(zq4::Answer answer) override;
  void Cancel() override { done_ = true; }

  State state() const { return state_; }
  // Send and Browse Template are enabled only while idle.
  bool Idle() const { return state_ == State::SendIdle && problem_ == Problem::None; }
  int BlocksSent() const { return blocksSent_; }
  long ProgressValue() const override { return progress_; }
  std::uint8_t ChecksumSent() const { return checksum_; }
  bool Done() const { return done_; }

 private:
  enum class Problem { None, AckError, Timeout };

  LinkStep Step();
  LinkStep Finish(LinkStep step);
  void BackToIdle();
  bool Waiting() const;

  CommPort& port_;
  ImageSpan image_;
  State state_ = State::SendIdle;
  int blocksSent_ = 0;
  int echoExpected_ = 0;
  int echoReceived_ = 0;
  long progress_ = 0;
  int timeout_ = 0;
  std::uint8_t checksum_ = 0;
  Problem problem_ = Problem::None;
  bool done_ = false;
};

}  // namespace zq4::link
