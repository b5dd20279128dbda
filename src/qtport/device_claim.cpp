#include "qtport/device_claim.h"

#ifdef _WIN32

namespace zq4::qtport {
DeviceKind ClassifyDevice(const std::string&) {
  return DeviceKind::Serial;
}
bool OpenedByOtherProcess(const std::string&) {
  return false;
}
bool LockedByOtherProcess(const std::string&) {
  return false;
}
bool ClaimDevice(int) {
  return true;
}
bool DeviceHungUp(int) {
  return false;
}
void DrainOutput(int, int) {}
}  // namespace zq4::qtport

#else

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/sysmacros.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zq4::qtport {

namespace {

bool IsDigits(const char* s) {
  if (!*s)
    return false;
  for (; *s; ++s)
    if (!std::isdigit(static_cast<unsigned char>(*s)))
      return false;
  return true;
}

bool ProcessAlive(long pid) {
  if (pid <= 0)
    return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process a lock file names: ASCII digits (UUCP style and Qt's lock files, whose first
// line is the number), or a 4-byte binary number (old Kermit style).
long LockOwner(const std::string& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  char buf[64] = {};
  ssize_t n = ::read(fd, buf, sizeof buf - 1);
  ::close(fd);
  if (n <= 0)
    return -1;
  const char* p = buf;
  while (p < buf + n && (*p == ' ' || *p == '\t')) ++p;
  if (p < buf + n && std::isdigit(static_cast<unsigned char>(*p)))
    return std::strtol(p, nullptr, 10);
  if (n == 4) {
    std::int32_t pid = 0;
    std::memcpy(&pid, buf, 4);
    return pid;
  }
  return -1;
}

}  // namespace

// Whether a character device is a terminal, without opening it (an open would raise the modem
// lines of a port that another program may be using): on Linux, pseudo-terminal slaves have
// majors 136..143 and every other terminal is in the "tty" class of sysfs. Elsewhere, and where
// sysfs cannot tell, the open finds out.
static bool TerminalDevice(const struct stat& st) {
#ifdef __linux__
  const unsigned major = ::major(st.st_rdev);
  if (major >= 136 && major <= 143)
    return true;
  char link[64];
  std::snprintf(link, sizeof link, "/sys/dev/char/%u:%u/subsystem", major, ::minor(st.st_rdev));
  char target[256] = {};
  ssize_t n = ::readlink(link, target, sizeof target - 1);
  if (n <= 0)
    return ::access("/sys/dev/char", F_OK) != 0;  // no sysfs: cannot tell here
  const std::string subsystem(target, static_cast<std::size_t>(n));
  return subsystem.size() >= 4 && subsystem.compare(subsystem.size() - 4, 4, "/tty") == 0;
#else
  (void)st;
  return true;
#endif
}

DeviceKind ClassifyDevice(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? DeviceKind::Missing : DeviceKind::Serial;
  return S_ISCHR(st.st_mode) && TerminalDevice(st) ? DeviceKind::Serial : DeviceKind::NotSerial;
}

bool OpenedByOtherProcess(const std::string& path) {
  struct stat device {};
  if (::stat(path.c_str(), &device) != 0 || !S_ISCHR(device.st_mode))
    return false;
  DIR* proc = ::opendir("/proc");
  if (!proc)
    return false;
  const long self = static_cast<long>(::getpid());
  bool found = false;
  while (!found) {
    dirent* e = ::readdir(proc);
    if (!e)
      break;
    if (!IsDigits(e->d_name) || std::strtol(e->d_name, nullptr, 10) == self)
      continue;
    const std::string fdDir = std::string("/proc/") + e->d_name + "/fd";
    DIR* fds = ::opendir(fdDir.c_str());
    if (!fds)
      continue;  // another user's process, or one that just ended
    while (dirent* f = ::readdir(fds)) {
      if (!IsDigits(f->d_name))
        continue;
      struct stat st {};
      const std::string link = fdDir + "/" + f->d_name;
      if (::stat(link.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == device.st_rdev) {
        found = true;
        break;
      }
    }
    ::closedir(fds);
  }
  ::closedir(proc);
  return found;
}

bool LockedByOtherProcess(const std::string& path) {
  // The lock name is the path below /dev with "/" as "_": /dev/ttyUSB0 -> LCK..ttyUSB0,
  // /dev/pts/3 -> LCK..pts_3.
  std::string name = path;
  if (name.rfind("/dev/", 0) == 0)
    name.erase(0, 5);
  for (char& c : name)
    if (c == '/')
      c = '_';
  static const char* const kLockFolders[] = {"/var/lock",        "/run/lock",        "/etc/locks",
                                             "/var/spool/locks", "/var/spool/uucp",  "/tmp",
                                             "/var/tmp",         "/var/lock/lockdev"};
  const long self = static_cast<long>(::getpid());
  for (const char* folder : kLockFolders) {
    long owner = LockOwner(std::string(folder) + "/LCK.." + name);
    if (owner != self && ProcessAlive(owner))
      return true;
  }
  return false;
}

bool ClaimDevice(int handle) {
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    return false;
#ifdef TIOCEXCL
  ::ioctl(handle, TIOCEXCL);
#endif
  return true;
}

bool DeviceHungUp(int handle) {
  pollfd pfd{handle, POLLIN, 0};
  if (::poll(&pfd, 1, 0) <= 0)
    return false;
  return (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void DrainOutput(int handle, int limitMs) {
#ifdef TIOCOUTQ
  for (int waited = 0;; ++waited) {
    int pending = 0;
    if (::ioctl(handle, TIOCOUTQ, &pending) != 0 || pending <= 0)
      break;
    if (waited >= limitMs)
      return;  // a stuck line: never wait without end
    timespec ms{0, 1'000'000};
    ::nanosleep(&ms, nullptr);
  }
#else
  (void)limitMs;
#endif
  // The queue is empty; the last character may still be in the shift register.
  ::tcdrain(handle);
}

}  // namespace zq4::qtport

#endif
