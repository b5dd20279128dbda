/*
 * Reads regular files by offset through a small set of platform functions, one set for Windows and
 * one for POSIX. ReadableFile owns the descriptor and closes it once, and its ReadAt gathers
 * partial reads until the request is met or nothing more comes. ReadFileHead opens, reads and
 * closes in a single call.
 */
#include "core/document/file_read.h"

#include <cerrno>
#include <utility>

#include "core/common/utf8_path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zq4 {

namespace {

#ifdef _WIN32
int OpenForReading(const std::string& path, std::uint64_t& size) {
  // Binary mode matters: in text mode the runtime would turn CR LF into LF and take a Ctrl-Z byte
  // as the end of the file.
  int fd = _wopen(Utf8Path(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0)
    return -1;
  struct _stat64 st;
  if (_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
    _close(fd);
    return -1;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

std::size_t ReadSomeAt(int fd, std::uint64_t offset, void* buffer, std::size_t n) {
  // Seek and read share the descriptor's position, so calls on one file must not overlap between
  // threads; pread in the other branch leaves that position alone.
  if (_lseeki64(fd, static_cast<__int64>(offset), SEEK_SET) < 0)
    return 0;
  // _read takes a 32-bit count and rejects values above INT_MAX, so a request is capped at 1 GiB
  // and the loop in ReadAt fetches the rest.
  int got = _read(fd, buffer, static_cast<unsigned>(n > 0x40000000 ? 0x40000000 : n));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void CloseFd(int fd) {
  _close(fd);
}
#else
// Opening a named pipe for reading would wait for a writer, and a device may wait for its
// carrier: the file is opened without blocking, and only once fstat shows a regular file is
// blocking mode restored for the reads.
int OpenForReading(const std::string& path, std::uint64_t& size) {
  int fd = ::open(Utf8Path(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  // The flags are read first so that only O_NONBLOCK is cleared and the others stay set.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    ::close(fd);
    return -1;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

std::size_t ReadSomeAt(int fd, std::uint64_t offset, void* buffer, std::size_t n) {
  for (;;) {
    ssize_t got = ::pread(fd, buffer, n, static_cast<off_t>(offset));
    // A signal can interrupt the call before any byte arrives; returning 0 here would look like
    // the end of the file to ReadAt.
    if (got < 0 && errno == EINTR)
      continue;
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
}

void CloseFd(int fd) {
  ::close(fd);
}
#endif

}  // namespace

std::optional<ReadableFile> ReadableFile::Open(const std::string& path) {
  if (path.empty())
    return std::nullopt;
  std::uint64_t size = 0;
  int fd = OpenForReading(path, size);
  if (fd < 0)
    return std::nullopt;
  return ReadableFile(fd, size);
}

// The source is left with -1, which its destructor skips, so the descriptor has a single owner.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  // Without this test, assigning an object to itself would close its own descriptor.
  if (this != &other) {
    if (fd_ >= 0)
      CloseFd(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0)
    CloseFd(fd_);
}

std::size_t ReadableFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t n) const {
  auto* p = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < n) {
    std::size_t got = ReadSomeAt(fd_, offset + done, p + done, n - done);
    // Zero stands for both end of file and a read error, so a short count does not tell the caller
    // which it was.
    if (got == 0)
      break;
    done += got;
  }
  return done;
}

bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
  out.clear();
  std::optional<ReadableFile> file = ReadableFile::Open(path);
  if (!file)
    return false;
  out.resize(maxBytes);
  // Shrinks the buffer to what was read: asking for 799 bytes of a 500-byte file leaves 500. An
  // empty file gives an empty vector and still returns true.
  out.resize(file->ReadAt(0, out.data(), maxBytes));
  return true;
}

}  // namespace zq4
