// What a clone dialog does after each step of a transfer, the clone constants, and the
// arithmetic of the percentage bar.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/common/message.h"
#include "core/document/data_file_checksum.h"
#include "core/model/radio_data_file.h"

namespace zq4::link {

inline constexpr std::size_t kCloneHeaderSize = 10;
inline constexpr std::size_t kCloneBlockSize = 16;
inline constexpr int kCloneBlockCount = 507;  // 10 + 507 x 16 = 8122
inline constexpr std::uint8_t kHeaderFirstByte = 0x0A;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kAbort = 0xFF;
inline constexpr int kTickMilliseconds = 10;

// The time-out questions of the receive and the send; their second line points to the cable test.
inline constexpr const char* kReceiveTimeoutText =
    "Receive Timeout\nRadio > Test cable... checks the cable.";
inline constexpr const char* kSendTimeoutText =
    "Timeout waiting for ZQ-4 response\nRadio > Test cable... checks the cable.";

using ImageSpan = std::span<std::uint8_t, kImageSize>;
using ConstImageSpan = std::span<const std::uint8_t, kImageSize>;

// The clone checksum is the data file's image checksum (ImageChecksum): the sum of the 8122
// image bytes modulo 256.

enum class LinkAction {
  Continue,   // keep the timer running
  Ask,        // stop the timer, show `message`, pass the answer to Answer()
  Succeeded,  // end the dialog with success
  Failed,     // end the dialog with failure, after showing `message` when it has a text
};

struct LinkStep {
  LinkAction action = LinkAction::Continue;
  Message message;
  std::vector<Message> notices;  // shown first, whatever the action (a failed read)

  static LinkStep Go() { return {}; }
  static LinkStep Question(std::string text, Buttons buttons);
  static LinkStep Success() { return {LinkAction::Succeeded, {}, {}}; }
  static LinkStep Failure() { return {LinkAction::Failed, {}, {}}; }
  static LinkStep Failure(Message m) { return {LinkAction::Failed, std::move(m), {}}; }
};

// A clone transfer as its dialog drives it.
class LinkMachine {
 public:
  virtual ~LinkMachine() = default;
  virtual LinkStep Tick() = 0;                      // the 10 ms timer
  virtual LinkStep Notify() = 0;                    // bytes arrived
  virtual LinkStep Answer(zq4::Answer answer) = 0;  // the answer to the last question
  virtual void Cancel() = 0;                        // Cancel or the close box; sends nothing
  // Ctrl+C of the command-line tool: Cancel, and whatever the radio must be told on the way.
  virtual void Interrupt() { Cancel(); }
  virtual long ProgressValue() const = 0;  // what the bar shows
};

// The nearest whole percent of value/total, at most 100.
int ProgressPercent(long value, long total);
// Pixels of a bar of barLength filled for a percentage.
int ProgressFilled(int barLength, int percent);

}  // namespace zq4::link
