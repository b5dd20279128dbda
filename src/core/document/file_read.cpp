/*
 * Reads up to a set number of bytes; out is empty on failure and otherwise holds just the bytes
 * read.
 */
#include "core/document/file_read.h"

#include <filesystem>
#include <fstream>

#include "core/common/utf8_path.h"

namespace zq4 {

bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
  out.clear();
  std::filesystem::path p = Utf8Path(path);
  std::error_code ec;
  // Some platforms let a folder open as a stream, so it is ruled out first.
  if (std::filesystem::is_directory(p, ec))
    return false;
  std::ifstream in(p, std::ios::binary);
  if (!in)
    return false;
  out.resize(maxBytes);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(maxBytes));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

}  // namespace zq4
