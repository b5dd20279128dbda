/*
 * Checks that WriteFileAtomically and the piecewise AtomicFile leave a target either wholly old or
 * wholly new. A typical case puts old content into a temporary folder, writes over it, then
 * compares the target's bytes and the folder listing, where a left-over temporary file would show
 * up. Failures are forced by a ScopedFileWriteFault that acts until its scope ends, so the old
 * content has to be written before the fault is created. Piecewise writing goes Open, Write,
 * Commit.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/document/atomic_file.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Length and fill byte both differ, so a cut-off or mixed file equals neither content.
const Bytes kOld(5000, 0x11);
const Bytes kNew(21282, 0x22);

TEST(AtomicFile, CreatesAndReplacesLeavingNoTemporaryFile) {
  test::TempDir dir;
  std::string path = dir.File("a.rdf");
  EXPECT_TRUE(WriteFileAtomically(path, kOld).ok);
  EXPECT_EQ(test::ReadBytes(path), kOld);
  Outcome replaced = WriteFileAtomically(path, kNew);
  EXPECT_TRUE(replaced.ok);
  EXPECT_TRUE(replaced.messages.empty());
  EXPECT_EQ(test::ReadBytes(path), kNew);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.rdf"});
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileWhole) {
  // The limits fail the write before the first byte, after it, partway, and one byte short of the
  // end (21281 of 21282).
  for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{180}, kNew.size() - 1}) {
    SCOPED_TRACE(after);
    test::TempDir dir;
    std::string path = dir.File("a.rdf");
    ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
    ScopedFileWriteFault fault({.failAfterBytes = after});
    Outcome out = WriteFileAtomically(path, kNew);
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], StopMessage("Error writing file:\n" + path));
    EXPECT_EQ(test::ReadBytes(path), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.rdf"});
  }
}

// The limit is inclusive: allowing 21282 bytes for a write of 21282 must not trip the fault, the
// counterpart of the size() - 1 case above.
TEST(AtomicFile, FaultAllowingEveryByteWrites) {
  test::TempDir dir;
  ScopedFileWriteFault fault({.failAfterBytes = kNew.size()});
  EXPECT_TRUE(WriteFileAtomically(dir.File("a.rdf"), kNew).ok);
}

TEST(AtomicFile, CannotCreate) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "folder");
  std::string existing = dir.File("a.rdf");
  ASSERT_TRUE(WriteFileAtomically(existing, kOld).ok);

  struct Case {
    const char* what;
    std::string path;
    bool failCreate;
  };
  // The third case names the file that already exists, so the checks after the loop also show that
  // a failed creation leaves it alone.
  const Case cases[] = {
      {"missing folder", dir.File("nowhere/a.rdf"), false},
      {"a folder as the target", dir.File("folder"), false},
      {"creation failing", existing, true},
      {"empty path", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFileWriteFault fault({.failAfterBytes = std::nullopt, .failCreate = c.failCreate});
    Outcome out = WriteFileAtomically(c.path, kNew);
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], StopMessage("Cannot create file:\n" + c.path));
  }
  EXPECT_EQ(test::ReadBytes(existing), kOld);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.rdf", "folder"}));
}

TEST(AtomicFile, ReadOnlyTargetIsNotReplaced) {
#ifndef _WIN32
  // Permission bits do not hold root back, so the refusal could not be observed.
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes read-only files";
#endif
  test::TempDir dir;
  std::string path = dir.File("a.rdf");
  ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
  // On POSIX a rename over a file needs write permission on the folder, not on the file, so the
  // refusal has to come from the target's own mode.
  fs::permissions(path, fs::perms::owner_read);
  Outcome out = WriteFileAtomically(path, kNew);
  EXPECT_FALSE(out.ok);
  // at() throws on an empty list, so an unexpected success fails the test instead of reading past
  // the end.
  EXPECT_EQ(out.messages.at(0).text, "Cannot create file:\n" + path);
  EXPECT_EQ(test::ReadBytes(path), kOld);
}

TEST(AtomicFile, KeepsPermissionsAndWritesThroughSymbolicLinks) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
  test::TempDir dir;
  std::string real = dir.File("real.rdf");
  ASSERT_TRUE(WriteFileAtomically(real, kOld).ok);
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, dir.path() / "link.rdf");

  ASSERT_TRUE(WriteFileAtomically(dir.File("link.rdf"), kNew).ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.rdf"));
  EXPECT_EQ(test::ReadBytes(real), kNew);
  // Masking with perms::all compares just the read, write and execute bits.
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"link.rdf", "real.rdf"}));
}

// Covers both ends of an AtomicFile's life: destroyed uncommitted, then committed. The inner block
// makes the first object's destructor run before the folder is listed.
TEST(AtomicFile, PieceByPieceReachesTheTargetOnlyOnCommit) {
  test::TempDir dir;
  std::string path = dir.File("out.csv");
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old\n")).ok);
  {
    AtomicFile file(path);
    ASSERT_TRUE(file.Open().ok);
    EXPECT_TRUE(file.Write(std::string_view("line 1\n")));
    EXPECT_TRUE(file.Write(std::string_view("line 2\n")));
    EXPECT_EQ(test::ReadBytes(path), Bytes({'o', 'l', 'd', '\n'}));
    // Dropped without Commit: the target stays, the temporary file goes.
  }
  EXPECT_EQ(test::ReadBytes(path), Bytes({'o', 'l', 'd', '\n'}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});

  AtomicFile file(path);
  ASSERT_TRUE(file.Open().ok);
  file.Write(std::string_view("a\n"));
  file.Write(std::string_view("b\n"));
  EXPECT_TRUE(file.Commit().ok);
  EXPECT_EQ(test::ReadBytes(path), Bytes({'a', '\n', 'b', '\n'}));
}

TEST(AtomicFile, WriteFailureInTheMiddleIsReportedByCommit) {
  test::TempDir dir;
  std::string path = dir.File("out.csv");
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old\n")).ok);
  ScopedFileWriteFault fault({.failAfterBytes = 3});
  AtomicFile file(path);
  ASSERT_TRUE(file.Open().ok);
  EXPECT_TRUE(file.Write(std::string_view("ab")));
  // "ab" uses 2 of the 3 allowed bytes and "cd" would reach 4, so it fails. "ef" must fail too:
  // once a write has failed, the error stays until Commit reports it.
  EXPECT_FALSE(file.Write(std::string_view("cd")));
  EXPECT_FALSE(file.Write(std::string_view("ef")));
  Outcome out = file.Commit();
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.messages.at(0).text, "Error writing file:\n" + path);
  EXPECT_EQ(test::ReadBytes(path), Bytes({'o', 'l', 'd', '\n'}));
  // The AtomicFile is still alive here, so the temporary file must be gone by the end of the
  // failed Commit, not just after destruction.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});
}

}  // namespace
}  // namespace zq4
