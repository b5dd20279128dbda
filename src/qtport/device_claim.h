// What the system knows about a serial device before and while the program holds it (Linux and
// other POSIX systems): whether the path is a serial device at all, whether another process has
// it open or holds a lock file for it, and the exclusive claim the program puts on it while open.
// Elsewhere every check answers "free" and the claim does nothing.
#pragma once

#include <string>

namespace zq4::qtport {

enum class DeviceKind { Missing, NotSerial, Serial };

// A terminal device is taken for serial; a regular file, a FIFO, a socket, a folder or a
// character device such as /dev/null is not. Nothing is opened to find out.
DeviceKind ClassifyDevice(const std::string& path);

// True when a process other than this one has the device open, as far as the process table
// shows (processes of other users may be hidden from us).
bool OpenedByOtherProcess(const std::string& path);

// True when a lock file of the usual lock folders ("LCK..ttyUSB0") names a live process other
// than this one.
bool LockedByOtherProcess(const std::string& path);

// Takes the exclusive advisory lock and the exclusive-use flag on an open device handle; false
// when another holder has the lock.
bool ClaimDevice(int handle);

// True when the open device handle reports a hang-up or an error (the device is gone).
bool DeviceHungUp(int handle);

// Waits until the driver has put out what was written (at most `limitMs`).
void DrainOutput(int handle, int limitMs);

}  // namespace zq4::qtport
