#include "core/document/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "core/common/utf8_path.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zq4 {

namespace fs = std::filesystem;

namespace {

// Process-wide, so a fault that is set affects every AtomicFile until it is replaced by an empty
// one.
FileWriteFault gFault;

#ifdef _WIN32
int OpenNew(const fs::path& p) {
  // Exclusive creation fails on an existing name instead of truncating someone else's file; binary
  // mode keeps line feeds from being expanded.
  return _wopen(p.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const std::uint8_t* data, std::size_t n) {
  // _write takes an unsigned count and returns an int, so one call is capped at 1 GiB; the loop in
  // AtomicFile::Write sends the rest.
  return _write(fd, data, static_cast<unsigned>(n > 0x40000000 ? 0x40000000 : n));
}
bool SyncFile(int fd) {
  return _commit(fd) == 0;
}
bool CloseFile(int fd) {
  return _close(fd) == 0;
}
bool TargetWritable(const fs::path& p) {
  return _waccess(p.c_str(), 2) == 0;
}
void SyncFolder(const fs::path&) {}
// Replaces an existing target in one step, as rename does elsewhere.
bool ReplaceWith(const fs::path& temp, const fs::path& target) {
  return MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
#else
int OpenNew(const fs::path& p) {
  return ::open(p.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const std::uint8_t* data, std::size_t n) {
  return ::write(fd, data, n);
}
bool SyncFile(int fd) {
  return ::fsync(fd) == 0;
}
bool CloseFile(int fd) {
  return ::close(fd) == 0;
}
bool TargetWritable(const fs::path& p) {
  return ::access(p.c_str(), W_OK) == 0;
}
// Makes the rename itself durable; best effort (not every file system allows it).
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
bool ReplaceWith(const fs::path& temp, const fs::path& target) {
  return ::rename(temp.c_str(), target.c_str()) == 0;
}
#endif

std::string RandomSuffix() {
  // Static, so successive calls continue one sequence and a retry gets a new suffix.
  static std::mt19937_64 generator(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 8; ++i) s += digits[generator() % 36];
  return s;
}

// Temporary files are named ".zq4m-TTTTTTTT-RRRRRRRR.tmp": T is a hash of the target's file name
// (so a leftover can be told apart from another target's) and R is random. The name is short
// and of its own, so every target name the file system accepts can be written.
constexpr std::string_view kTempStart = ".zq4m-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kTempNameSize = kTempStart.size() + 8 + 1 + 8 + kTempEnd.size();

std::string TargetTag(const fs::path& target) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : PathUtf8(target.filename())) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  static const char hex[] = "0123456789abcdef";
  std::string tag;
  for (int shift = 28; shift >= 0; shift -= 4) tag += hex[(h >> shift) & 0xF];
  return tag;
}

// A save that was killed before its rename leaves its temporary file. Such leftovers of the same
// target older than a minute (a save in progress is never that old) are removed.
void RemoveLeftovers(const fs::path& folder, const std::string& tag) {
  const std::string prefix = std::string(kTempStart) + tag + "-";
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = PathUtf8(it->path().filename());
    if (name.size() != kTempNameSize || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - kTempEnd.size(), kTempEnd.size(), kTempEnd) != 0)
      continue;
    std::error_code e;
    if (!it->is_regular_file(e) || it->is_symlink(e))
      continue;
    auto written = it->last_write_time(e);
    if (!e && written < cutoff)
      fs::remove(it->path(), e);
  }
}

// The file a write to `path` replaces: a symbolic link is followed to its target, whether or not
// that exists yet, so the link stays a link. Nothing when the links go round in a loop.
std::optional<fs::path> WriteTarget(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
      return path;
    fs::path next = fs::read_symlink(path, ec);
    if (ec)
      return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

}  // namespace

void SetFileWriteFault(const FileWriteFault& fault) {
  gFault = fault;
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
  Discard();
}

