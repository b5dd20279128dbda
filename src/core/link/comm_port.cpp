/*
 * Keeps the user's port choice and guards the backend behind it: reads, writes and queue
 * operations on a closed port do nothing or return 0. Choosing only records a number and a path;
 * Open() and Reopen() use them, and they survive Close(), so a message can still name a lost port.
 * Trouble during a transfer is remembered: failed reads queue in notices_ and a vanished device
 * sets lost_, until the transfer collects them through TakeNotices() and DeviceLost().
 */
#include "core/link/comm_port.h"

#include <algorithm>

#include "core/common/number_text.h"

namespace zq4::link {

namespace {
std::string ComName(int number) {
  return "COM" + std::to_string(number);
}
}  // namespace

std::vector<PortDevice> OrderPortDevices(std::vector<PortDevice> devices) {
  std::stable_sort(devices.begin(), devices.end(), [](const PortDevice& a, const PortDevice& b) {
    if (a.usb != b.usb)
      return a.usb;
    // Paths compare as text, so /dev/ttyUSB10 comes before /dev/ttyUSB2.
    return a.path < b.path;
  });
  return devices;
}

CommPort::CommPort(std::shared_ptr<CommBackend> backend) : backend_(std::move(backend)) {}

void CommPort::SetBackend(std::shared_ptr<CommBackend> backend) {
  // Must come first: Close() calls whatever backend_ points to, and the open device belongs to the
  // old one.
  Close();
  backend_ = std::move(backend);
}

void CommPort::LoadSetting(std::string_view com, std::string_view comDevice,
                           std::string_view overrideDevice) {
  number_ = std::max(Atoi(com), 0);
#ifdef _WIN32
  (void)comDevice;
  device_ = number_ > 0 ? ComName(number_) : std::string();
#else
  device_ = std::string(comDevice);
  if (device_.empty() || number_ > kMaxPortNumber) {
    number_ = 0;
    device_.clear();
  }
#endif
  if (!overrideDevice.empty()) {
    device_ = std::string(overrideDevice);
    number_ = 1;
  }
}

void CommPort::Choose(int number, std::string device) {
  number_ = number;
  device_ = number > 0 ? std::move(device) : std::string();
}

void CommPort::ChooseDevice(std::string device) {
  // Number 0 together with a path marks a choice made by path; Name() and Open() both test for
  // this pair.
  number_ = 0;
  device_ = std::move(device);
}

std::string CommPort::Name() const {
  if (number_ == 0 && !device_.empty())
    return device_;
#ifdef _WIN32
  return ComName(number_);
#else
  if (device_.empty())
    return ComName(number_);
  return ComName(number_) + " (" + device_ + ")";
#endif
}

Outcome CommPort::Open() {
  if (open_)
    Close();
  lost_ = false;
  // Number 0 without a path means nothing was chosen and fails silently. A number without a path,
  // such as 3, goes on to the "COM3: Invalid or unsupported port." message.
  if ((number_ == 0 && device_.empty()) || !backend_)
    return Outcome{false, {}};
  OpenStatus status;
  if (device_.empty()) {
    status.kind = OpenStatus::NoDevice;
  } else {
    status = backend_->open(device_);
  }
  auto failure = [](std::string text) {
    return Outcome::Failure(Message{std::move(text), kPortErrorCaption, Icon::None, Buttons::Ok});
  };
  switch (status.kind) {
    case OpenStatus::Opened:
      break;
    case OpenStatus::NoDevice:
      return failure(Name() + ": Invalid or unsupported port.");
    case OpenStatus::NotSerial:
      return failure(Name() + ": Not a serial port.");
    case OpenStatus::InUse:
      return failure(Name() + ": Is already open.");
    case OpenStatus::PermissionDenied:
      return failure(Name() +
                     ": Permission denied.\nAdd your user to the group that owns the device "
                     "(usually dialout) and log in again.");
    case OpenStatus::Other:
      return failure(Name() + ":  Unknown error #-" + std::to_string(status.code) + ".");
  }
  open_ = true;
  Outcome result;
  if (status.notifyRefused)
    result.messages.push_back(Message{"ERROR", kCommErrorCaption});
  return result;
}

bool CommPort::Reopen() {
  if (open_)
    Close();
  lost_ = false;
  if (!backend_ || device_.empty())
    return false;
  // Only the kind counts here, so a refused receive notification goes unreported, unlike in
  // Open().
  open_ = backend_->open(device_).kind == OpenStatus::Opened;
  return open_;
}

void CommPort::Close() {
  if (!open_)
    return;
  open_ = false;
  // open_ becomes true only after a backend has opened the device, so backend_ is not null here.
  backend_->close();
}

bool CommPort::DeviceLost() {
  CheckLost();
  return lost_;
}

void CommPort::CheckLost() {
  if (open_ && backend_->lost()) {
    // Kept in a flag because a closed port no longer asks the backend; it lasts until ForgetLoss()
    // or the next Open() or Reopen().
    lost_ = true;
    Close();
  }
}

std::size_t CommPort::Read(std::uint8_t* buf, std::size_t n) {
  if (!open_ || n == 0)
    return 0;
  ReadResult r = backend_->read(buf, n);
  if (r.status == ReadResult::DeviceLost) {
    // Whether or not the backend's lost() knows it yet, the device is gone.
    lost_ = true;
    Close();
    return 0;
  }
  if (r.status == ReadResult::Failed) {
    notices_.push_back(Message{"ERROR", kReadErrorCaption});
    return 0;
  }
  // Callers advance their counters by this result, so it must not exceed what they asked for.
  return std::min(r.count, n);
}

std::size_t CommPort::Write(const std::uint8_t* buf, std::size_t n) {
  if (!open_)
    return 0;
  std::size_t written = backend_->write(buf, n);
  // A short count alone is not a loss: the backend decides, and the caller gets the count either
  // way.
  if (written < n)
    CheckLost();
  return written;
}

void CommPort::SendByte(std::uint8_t b) {
  if (!open_)
    return;
  // The caller gets no result; a loss found here shows at its next DeviceLost().
  if (!backend_->sendByte(b))
    CheckLost();
}

std::uint32_t CommPort::TakeErrors() {
  return open_ ? backend_->takeErrors() : 0;
}

void CommPort::Purge(int which) {
  if (open_)
    backend_->purge(which);
}

std::vector<Message> CommPort::TakeNotices() {
  std::vector<Message> out;
  // The swap empties the list, so each notice is handed out once.
  out.swap(notices_);
  return out;
}

Message CommPort::LostMessage() const {
  return Message{Name() +
                     ": The port is no longer there (was the cable unplugged?).\n"
                     "The transfer has been stopped.",
                 kLinkErrorCaption, Icon::Stop, Buttons::Ok};
}

}  // namespace zq4::link
