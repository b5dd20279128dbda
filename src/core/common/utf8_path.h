// Paths cross the program as UTF-8 text (what the desktop's dialogs and the command line give);
// this turns one into a filesystem path the platform can open, wide on Windows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zq4 {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string PathUtf8(const std::filesystem::path& path) {
  std::u8string s = path.u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

}  // namespace zq4
