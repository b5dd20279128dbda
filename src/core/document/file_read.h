// Reading files: the one way every reader of the program opens a file (data files, templates,
// import lists, merge sources, "Orvik.ini", "zq4.def"). Only regular files are read: a named
// pipe, a device or a socket is refused at once, never waited on, because the file is opened
// without blocking and its type is checked on the open handle before the first read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zq4 {

// An open regular file for reading. Reads at a given offset, so one open file serves several
// passes over its content and a const file can be read.
class ReadableFile {
 public:
  // The file at `path` (UTF-8); nothing when it is missing, not a regular file (a folder, a
  // named pipe, a device, a socket) or cannot be read.
  static std::optional<ReadableFile> Open(const std::string& path);

  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  // The size the file had when it was opened.
  std::uint64_t Size() const { return size_; }
  // Reads up to `n` bytes from `offset`; fewer only at the end of the file or on a read error.
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t n) const;

 private:
  ReadableFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

// Reads at most `maxBytes` from the start of the file at `path` (UTF-8) into `out`. False when
// the file cannot be opened for reading (missing, not a regular file, no permission).
bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);

}  // namespace zq4
