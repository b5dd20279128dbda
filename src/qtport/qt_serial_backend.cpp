#include "qtport/qt_serial_backend.h"

#include <QSerialPortInfo>
#include <cerrno>

#include "qtport/device_claim.h"

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace zq4::qtport {

using link::OpenStatus;
using link::ReadResult;

QtSerialBackend::QtSerialBackend() {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] {
    if (readyRead_)
      readyRead_();
  });
  QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
    // A USB adapter pulled out, or the other end of a pseudo-terminal closed: the device is gone
    // for good. A hung-up device keeps reporting readable and every read returns nothing, so
    // a failed read is looked at closely.
    if (e == QSerialPort::NoError || !port_.isOpen() || lost_)
      return;
    if (e == QSerialPort::ResourceError || HungUp())
      Lose();
  });
}

bool QtSerialBackend::HungUp() const {
#ifdef Q_OS_UNIX
  return port_.isOpen() && DeviceHungUp(static_cast<int>(port_.handle()));
#else
  return false;
#endif
}

void QtSerialBackend::Lose() {
  lost_ = true;  // the transfer, or the next radio command, notices and says so
  // The device is released at once (its read notifier off, its lock file removed), once the
  // port's own notification that found it has returned.
  QMetaObject::invokeMethod(
      &port_,
      [this] {
        if (lost_)
          ReleaseDevice();
      },
      Qt::QueuedConnection);
}

void QtSerialBackend::ReleaseDevice() {
  if (!port_.isOpen())
    return;
  port_.close();
  port_.clearError();
}

QtSerialBackend::~QtSerialBackend() {
  close();
}

OpenStatus QtSerialBackend::open(const std::string& device) {
  close();
  lost_ = false;
#ifdef Q_OS_UNIX
  // A regular file, a FIFO or a socket is no serial port (and a FIFO could block the open);
  // a device that another program has open, even without a lock file, is not taken from it.
  switch (ClassifyDevice(device)) {
    case DeviceKind::Missing:
      return {OpenStatus::NoDevice, ENOENT};
    case DeviceKind::NotSerial:
      return {OpenStatus::NotSerial, ENOTTY};
    case DeviceKind::Serial:
      break;
  }
  if (OpenedByOtherProcess(device) || LockedByOtherProcess(device))
    return {OpenStatus::InUse, EBUSY};
#endif
  port_.setPortName(QString::fromStdString(device));
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::TwoStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  errno = 0;
  if (!port_.open(QIODevice::ReadWrite)) {
    int code = errno;
    QSerialPort::SerialPortError e = port_.error();
    port_.clearError();
    switch (e) {
      case QSerialPort::DeviceNotFoundError:
        return {OpenStatus::NoDevice, code};
      case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        // Qt says "permission" both for a device we may not open and for one held by another
        // program (exclusive mode or a lock file); only the first is about the user's rights.
        if (::access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
          return {OpenStatus::PermissionDenied, EACCES};
        }
#endif
        return {OpenStatus::InUse, code};
      case QSerialPort::OpenError:
        return {OpenStatus::InUse, code};
      default:
        // A character device that is not a terminal (/dev/null).
        if (code == ENOTTY)
          return {OpenStatus::NotSerial, code};
        return {OpenStatus::Other, code != 0 ? code : static_cast<int>(e)};
    }
  }
#ifdef Q_OS_UNIX
  // Held while open: the exclusive advisory lock (which the system drops when the process ends,
  // however it ends) and the exclusive-use flag.
  if (!ClaimDevice(static_cast<int>(port_.handle()))) {
    port_.close();
    port_.clearError();
    return {OpenStatus::InUse, EBUSY};
  }
#endif
  // A device without modem lines (a pseudo-terminal) refuses DTR and RTS: that is no failure.
  port_.setDataTerminalReady(true);
  port_.setRequestToSend(true);
  port_.clearError();
  ReadCounters(nullptr);
  return {};
}

void QtSerialBackend::close() {
  if (!port_.isOpen())
    return;
  port_.setDataTerminalReady(false);
  port_.setRequestToSend(false);
  port_.close();
  port_.clearError();
}

