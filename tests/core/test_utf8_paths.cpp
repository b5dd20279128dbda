// File names outside ASCII (and outside every ANSI code page on Windows) reach the same file
// through every writer and reader of the core; text that is no UTF-8 names no file and throws
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "core/common/utf8_path.h"
#include "core/document/atomic_file.h"
#include "core/document/data_file_reader.h"
#include "core/document/data_file_writer.h"
#include "core/document/file_read.h"
#include "core/document/profile.h"
#include "core/exchange/import_run.h"
#include "core/exchange/merge.h"
#include "core/link/radio_commands.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

namespace fs = std::filesystem;

// "Funkgeräte Ωλ": a folder and file names as users type them.
const std::u8string kFolder = u8"Funkger\u00e4te \u03a9\u03bb";
const std::u8string kData = u8"Kan\u00e4le \u0141\u00f3d\u017a.rdf";
const std::u8string kCsv = u8"\u03a9\u03bb-liste.csv";
const std::u8string kIni = u8"\u00d8rvik.ini";

std::string Utf8(const std::u8string& s) {
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

TEST(Utf8Paths, EveryReaderFindsWhatTheWritersWrote) {
  test::TempDir dir;
  const fs::path folder = dir.path() / kFolder;  // built without Utf8Path
  fs::create_directories(folder);
  const std::string folderUtf8 = PathUtf8(folder);
  EXPECT_EQ(Utf8Path(folderUtf8), folder);

  const std::string data = PathUtf8(folder / kData);
  RadioDataFile written = test::SavedNewDocument();
  ASSERT_TRUE(WriteRadioDataFile(written, data).ok);
  EXPECT_TRUE(fs::is_regular_file(folder / kData));
  EXPECT_EQ(fs::file_size(folder / kData), kFileSize);

  RadioDataFile read;
  EXPECT_TRUE(ReadRadioDataFile(read, data).ok);
  EXPECT_EQ(test::ReadBytes(folder / kData), test::BytesOf(written));
  EXPECT_TRUE(std::ranges::equal(read.Image(), written.Image()));
  std::vector<std::uint8_t> head;
  EXPECT_TRUE(ReadFileHead(data, 4, head));
  EXPECT_EQ(head.size(), 4u);
  MergeSource source;
  EXPECT_TRUE(LoadMergeFile(data, source).ok);
  EXPECT_TRUE(source.sameRadio);

  const std::string csv = PathUtf8(folder / kCsv);
  ASSERT_TRUE(WriteFileAtomically(csv, std::string_view("\"145.5000\"\n")).ok);
  EXPECT_TRUE(fs::is_regular_file(folder / kCsv));
  ImportOptions options;
  options.path = csv;
  options.title = Utf8(kCsv);
  ImportFile file;
  EXPECT_TRUE(OpenImportFile(options, file).ok);
  ListLines lines(file);
  std::string_view line;
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line, "\"145.5000\"");
  EXPECT_FALSE(lines.Next(line));

  const std::string ini = PathUtf8(folder / kIni);
  ASSERT_TRUE(WriteProfileString(ini, "Data", "Dir", folderUtf8));
  EXPECT_TRUE(fs::is_regular_file(folder / kIni));
  EXPECT_EQ(ReadProfileString(ini, "Data", "Dir"), folderUtf8);

  EXPECT_EQ(Utf8Path(link::TemplatePathFor(folderUtf8, "Club")), folder / "Club.tpl");
  // Nothing beside the folder, no twin under a mangled name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST(Utf8Paths, TextThatIsNoUtf8NamesNoFileAndThrowsNothing) {
  test::TempDir dir;
  // Latin-1 "Kanäle.rdf", as an old settings file may hold it.
  const std::string latin1 = PathUtf8(dir.path()) + "/Kan\xe4le.rdf";
  std::vector<std::uint8_t> head;
  EXPECT_NO_THROW(EXPECT_FALSE(ReadFileHead(latin1, 4, head)));
  // Whatever name the platform gives the bytes, the same text finds the same file again.
  RadioDataFile f = test::SavedNewDocument();
  Outcome written, back;
  EXPECT_NO_THROW(written = WriteRadioDataFile(f, latin1));
  EXPECT_TRUE(written.ok);
  RadioDataFile read;
  EXPECT_NO_THROW(back = ReadRadioDataFile(read, latin1));
  EXPECT_TRUE(back.ok);
  EXPECT_TRUE(std::ranges::equal(read.Image(), f.Image()));
}

}  // namespace
}  // namespace zq4
