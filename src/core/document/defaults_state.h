// The defaults of the run: the buffer of "zq4.def" and where it lives, the 9 kHz mode a template
// switched on, and what the channel editor gives an empty memory channel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/editors/channel_defaults.h"

namespace zq4 {

inline constexpr std::size_t kDefaultsSize = 799;
using DefaultsBuffer = std::array<std::uint8_t, kDefaultsSize>;

struct DefaultsState {
  DefaultsBuffer defaults{};
  std::string defaultsPath;  // "zq4.def", beside the settings file
  bool nineKhzMode = false;  // switched on for the run by a template of a radio whose byte 8 is 2
  ChannelDefaults channelDefaults;  // what the channel editor gives an empty memory channel
};

}  // namespace zq4
