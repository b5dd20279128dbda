// The settings file in the classic initialisation-file form: "[section]" lines, "key=value"
// lines, anything else (comments, blank lines, other programs' sections) kept as it is. Sections
// and keys are found ignoring letter case and surrounding blanks. Every write reads the file,
// changes or adds its one line and writes the whole file back at once through the atomic file
// writer, so a crash never leaves half a settings file and no write waits for the exit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zq4 {

// The value of `key` in `section`, blanks around it removed (and one pair of enclosing double
// quotes); nothing when the file, the section or the key is missing.
std::optional<std::string> ReadProfileString(const std::string& path, std::string_view section,
                                             std::string_view key);
// The same with a default for a missing key.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

// Sets `key` in `section` to `value`: the key's line is replaced where it is, a missing key is
// added at the end of its section, a missing section at the end of the file; every other line
// and the file's line ends stay. False when the file cannot be written, or when the value holds
// a line break (it would become lines of its own); the file is then left as it was.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace zq4