ReadResult QtSerialBackend::read(std::uint8_t* buf, std::size_t n) {
  if (lost_)
    return {0, ReadResult::DeviceLost};
  if (!port_.isOpen())
    return {0, ReadResult::Ok};
  qint64 got = port_.read(reinterpret_cast<char*>(buf), static_cast<qint64>(n));
  if (got < 0) {
    if (lost_ || port_.error() == QSerialPort::ResourceError || HungUp()) {
      Lose();
      return {0, ReadResult::DeviceLost};
    }
    port_.clearError();
    return {0, ReadResult::Failed};
  }
  // Nothing waiting: a device that hung up says so only when asked.
  if (got == 0 && (lost_ || HungUp())) {
    Lose();
    return {0, ReadResult::DeviceLost};
  }
  return {static_cast<std::size_t>(got), ReadResult::Ok};
}

std::size_t QtSerialBackend::write(const std::uint8_t* buf, std::size_t n) {
  if (lost_ || !port_.isOpen())
    return 0;
  qint64 put = port_.write(reinterpret_cast<const char*>(buf), static_cast<qint64>(n));
  if (put < 0) {
    if (HungUp())
      Lose();
    return 0;
  }
  // The write is synchronous: the bytes go to the driver now, not at the next event.
  port_.flush();
  if (port_.bytesToWrite() > 0)
    port_.waitForBytesWritten(1000);
  if (!lost_ && HungUp())
    Lose();
  return lost_ ? 0 : static_cast<std::size_t>(put);
}

bool QtSerialBackend::sendByte(std::uint8_t b) {
  if (write(&b, 1) != 1)
    return false;
#ifdef Q_OS_UNIX
  // The byte is on the line when this returns: an abort byte followed by the restart's purge
  // of the transmit queue still reaches the radio.
  DrainOutput(static_cast<int>(port_.handle()), 50);
#endif
  return !lost_;
}

void QtSerialBackend::ReadCounters(std::uint32_t* flags) {
#ifdef Q_OS_LINUX
  serial_icounter_struct c{};
  if (!port_.isOpen() || ::ioctl(static_cast<int>(port_.handle()), TIOCGICOUNT, &c) != 0) {
    return;  // a device that cannot tell (a pseudo-terminal) reports no errors
  }
  if (flags) {
    if (c.frame != frame_)
      *flags |= link::kErrorFraming;
    if (c.overrun != overrun_)
      *flags |= link::kErrorOverrun;
    if (c.parity != parity_)
      *flags |= link::kErrorParity;
    if (c.buf_overrun != bufOverrun_)
      *flags |= link::kErrorQueueOverflow;
  }
  frame_ = c.frame;
  overrun_ = c.overrun;
  parity_ = c.parity;
  bufOverrun_ = c.buf_overrun;
#elif defined(Q_OS_WIN)
  // The driver keeps the line errors since the last call and clears them with it; the call at
  // open throws away what an earlier user of the port left.
  DWORD errors = 0;
  if (!port_.isOpen() || !::ClearCommError(port_.handle(), &errors, nullptr)) {
    return;
  }
  if (flags) {
    if (errors & CE_FRAME)
      *flags |= link::kErrorFraming;
    if (errors & CE_OVERRUN)
      *flags |= link::kErrorOverrun;
    if (errors & CE_RXPARITY)
      *flags |= link::kErrorParity;
    if (errors & CE_RXOVER)
      *flags |= link::kErrorQueueOverflow;
  }
#else
  (void)flags;
#endif
}

std::uint32_t QtSerialBackend::takeErrors() {
  std::uint32_t flags = 0;
  ReadCounters(&flags);
  return flags;
}

void QtSerialBackend::purge(int which) {
  if (!port_.isOpen())
    return;
  QSerialPort::Directions d;
  if (which & link::kPurgeTransmit)
    d |= QSerialPort::Output;
  if (which & link::kPurgeReceive)
    d |= QSerialPort::Input;
  port_.clear(d);
}

std::vector<link::PortDevice> QtSerialBackend::enumerate() {
  std::vector<link::PortDevice> devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    QString description = info.description();
    if (description.isEmpty())
      description = info.manufacturer();
    devices.push_back({info.systemLocation().toStdString(), description.toStdString(),
                       info.hasVendorIdentifier()});
  }
  return devices;
}

}  // namespace zq4::qtport
