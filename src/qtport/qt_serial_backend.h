// The serial port over QSerialPort: the radio's line settings, DTR and RTS held on, non-blocking
// reads from what has arrived, the driver's error counters for line errors, and the devices the
// system knows. It is a CommBackend, never a QSerialPort subclass, so every transfer also runs
// over the LoopbackCable in tests.
#pragma once

#include <QSerialPort>
#include <functional>

#include "core/link/comm_backend.h"

namespace zq4::qtport {

class QtSerialBackend : public link::CommBackend {
 public:
  QtSerialBackend();
  ~QtSerialBackend() override;

  // Called when bytes arrived (the port's receive notification).
  void setReadyRead(std::function<void()> callback) override { readyRead_ = std::move(callback); }

  link::OpenStatus open(const std::string& device) override;
  void close() override;
  link::ReadResult read(std::uint8_t* buf, std::size_t n) override;
  std::size_t write(const std::uint8_t* buf, std::size_t n) override;
  bool sendByte(std::uint8_t b) override;
  std::uint32_t takeErrors() override;
  void purge(int which) override;
  bool lost() const override { return lost_; }
  std::vector<link::PortDevice> enumerate() override;

 private:
  // True when the open device reports a hang-up.
  bool HungUp() const;
  // The device is gone: marked lost, released as soon as the current notification returns.
  void Lose();
  void ReleaseDevice();
  // Takes the driver's error counters; with `flags`, adds the errors counted since the last look.
  void ReadCounters(std::uint32_t* flags);

  QSerialPort port_;
  std::function<void()> readyRead_;
  bool lost_ = false;
  // The driver's error counters at the last look.
  long frame_ = 0, overrun_ = 0, parity_ = 0, bufOverrun_ = 0;
};

}  // namespace zq4::qtport
