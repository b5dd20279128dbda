// The serial port on Windows, on the system's communications functions: \\.\COMn opened with
// CreateFileW, 9600 8N2 through SetCommState, reads that never wait (SetCommTimeouts), DTR and RTS
// through EscapeCommFunction, line errors and the queue from ClearCommError, and the ports listed
// from the system's serial-port registry key. Nothing tells it that bytes arrived: the link
// driver's 10 ms timer reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/link/comm_backend.h"

namespace zq4::qtport {

class WinSerialBackend : public link::CommBackend {
 public:
  WinSerialBackend() = default;
  ~WinSerialBackend() override;
  WinSerialBackend(const WinSerialBackend&) = delete;
  WinSerialBackend& operator=(const WinSerialBackend&) = delete;

  link::OpenStatus open(const std::string& device) override;
  void close() override;
  link::ReadResult read(std::uint8_t* buf, std::size_t n) override;
  std::size_t write(const std::uint8_t* buf, std::size_t n) override;
  bool sendByte(std::uint8_t b) override;
  std::uint32_t takeErrors() override;
  void purge(int which) override;
  bool lost() const override { return lost_; }
  std::vector<link::PortDevice> enumerate() override;

  // "COM5" -> "\\.\COM5" (the form that also reaches COM10 and above); other names unchanged.
  static std::wstring DevicePath(const std::string& device);

 private:
  // A failed call on an open port: the device gone (a USB adapter pulled out) releases it.
  void Failed(unsigned long error);

  void* handle_ = nullptr;  // HANDLE; null when closed
  bool lost_ = false;
};

}  // namespace zq4::qtport
