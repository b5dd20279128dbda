// Documents for the export, import and merge tests: a new document without used channels whose
// radio accepts every band (coverage list 2), with channels programmed in code.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/document/new_document.h"
#include "core/model/channel_tables.h"
#include "core/model/image_map.h"

namespace zq4::test {

inline std::unique_ptr<RadioDataFile> WideRadio() {
  auto f = std::make_unique<RadioDataFile>();
  InitNewDocument(*f);
  f->Img(img::kVersionCode) = 0;
  f->Img(img::kCoverageCode) = 1;  // list 2: every band
  SetChannelUsed(*f, 1, false);    // no channel in use
  return f;
}

// A fresh folder for one test's files, its own even when tests run side by side; removed when
// the test program ends.
inline std::filesystem::path TestFolder(const std::string& name) {
  struct Folders {
    std::vector<std::filesystem::path> made;
    ~Folders() {
      std::error_code ec;
      for (const auto& dir : made) std::filesystem::remove_all(dir, ec);
    }
  };
  static Folders folders;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  auto dir = std::filesystem::temp_directory_path() /
             ("zq4-exchange-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "." +
              test->name() + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  folders.made.push_back(dir);
  return dir;
}

inline std::filesystem::path WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  return p;
}

}  // namespace zq4::test
