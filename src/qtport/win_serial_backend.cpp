/*
 * Drives a serial port through synchronous calls; the state the methods share is the handle and
 * the lost flag. open prepares a local handle and stores it as its last step, and the transfer
 * calls do nothing while the stored one is null. A failed read, write or error query passes its
 * error code to Failed, which closes the handle and sets the lost flag if the code means the
 * device is gone. That flag survives close and is reset only by the next open. Listing the ports
 * needs no open port.
 */
#include "qtport/win_serial_backend.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

#include "core/common/utf8_path.h"

namespace zq4::qtport {

using link::OpenStatus;
using link::ReadResult;

namespace {

HANDLE H(void* h) {
  return static_cast<HANDLE>(h);
}

bool IsComName(const std::string& device) {
  if (device.size() < 4 || device.size() > 6)
    return false;
  std::string head = device.substr(0, 3);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  });
  if (head != "COM")
    return false;
  return std::all_of(device.begin() + 3, device.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Errors of a call on a port whose device has gone away.
bool DeviceGone(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_BAD_COMMAND ||
         error == ERROR_DEVICE_REMOVED || error == ERROR_GEN_FAILURE ||
         error == ERROR_OPERATION_ABORTED || error == ERROR_INVALID_HANDLE ||
         error == ERROR_FILE_NOT_FOUND || error == ERROR_DEVICE_NOT_CONNECTED;
}

std::string Utf8(const std::wstring& w) {
  if (w.empty())
    return {};
  // The first call only measures. The length is passed explicitly, so the count includes no
  // terminator and the string needs no trimming.
  int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
  return s;
}

}  // namespace

std::wstring WinSerialBackend::DevicePath(const std::string& device) {
  std::wstring wide = Utf8Path(device).wstring();
  if (IsComName(device))
    return L"\\\\.\\" + wide;
  return wide;
}

WinSerialBackend::~WinSerialBackend() {
  close();
}

OpenStatus WinSerialBackend::open(const std::string& device) {
  // The port is opened without sharing, so a handle still held here would make reopening the same
  // port fail as in use.
  close();
  lost_ = false;
  std::wstring path = DevicePath(device);
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0 /* no sharing */, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    DWORD e = ::GetLastError();
    switch (e) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
        return {OpenStatus::NoDevice, static_cast<int>(e)};
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        // Another program holds the port: Windows opens a port for one program at a time.
        return {OpenStatus::InUse, static_cast<int>(e)};
      default:
        return {OpenStatus::Other, static_cast<int>(e)};
    }
  }
  // The current settings are read first, so the fields not assigned below keep the driver's
  // values.
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(h, &dcb)) {
    // A file or a device that is no serial port.
    ::CloseHandle(h);
    return {OpenStatus::NotSerial, static_cast<int>(ERROR_INVALID_FUNCTION)};
  }
  dcb.BaudRate = CBR_9600;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = TWOSTOPBITS;
  dcb.fBinary = TRUE;
  dcb.fParity = FALSE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fErrorChar = FALSE;
  // Zero bytes are data and must reach the reader.
  dcb.fNull = FALSE;
  // If this were on, a line error would make reads and writes fail until ClearCommError is called;
  // takeErrors reports such errors separately instead.
  dcb.fAbortOnError = FALSE;
  if (!::SetCommState(h, &dcb)) {
    DWORD e = ::GetLastError();
    ::CloseHandle(h);
    return {OpenStatus::Other, static_cast<int>(e)};
  }
  // Reads return at once with what the queue holds; writes may take a second at most.
  COMMTIMEOUTS t{};
  // MAXDWORD with both read totals at zero is the documented combination for a read that returns
  // immediately, even with no bytes.
  t.ReadIntervalTimeout = MAXDWORD;
  t.ReadTotalTimeoutMultiplier = 0;
  t.ReadTotalTimeoutConstant = 0;
  // Milliseconds per byte, added to the constant for each WriteFile call: 100 bytes get 2 * 100 +
  // 1000 = 1200 ms. A byte takes 11 bits at 9600 baud, about 1.15 ms, so the allowance grows
  // faster than the line needs.
  t.WriteTotalTimeoutMultiplier = 2;
  t.WriteTotalTimeoutConstant = 1000;
  ::SetCommTimeouts(h, &t);
  ::SetupComm(h, 16384, 16384);
  // A device without modem lines refuses these: that is no failure.
  ::EscapeCommFunction(h, SETDTR);
  ::EscapeCommFunction(h, SETRTS);
  ::PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
  DWORD errors = 0;
  ::ClearCommError(h, &errors, nullptr);  // what an earlier user of the port left
  // Stored only now: each failure return above leaves the backend closed, with the local handle
  // already released.
  handle_ = h;
  return {};
}

void WinSerialBackend::close() {
  if (!handle_)
    return;
  if (!lost_) {
    ::EscapeCommFunction(H(handle_), CLRDTR);
    ::EscapeCommFunction(H(handle_), CLRRTS);
  }
  ::CloseHandle(H(handle_));
  handle_ = nullptr;
}

