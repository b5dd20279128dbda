// A message the program shows the user: its text, caption, icon and buttons. Core operations
// return it with their outcome; the desktop program shows it through one seam (ShowMessage), the
// command-line tool prints it. Texts are UTF-8; radio bytes inside them are converted with
// RadioTextToUtf8 (core/common/radio_text.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zq4 {

enum class Icon { None, Stop, Exclamation, Question, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

inline constexpr const char* kProgramTitle = "ZQ-4M Programmer";

struct Message {
  std::string text;
  std::string caption;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;

  bool operator==(const Message&) const = default;
};

// The result of an operation that can fail. `ok` is the success flag; `messages` are the boxes
// the operation would have shown, in order (a success may carry one too, such as a warning after
// which loading went on).
struct Outcome {
  bool ok = true;
  std::vector<Message> messages;

  static Outcome Success() { return {}; }
  static Outcome Failure(Message m) { return {false, {std::move(m)}}; }
};

// The program's own stop-icon message about files and the document.
inline Message StopMessage(std::string text) {
  return Message{std::move(text), kProgramTitle, Icon::Stop, Buttons::Ok};
}

}  // namespace zq4
