// Small helpers for tests of files: a sound record built in code, byte strings written as hex,
// and a fresh folder per test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/document/data_file_checksum.h"
#include "core/document/data_file_writer.h"
#include "core/document/new_document.h"
#include "core/model/radio_data_file.h"

namespace zq4::test {

// "0A 01 FF" -> {0x0A, 0x01, 0xFF}
inline std::vector<std::uint8_t> Hex(const std::string& text) {
  std::vector<std::uint8_t> out;
  std::istringstream in(text);
  std::string byte;
  while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
  return out;
}

inline std::vector<std::uint8_t> Slice(const RadioDataFile& f, std::size_t at, std::size_t n) {
  return {f.bytes.begin() + at, f.bytes.begin() + at + n};
}

// A new document as saving writes it: checksums and a fixed filler.
inline RadioDataFile SavedNewDocument(std::uint32_t magic = hdr::kRdfMagic) {
  RadioDataFile f;
  InitNewDocument(f);
  f.SetU32(hdr::kMagic, magic);
  PrepareRadioDataFile(f, 1234);
  return f;
}

inline std::vector<std::uint8_t> BytesOf(const RadioDataFile& f) {
  return {f.bytes.begin(), f.bytes.end()};
}

// Little-endian numbers and zero-padded texts written into a record's bytes, to damage a file.
inline void PutU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void PutText(std::vector<std::uint8_t>& b, std::size_t at, std::size_t size,
                    const std::string& text) {
  std::fill_n(b.begin() + at, size, 0);
  std::copy(text.begin(), text.end(), b.begin() + at);
}

// Sets both checksums of the record in `b` as a save would, leaving the filler zero.
inline void Reseal(std::vector<std::uint8_t>& b) {
  RadioDataFile f;
  std::copy(b.begin(), b.begin() + kFileSize, f.bytes.begin());
  f.SetU8(hdr::kImageChecksum, ImageChecksum(f));
  f.SetU8(hdr::kFileChecksum, 0);
  f.SetU8(hdr::kFileChecksum, FileChecksum(f));
  std::copy(f.bytes.begin(), f.bytes.end(), b.begin());
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh, empty folder removed when the test ends.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("zq4test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Names of every entry in the folder, for checking that no temporary file is left.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zq4::test
