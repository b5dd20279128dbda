// The serial backend of this platform: our own on the Windows communications functions there,
// QSerialPort elsewhere.
#pragma once

#ifdef _WIN32
#include "qtport/win_serial_backend.h"
namespace zq4::qtport {
using SerialBackend = WinSerialBackend;
}
#else
#include "qtport/qt_serial_backend.h"
namespace zq4::qtport {
using SerialBackend = QtSerialBackend;
}
#endif
