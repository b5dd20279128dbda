// The test backend of CommPort: an in-memory single-wire cable. Every byte the program sends is
// echoed back to it and reaches the simulated radio; the radio's bytes reach the program as the
// test moves them along. The cable can also fail the way real ones do: line errors, a refused
// open, a failed read, a device that vanishes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/link/comm_backend.h"
#include "core/link/radio_sim.h"

namespace zq4::link {

class LoopbackCable : public CommBackend {
 public:
  explicit LoopbackCable(RadioSim* radio = nullptr) : radio_(radio) {}

  void Attach(RadioSim* radio) { radio_ = radio; }
  // Moves up to maxBytes of the radio's output (and paced echo) onto the program's receive
  // queue, and notifies the program when something arrived.
  std::size_t Advance(std::size_t maxBytes);

  // Echo bytes travel at the pace of Advance() like the radio's, instead of at once.
  void PaceEcho(bool on) { paceEcho_ = on; }
  // The most echo bytes still unread when the program wrote a block (0: it always waited).
  std::size_t EchoUnreadAtWrite() const { return echoUnreadAtWrite_; }

  // Faults.
  void InjectErrors(std::uint32_t flags) { errors_ |= flags; }
  void Vanish() { lost_ = true; }
  void FailReads(int count) { failReads_ = count; }
  void SetOpenResult(OpenStatus status) { openResult_ = status; }
  void SetOpenResult(const std::string& device, OpenStatus status) {
    openResults_[device] = status;
  }
  int Opens() const { return opens_; }
  void SetDevices(std::vector<PortDevice> devices) { devices_ = std::move(devices); }

  // What the program transmitted, in order, whoever took it.
  const std::vector<std::uint8_t>& Transmitted() const { return transmitted_; }
  bool IsOpen() const { return open_; }
  const std::string& OpenedDevice() const { return device_; }
  int Purges(int which) const { return which == kPurgeReceive ? rxPurges_ : txPurges_; }

  OpenStatus open(const std::string& device) override;
  void close() override;
  ReadResult read(std::uint8_t* buf, std::size_t n) override;
  std::size_t write(const std::uint8_t* buf, std::size_t n) override;
  bool sendByte(std::uint8_t b) override;
  std::uint32_t takeErrors() override;
  void purge(int which) override;
  bool lost() const override { return lost_; }
  void setReadyRead(std::function<void()> callback) override { readyRead_ = std::move(callback); }
  std::vector<PortDevice> enumerate() override { return devices_; }

 private:
  void Carry(std::uint8_t b);

  RadioSim* radio_;
  std::function<void()> readyRead_;
  std::deque<std::uint8_t> rx_;
  std::deque<std::uint8_t> echo_;  // paced echo still on the wire
  std::vector<std::uint8_t> transmitted_;
  std::vector<PortDevice> devices_;
  OpenStatus openResult_;
  std::map<std::string, OpenStatus> openResults_;
  int opens_ = 0;
  std::string device_;
  std::uint32_t errors_ = 0;
  int failReads_ = 0;
  int rxPurges_ = 0;
  int txPurges_ = 0;
  std::size_t echoUnread_ = 0;
  std::size_t echoUnreadAtWrite_ = 0;
  bool paceEcho_ = false;
  bool open_ = false;
  bool lost_ = false;
};

}  // namespace zq4::link
