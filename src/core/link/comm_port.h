// CommPort: the program's one serial port. It knows which port the user chose (none, or
// COM1..COM9 naming a device), opens and closes it over a CommBackend, and offers the
// non-blocking reads, writes and queue operations the clone dialogs need. Failures come back as
// the messages the user sees; a device that vanishes while open closes the port and is reported
// by the transfer that notices it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/link/comm_backend.h"

namespace zq4::link {

inline constexpr const char* kPortErrorCaption = "Com port error";
inline constexpr const char* kCommErrorCaption = "Comm Error";
inline constexpr const char* kReadErrorCaption = "Read Error";
inline constexpr const char* kLinkErrorCaption = "Communications Error";
inline constexpr int kMaxPortNumber = 9;

// Serial devices as the Setup Port dialog numbers them: USB adapters first, then by path.
std::vector<PortDevice> OrderPortDevices(std::vector<PortDevice> devices);

class CommPort {
 public:
  explicit CommPort(std::shared_ptr<CommBackend> backend = nullptr);

  void SetBackend(std::shared_ptr<CommBackend> backend);
  CommBackend* Backend() const { return backend_.get(); }

  // Takes the saved choice: "Com" (converted like atoi, negative becomes 0) and "ComDevice".
  // Without a device a number means no port here, because the n-th device of today need not be
  // the one chosen then; so does a number above COM9, which no Setup Port entry can give. A
  // non-empty override (the ZQ4M_PORT environment variable) replaces the device and makes it COM1.
  void LoadSetting(std::string_view com, std::string_view comDevice,
                   std::string_view overrideDevice = {});
  // The choice of the Setup Port dialog; does not open anything.
  void Choose(int number, std::string device);
  // A device given by its path that is not among the numbered ones (the command-line tool's
  // --port): messages name it by its path.
  void ChooseDevice(std::string device);

  int Number() const { return number_; }
  const std::string& Device() const { return device_; }
  // The port as messages name it: "COM1 (/dev/ttyUSB0)", or "COM1" when no device is known, or
  // the bare path of a device chosen by path.
  std::string Name() const;

  // Closes first when open. No port chosen fails without a message. The outcome carries the message
  // of a failed open ("Com port error"), or the notice of a refused receive notification, after
  // which the port is open all the same.
  Outcome Open();
  // Opens the current choice again without any message (restoring the previous port).
  bool Reopen();
  void Close();
  bool IsOpen() const { return open_; }

  // One non-blocking read; a failed read leaves a "Read Error" notice and counts as nothing.
  std::size_t Read(std::uint8_t* buf, std::size_t n);
  std::size_t Write(const std::uint8_t* buf, std::size_t n);
  void SendByte(std::uint8_t b);
  std::uint32_t TakeErrors();
  void Purge(int which);

  // Messages the port produced on the way (read errors), to show before anything else.
  std::vector<Message> TakeNotices();
  // True after the device vanished under an open port (a hang-up, an end of file, a pulled USB
  // adapter); the port has been closed then.
  bool DeviceLost();
  Message LostMessage() const;
  // The loss has been reported: the port is merely closed from now on.
  void ForgetLoss() { lost_ = false; }

 private:
  void CheckLost();

  std::shared_ptr<CommBackend> backend_;
  int number_ = 0;
  std::string device_;
  bool open_ = false;
  bool lost_ = false;
  std::vector<Message> notices_;
};

}  // namespace zq4::link
