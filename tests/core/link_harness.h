// A radio on a loopback cable and a helper that drives a clone state machine tick by tick, the
// way the dialogs do, without sleeping.
#pragma once

#include <memory>

#include "core/link/comm_port.h"
#include "core/link/link_step.h"
#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"

namespace zq4::link::testing {

// About what the line carries in 10 ms at 9600 baud with 11 bits per byte.
inline constexpr std::size_t kBytesPerTick = 9;

inline RadioSim::Image PatternImage(std::uint8_t seed = 1) {
  RadioSim::Image image{};
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = static_cast<std::uint8_t>((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
  }
  image[0] = 0x0A;
  return image;
}

// How port messages name the rig's port: COM1 on /dev/ttyUSB0, where on Windows the number is
// the device.
#ifdef _WIN32
inline constexpr const char* kRigPortName = "COM1";
#else
inline constexpr const char* kRigPortName = "COM1 (/dev/ttyUSB0)";
#endif

struct Rig {
  explicit Rig(RadioSim sim) : radio(std::move(sim)), cable(std::make_shared<LoopbackCable>()) {
    cable->Attach(&radio);
    port.SetBackend(cable);
    port.LoadSetting("1", "/dev/ttyUSB0");
    opened = port.Open().ok;
  }
  RadioSim radio;
  std::shared_ptr<LoopbackCable> cable;
  CommPort port;
  bool opened = false;
};

struct Run {
  LinkStep step;  // the first step that is not Continue (or the last one)
  int ticks = 0;  // ticks it took
};

// Moves bytes along the cable and steps the machine until it asks or ends, or maxTicks passed.
template <class Machine>
Run Drive(Machine& m, Rig& rig, int maxTicks = 100000, std::size_t perTick = kBytesPerTick) {
  Run run;
  for (run.ticks = 1; run.ticks <= maxTicks; ++run.ticks) {
    if (rig.cable->Advance(perTick) > 0) {
      run.step = m.Notify();
      if (run.step.action != LinkAction::Continue)
        return run;
    }
    run.step = m.Tick();
    if (run.step.action != LinkAction::Continue)
      return run;
  }
  run.ticks = maxTicks;
  return run;
}

}  // namespace zq4::link::testing
