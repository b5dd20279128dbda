// The message box of an input error in the settings editors: stop icon, caption "Input Error".
#pragma once

#include <string>

#include "core/common/message.h"

namespace zq4 {

inline constexpr const char* kInputErrorCaption = "Input Error";

inline Message InputErrorMessage(std::string text) {
  return Message{std::move(text), kInputErrorCaption, Icon::Stop, Buttons::Ok};
}

}  // namespace zq4
