#include "core/link/link_step.h"

#include <algorithm>

#include "core/link/comm_port.h"

namespace zq4::link {

LinkStep LinkStep::Question(std::string text, Buttons buttons) {
  // A question the user answers Retry or Cancel; a notice with OK alone is a warning.
  const Icon icon = buttons == Buttons::Ok ? Icon::Exclamation : Icon::Question;
  return {LinkAction::Ask, Message{std::move(text), kLinkErrorCaption, icon, buttons}, {}};
}

int ProgressPercent(long value, long total) {
  if (total <= 0)
    return 0;
  // 1 of 8 gives 125 tenths, plus 5 is 130, so 13 percent.
  long percent = ((value * 1000 / total) + 5) / 10;
  return static_cast<int>(std::clamp(percent, 0L, 100L));
}

int ProgressFilled(int barLength, int percent) {
  return (barLength * percent + 50) / 100;
}

}  // namespace zq4::link
