// The simulated radio on the program's port over a loopback cable, for the dialogs of the Radio
// menu: the cable's two devices, how the program names their ports, and a timer that carries
// about what the line carries.
#pragma once

#include <QTimer>
#include <memory>

#include "core/link/loopback_cable.h"
#include "core/link/radio_sim.h"
#include "ui/app/app_state.h"
#include "ui/link/link_port.h"

namespace zq4::test {

// On Windows the number is the device (COM1 is COM1); elsewhere COM1 and COM2 stand for the
// devices chosen for them.
#ifdef _WIN32
constexpr const char* kDevice1 = "COM1";
constexpr const char* kDevice2 = "COM2";
constexpr const char* kPort1 = "COM1";
constexpr const char* kPort2 = "COM2";
constexpr const char* kSetupEntry1 = "COM1";
#else
constexpr const char* kDevice1 = "/dev/ttyUSB0";
constexpr const char* kDevice2 = "/dev/ttyUSB1";
constexpr const char* kPort1 = "COM1 (/dev/ttyUSB0)";
constexpr const char* kPort2 = "COM2 (/dev/ttyUSB1)";
constexpr const char* kSetupEntry1 = "COM1 - /dev/ttyUSB0 (FT232R USB UART)";
#endif

struct CableRig {
  enum class Radio { Waiting, Started };  // whether the radio starts with the rig
  explicit CableRig(link::RadioSim sim, Radio start = Radio::Waiting)
      : radio(std::move(sim)), cable(std::make_shared<link::LoopbackCable>()) {
    cable->Attach(&radio);
    cable->SetDevices({{kDevice1, "FT232R USB UART", true}, {kDevice2, "", true}});
    SetLinkBackend(App().port, cable);
    App().port.Choose(1, kDevice1);
    App().port.Open();
    if (start == Radio::Started)
      radio.Start();
    pump.setTimerType(Qt::PreciseTimer);
    pump.setInterval(2);
    QObject::connect(&pump, &QTimer::timeout, [this] { cable->Advance(16); });
    pump.start();
  }
  ~CableRig() { SetLinkBackend(App().port, nullptr); }
  CableRig(const CableRig&) = delete;
  CableRig& operator=(const CableRig&) = delete;

  link::RadioSim radio;
  std::shared_ptr<link::LoopbackCable> cable;
  QTimer pump;
};

}  // namespace zq4::test
