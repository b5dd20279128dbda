// Paths cross the program as UTF-8 text (what the desktop's dialogs and the command line give);
// this turns one into a filesystem path the platform can open, wide on Windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zq4 {

#ifdef _WIN32
// Wide conversions of their own (utf8_path.cpp): bytes that are no UTF-8 (an old settings file
// written in the ANSI code page) become U+FFFD and name no file, where the standard conversion
// would throw.
std::filesystem::path Utf8Path(std::string_view utf8);
std::string PathUtf8(const std::filesystem::path& path);
#else
inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string PathUtf8(const std::filesystem::path& path) {
  std::u8string s = path.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}
#endif

}  // namespace zq4