// Must run right after the failed call, with its GetLastError value. Other error codes leave the
// port open, so the caller can try again. After a loss the handle is null, and callers must not
// use it further.
void WinSerialBackend::Failed(unsigned long error) {
  if (DeviceGone(error)) {
    lost_ = true;
    if (handle_) {
      ::CloseHandle(H(handle_));
      handle_ = nullptr;
    }
  }
}

ReadResult WinSerialBackend::read(std::uint8_t* buf, std::size_t n) {
  if (lost_)
    return {0, ReadResult::DeviceLost};
  if (!handle_)
    return {0, ReadResult::Ok};
  DWORD got = 0;
  DWORD want = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 20));
  if (!::ReadFile(H(handle_), buf, want, &got, nullptr)) {
    Failed(::GetLastError());
    return {0, lost_ ? ReadResult::DeviceLost : ReadResult::Failed};
  }
  // Zero bytes with Ok means that nothing has arrived yet.
  return {static_cast<std::size_t>(got), ReadResult::Ok};
}

// Returns the number of bytes the driver accepted, which may be less than n after a time-out or an
// error, so callers have to compare the two.
std::size_t WinSerialBackend::write(const std::uint8_t* buf, std::size_t n) {
  if (lost_ || !handle_)
    return 0;
  std::size_t done = 0;
  while (done < n) {
    DWORD put = 0;
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(n - done, 1u << 16));
    if (!::WriteFile(H(handle_), buf + done, chunk, &put, nullptr)) {
      Failed(::GetLastError());
      // Failed may have closed the handle, so the loop cannot go round again.
      break;
    }
    if (put == 0)
      break;  // the write time-out passed
    done += put;
  }
  return done;
}

bool WinSerialBackend::sendByte(std::uint8_t b) {
  if (lost_ || !handle_)
    return false;
  // Ahead of anything queued; then waits until the byte has left, so a purge of the transmit
  // queue that follows cannot take it back.
  if (!::TransmitCommChar(H(handle_), static_cast<char>(b))) {
    // TransmitCommChar refuses while an earlier such character is still pending; the byte then
    // goes through the ordinary queue, behind what is already there.
    if (write(&b, 1) != 1)
      return false;
  }
  ::FlushFileBuffers(H(handle_));
  return !lost_;
}

std::uint32_t WinSerialBackend::takeErrors() {
  if (!handle_)
    return 0;
  DWORD errors = 0;
  // ClearCommError also resets the flags it returns, so each error is reported by one call only.
  if (!::ClearCommError(H(handle_), &errors, nullptr)) {
    Failed(::GetLastError());
    return 0;
  }
  std::uint32_t flags = 0;
  if (errors & CE_FRAME)
    flags |= link::kErrorFraming;
  if (errors & CE_OVERRUN)
    flags |= link::kErrorOverrun;
  if (errors & CE_RXPARITY)
    flags |= link::kErrorParity;
  if (errors & CE_RXOVER)
    flags |= link::kErrorQueueOverflow;
  return flags;
}

void WinSerialBackend::purge(int which) {
  if (!handle_)
    return;
  DWORD flags = 0;
  if (which & link::kPurgeTransmit)
    flags |= PURGE_TXABORT | PURGE_TXCLEAR;
  if (which & link::kPurgeReceive)
    flags |= PURGE_RXABORT | PURGE_RXCLEAR;
  ::PurgeComm(H(handle_), flags);
}

std::vector<link::PortDevice> WinSerialBackend::enumerate() {
  std::vector<link::PortDevice> devices;
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return devices;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    // In characters, while dataBytes is in bytes. The call overwrites both with the actual sizes,
    // so they have to be set afresh for each value.
    DWORD nameLen = 256;
    wchar_t data[256];
    DWORD dataBytes = sizeof data;
    DWORD type = 0;
    LONG r = ::RegEnumValueW(key, i, name, &nameLen, nullptr, &type, reinterpret_cast<BYTE*>(data),
                             &dataBytes);
    if (r == ERROR_NO_MORE_ITEMS)
      break;
    if (r != ERROR_SUCCESS || type != REG_SZ)
      continue;
    // The stored size usually counts the terminator: "COM5" gives 10 bytes, 5 characters, and the
    // loop below trims it to 4.
    std::wstring port(data, dataBytes / sizeof(wchar_t));
    while (!port.empty() && port.back() == L'\0') port.pop_back();
    std::wstring driver(name, nameLen);  // e.g. \Device\VCP0 for a USB adapter
    link::PortDevice d;
    d.path = Utf8(port);
    d.description = Utf8(driver);
    // Judged by the driver name alone, with case significant: \Device\Serial0 contains neither
    // text and is not marked as USB.
    d.usb = driver.find(L"VCP") != std::wstring::npos || driver.find(L"USB") != std::wstring::npos;
    devices.push_back(std::move(d));
  }
  ::RegCloseKey(key);
  return devices;
}

}  // namespace zq4::qtport
