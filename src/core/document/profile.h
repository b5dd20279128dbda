// The settings file in the classic initialisation-file form: "[section]" lines, "key=value"
// lines, anything else (comments, blank lines, other programs' sections) kept as it is. Sections
// and keys are found ignoring letter case and surrounding blanks. The file is read once into a
// Profile; every look-up works on that copy, and a write changes the copy and stores the whole
// file at once through the atomic file writer, so a crash never leaves half a settings file and
// no write waits for the exit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"

namespace zq4 {

// A settings file larger than this is not read: no settings file of the program comes near it,
// and reading a huge one would hold up the start.
inline constexpr std::uint64_t kMaxProfileSize = 1024 * 1024;

class Profile {
 public:
  enum class State {
    Read,        // the file was read (or is still to be made: there was none)
    TooLarge,    // larger than kMaxProfileSize: not read, and never overwritten
    Unreadable,  // there, but not a regular file or not readable: never overwritten
  };

  // Reads the file at `path` (UTF-8) once. A missing file reads as an empty one.
  static Profile Load(const std::string& path);
  // The content of a settings file held in memory; Save() then writes to `path`.
  static Profile Parse(std::string_view text, std::string path = {});

  State state() const { return state_; }
  const std::string& path() const { return path_; }

  // The value of `key` in `section`, blanks around it removed (and one pair of enclosing double
  // quotes); nothing when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string Get(std::string_view section, std::string_view key,
                  std::string_view defaultValue) const;

  // Sets `key` in `section` to `value` in the copy: the key's line is replaced where it is, a
  // missing key is added at the end of its section, a missing section at the end of the file;
  // every other line and the file's line ends stay. False (nothing changed) when the value
  // holds a line break: it would become lines of its own.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // The copy as file content: its lines with the file's own line ends.
  std::string Text() const;

  // Stores the copy as the whole file. A file that was too large or unreadable is left as it
  // is; then, as for any other failure, "Cannot create file:\n%s" with the file's path.
  Outcome Save() const;

 private:
  std::string path_;
  State state_ = State::Read;
  std::vector<std::string> lines_;  // without their line ends
  std::string eol_ = "\n";
  bool endsWithEol_ = true;
};

// One look-up in the file at `path`, read for it.
std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

// One write: reads the file, sets the key and stores the file. False when the value holds a line
// break or the file cannot be written; the file is then left as it was.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace zq4
