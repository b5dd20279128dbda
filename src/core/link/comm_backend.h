// The serial device under CommPort. The desktop program and the command-line tool use a
// QSerialPort backend; tests use the LoopbackCable. Every operation is non-blocking except write,
// which returns once the driver has taken the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zq4::link {

// Queues for purge().
inline constexpr int kPurgeTransmit = 1;
inline constexpr int kPurgeReceive = 2;
inline constexpr int kPurgeBoth = kPurgeTransmit | kPurgeReceive;

// Line-error flags of takeErrors().
inline constexpr std::uint32_t kErrorFraming = 1;
inline constexpr std::uint32_t kErrorOverrun = 2;
inline constexpr std::uint32_t kErrorParity = 4;
inline constexpr std::uint32_t kErrorQueueOverflow = 8;

struct OpenStatus {
  enum Kind { Opened, NoDevice, NotSerial, PermissionDenied, InUse, Other };
  Kind kind = Opened;
  int code = 0;                // the system's error number for Other
  bool notifyRefused = false;  // opened, but receive notifications cannot be delivered
};

struct ReadResult {
  enum Status { Ok, Failed, DeviceLost };
  std::size_t count = 0;
  Status status = Ok;
};

// A serial device the system knows about.
struct PortDevice {
  std::string path;         // what open() takes, e.g. /dev/ttyUSB0
  std::string description;  // e.g. "FT232R USB UART"; may be empty
  bool usb = false;
};

class CommBackend {
 public:
  virtual ~CommBackend() = default;
  // Opens the device with the radio's line settings (9600 baud, 8 data bits, no parity, 2 stop
  // bits, DTR and RTS on, no flow control).
  virtual OpenStatus open(const std::string& device) = 0;
  // Drops DTR and RTS and releases the device.
  virtual void close() = 0;
  // At most n bytes of what the receive queue holds; never waits.
  virtual ReadResult read(std::uint8_t* buf, std::size_t n) = 0;
  // Returns the count the driver took; fewer than n when the device failed.
  virtual std::size_t write(const std::uint8_t* buf, std::size_t n) = 0;
  // One byte ahead of any queued output.
  virtual bool sendByte(std::uint8_t b) = 0;
  // Line errors since the last call, then cleared; 0 where the device cannot tell.
  virtual std::uint32_t takeErrors() = 0;
  virtual void purge(int which) = 0;
  // The receive notification: called when bytes arrived (a backend without one never calls it).
  virtual void setReadyRead(std::function<void()> callback) { (void)callback; }
  // True once the device has gone away (a USB adapter pulled out) while open.
  virtual bool lost() const = 0;
  // The serial devices present now, in any order.
  virtual std::vector<PortDevice> enumerate() = 0;
};

}  // namespace zq4::link