// Can be called in any state and repeatedly. The file is closed before it is removed because
// Windows does not delete a file held open this way.
void AtomicFile::Discard() {
  if (fd_ >= 0)
    CloseFile(fd_);
  fd_ = -1;
  if (!tempPath_.empty()) {
    std::error_code ec;
    fs::remove(Utf8Path(tempPath_), ec);
    tempPath_.clear();
  }
}

Outcome AtomicFile::Open() {
  Discard();
  failed_ = false;
  written_ = 0;
  Outcome cannotCreate = Outcome::Failure(StopMessage("Cannot create file:\n" + path_));
  if (gFault.failCreate || path_.empty())
    return cannotCreate;

  std::error_code ec;
  // Saving through a symbolic link replaces the file it points to, not the link.
  std::optional<fs::path> resolved = WriteTarget(Utf8Path(path_));
  if (!resolved)
    return cannotCreate;
  fs::path target = *resolved;
  fs::file_status status = fs::status(target, ec);
  bool exists = fs::exists(status);
  // A folder, or a file the user protected from writing, is not replaced.
  if (exists && (!fs::is_regular_file(status) || !TargetWritable(target)))
    return cannotCreate;

  fs::path folder = target.parent_path();
  const std::string tag = TargetTag(target);
  RemoveLeftovers(folder, tag);
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    fs::path temp = folder / Utf8Path(std::string(kTempStart) + tag + "-" + RandomSuffix() +
                                      std::string(kTempEnd));
    fd_ = OpenNew(temp);
    if (fd_ >= 0) {
      tempPath_ = PathUtf8(temp);
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (fd_ < 0)
    return cannotCreate;
  targetPath_ = PathUtf8(target);
  // The new file keeps the permissions of the one it replaces.
  if (exists)
    fs::permissions(Utf8Path(tempPath_), status.permissions(), ec);
  return Outcome::Success();
}

bool AtomicFile::Write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0)
    failed_ = true;
  if (failed_)
    return false;
  const std::uint8_t* p = bytes.data();
  std::size_t left = bytes.size();
  // The injected fault still writes the part that fits: with a limit of 10 and 8 bytes written, a
  // 5-byte write stores 2 and returns false.
  if (gFault.failAfterBytes) {
    std::size_t allowed = *gFault.failAfterBytes > written_ ? *gFault.failAfterBytes - written_ : 0;
    if (left > allowed) {
      left = allowed;
      failed_ = true;
    }
  }
  while (left > 0) {
    long n = WriteSome(fd_, p, left);
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    // A write may accept fewer bytes than asked, so the loop goes on from where it stopped.
    p += n;
    left -= static_cast<std::size_t>(n);
    written_ += static_cast<std::size_t>(n);
  }
  return !failed_;
}

bool AtomicFile::Write(std::string_view text) {
  return Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size()));
}

Outcome AtomicFile::Commit() {
  Outcome errorWriting = Outcome::Failure(StopMessage("Error writing file:\n" + path_));
  if (fd_ < 0) {
    Discard();
    return errorWriting;
  }
  // Syncing before the rename keeps a crash from leaving the target's name on content that never
  // reached the disk.
  bool ok = !failed_ && SyncFile(fd_);
  // CloseFile stands first so that the descriptor is closed even after an earlier failure.
  ok = CloseFile(fd_) && ok;
  fd_ = -1;
  if (!ok) {
    Discard();
    return errorWriting;
  }
  fs::path target = Utf8Path(targetPath_);
  if (!ReplaceWith(Utf8Path(tempPath_), target)) {
    Discard();
    return errorWriting;
  }
  // The temporary name no longer exists after the rename; clearing it leaves the destructor
  // nothing to remove.
  tempPath_.clear();
  SyncFolder(target.parent_path());
  return Outcome::Success();
}

Outcome WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  AtomicFile file(path);
  Outcome opened = file.Open();
  if (!opened.ok)
    return opened;
  // The result can be ignored because a failed write makes Commit fail.
  file.Write(bytes);
  return file.Commit();
}

Outcome WriteFileAtomically(const std::string& path, std::string_view text) {
  return WriteFileAtomically(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size()));
}

}  // namespace zq4
