// The one way the program writes a file (data files, templates, "zq4.def", "Orvik.ini",
// exports): the content goes to a temporary file in the target's folder, is flushed to the disk
// and then renamed over the target. Whatever fails, the previous file stays whole and no
// temporary file is left behind. The temporary file has a short name of its own
// (".zq4m-" and two tags), so any target name the file system takes can be written; one left
// by a save that was killed is removed by the next save of the same target once it is older
// than a minute. A symbolic link is written through to its target, existing or not; a loop of
// links is refused.
//
// Failures carry the program's messages with the target path as the caller gave it:
// "Cannot create file:\n%s" when the temporary file cannot be made (missing folder, no
// permission, a read-only target) and "Error writing file:\n%s" when writing, flushing or the
// rename fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/common/message.h"

namespace zq4 {

// Writes `bytes` as the whole content of the file at `path` (UTF-8).
Outcome WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
Outcome WriteFileAtomically(const std::string& path, std::string_view text);

// For content written piece by piece (text files line by line). Nothing reaches the target
// before Commit(); an AtomicFile destroyed without a successful Commit() removes its temporary
// file and leaves the target as it was.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  Outcome Open();
  // False once any write failed; the failure is reported by Commit().
  bool Write(std::span<const std::uint8_t> bytes);
  bool Write(std::string_view text);
  Outcome Commit();

 private:
  void Discard();

  std::string path_;  // as shown in messages
  std::string tempPath_;
  std::string targetPath_;  // the file renamed over (a symbolic link's target)
  int fd_ = -1;
  bool failed_ = false;
  std::size_t written_ = 0;
};

// Test hook shared by every test of every file the program writes: make the next writes fail
// without a full disk. While set, each file accepts `failAfterBytes` bytes and then reports a
// write error; `failCreate` makes creating the temporary file fail.
struct FileWriteFault {
  std::optional<std::size_t> failAfterBytes;
  bool failCreate = false;
};
void SetFileWriteFault(const FileWriteFault& fault);

class ScopedFileWriteFault {
 public:
  explicit ScopedFileWriteFault(const FileWriteFault& fault) { SetFileWriteFault(fault); }
  ~ScopedFileWriteFault() { SetFileWriteFault({}); }
  ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
  ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;
};

}  // namespace zq4
