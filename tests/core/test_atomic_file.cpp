/*
 * Exercises WriteFileAtomically and the piecewise AtomicFile class on real files, each test in a
 * temporary folder of its own. The property checked throughout is that a target holds either its
 * whole old content or its whole new content, and that a save which runs to its end, well or
 * badly, leaves no temporary file beside it. Failures come from real conditions such as missing
 * folders, permissions and link loops, or from a ScopedFileWriteFault that acts while it is in
 * scope, so the old content has to be written before the fault is set up. The last test kills
 * saves in a child process to get the leftovers that no destructor could clean up.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>

#include "core/document/atomic_file.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Old and new content differ in both length and fill byte, so a truncated, mixed or overlaid file
// equals neither of them.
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
  // Entries lists everything in the folder, so a leftover temporary file would make this list
  // longer than one name.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.rdf"});
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileWhole) {
  // The fault strikes before the first byte, early in the data, and at 21281 of 21282 bytes, where
  // only the last one is missing.
  for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{180}, kNew.size() - 1}) {
    SCOPED_TRACE(after);
    test::TempDir dir;
    std::string path = dir.File("a.rdf");
    ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
    // Must come after the write of kOld, which a limit of 0 would also stop. It ends with the loop
    // body, so the next round's first write runs without it.
    ScopedFileWriteFault fault({.failAfterBytes = after});
    Outcome out = WriteFileAtomically(path, kNew);
    EXPECT_FALSE(out.ok);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], StopMessage("Error writing file:\n" + path));
    EXPECT_EQ(test::ReadBytes(path), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.rdf"});
  }
}

TEST(AtomicFile, FaultAllowingEveryByteWrites) {
  test::TempDir dir;
  // The other side of the boundary from the test above: a limit of 21282 for 21282 bytes must not
  // count as a failure, while 21281 does.
  ScopedFileWriteFault fault({.failAfterBytes = kNew.size()});
  EXPECT_TRUE(WriteFileAtomically(dir.File("a.rdf"), kNew).ok);
}

TEST(AtomicFile, CannotCreate) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "folder");
  std::string existing = dir.File("a.rdf");
  // Written before any fault exists, so that the "creation failing" case has an old file to
  // preserve.
  ASSERT_TRUE(WriteFileAtomically(existing, kOld).ok);

  struct Case {
    const char* what;
    std::string path;
    bool failCreate;
  };
  // Only the third case needs the injected fault; the others fail because of the path itself. All
  // four must give the same message, with the path exactly as the caller passed it.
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
  // After four refusals the existing file is untouched, and the list shows that the missing folder
  // "nowhere" was not created along the way.
  EXPECT_EQ(test::ReadBytes(existing), kOld);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.rdf", "folder"}));
}

TEST(AtomicFile, ReadOnlyTargetIsNotReplaced) {
#ifndef _WIN32
  // Root passes the permission checks, so the refusal expected below would not happen.
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes read-only files";
#endif
  test::TempDir dir;
  std::string path = dir.File("a.rdf");
  ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
  // On POSIX a rename needs write permission on the folder, not on the file it replaces, so a
  // plain rename would succeed here. The refusal has to come from a look at the target itself.
  fs::permissions(path, fs::perms::owner_read);
  Outcome out = WriteFileAtomically(path, kNew);
  EXPECT_FALSE(out.ok);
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
  // A rename onto the link's own path would have put a regular file in its place and left real.rdf
  // with the old bytes.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.rdf"));
  EXPECT_EQ(test::ReadBytes(real), kNew);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"link.rdf", "real.rdf"}));
}

TEST(AtomicFile, PieceByPieceReachesTheTargetOnlyOnCommit) {
  test::TempDir dir;
  std::string path = dir.File("out.csv");
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old\n")).ok);
  {
    // The inner block exists to run the destructor before the checks that follow it.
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
  // The limit counts across Write calls: "ab" brings the total to 2 and fits, "cd" would bring it
  // to 4 and fails.
  ScopedFileWriteFault fault({.failAfterBytes = 3});
  AtomicFile file(path);
  ASSERT_TRUE(file.Open().ok);
  EXPECT_TRUE(file.Write(std::string_view("ab")));
  EXPECT_FALSE(file.Write(std::string_view("cd")));
  // Once a piece has failed, the next one is refused too, and a caller that ignored both results
  // still learns of it from Commit.
  EXPECT_FALSE(file.Write(std::string_view("ef")));
  Outcome out = file.Commit();
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.messages.at(0).text, "Error writing file:\n" + path);
  EXPECT_EQ(test::ReadBytes(path), Bytes({'o', 'l', 'd', '\n'}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.csv"});
}

TEST(AtomicFile, EveryNameTheFileSystemTakesCanBeWritten) {
  // The temporary file's name is short and of its own, whatever the length of the target's.
  for (std::size_t length : {std::size_t{1}, std::size_t{200}, std::size_t{241}, std::size_t{242},
                             std::size_t{250}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    test::TempDir dir;
    const std::string name(length, 'n');
#ifdef _WIN32
    if (dir.File(name).size() >= 260)
      continue;  // beyond the classic path limit, which is the platform's own
#endif
    ASSERT_EQ(name.size(), length);
    const std::string path = dir.File(name);
    ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
    // The second write covers replacing a file at this name length, the first only creating it.
    ASSERT_TRUE(WriteFileAtomically(path, kNew).ok);
    EXPECT_EQ(test::ReadBytes(path), kNew);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
  }
}

TEST(AtomicFile, SymbolicLinksAreWrittenThroughEvenToATargetNotYetThere) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name -> what it points to
    const char* written;
    const char* file;  // the regular file that then holds the content
  };
  // A relative link is resolved from the folder that holds the link. The chain goes a.rdf, b.rdf,
  // sub/c.rdf, and from there "../end.rdf" is end.rdf in the top folder.
  const Case cases[] = {
      {"dangling, relative", {{"link.rdf", "target.rdf"}}, "link.rdf", "target.rdf"},
      {"dangling, into a subfolder",
       {{"link.rdf", "sub/target.rdf"}},
       "link.rdf",
       "sub/target.rdf"},
      {"a chain of links",
       {{"a.rdf", "b.rdf"}, {"b.rdf", "sub/c.rdf"}, {"sub/c.rdf", "../end.rdf"}},
       "a.rdf",
       "end.rdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    // Made for every case, so that in the subfolder case only the file is missing, not its folder.
    fs::create_directory(dir.path() / "sub");
    // Creating a link does not require its target to exist, so the links can be made in any order
    // and left dangling.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, dir.path() / name);
    ASSERT_TRUE(WriteFileAtomically(dir.File(c.written), kNew).ok);
    for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dir.path() / link.first));
    // symlink_status does not follow links, so this holds only if the content landed in a true
    // file and not behind one more link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / c.file)));
    EXPECT_EQ(test::ReadBytes(dir.path() / c.file), kNew);
  }
  // An absolute link to a file not there yet.
  test::TempDir dir;
  fs::create_symlink(dir.path() / "abs.rdf", dir.path() / "link.rdf");
  ASSERT_TRUE(WriteFileAtomically(dir.File("link.rdf"), kOld).ok);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.rdf"));
  EXPECT_EQ(test::ReadBytes(dir.path() / "abs.rdf"), kOld);
}

TEST(AtomicFile, ALoopOfLinksIsRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
  test::TempDir dir;
  fs::create_symlink("b.rdf", dir.path() / "a.rdf");
  fs::create_symlink("a.rdf", dir.path() / "b.rdf");
  fs::create_symlink("self.rdf", dir.path() / "self.rdf");
  for (const char* name : {"a.rdf", "self.rdf"}) {
    Outcome out = WriteFileAtomically(dir.File(name), kNew);
    EXPECT_FALSE(out.ok);
    // Comparing the whole vector also checks that there is exactly one message, naming the link
    // the caller gave and not a later one in the loop.
    EXPECT_EQ(out.messages, std::vector{StopMessage("Cannot create file:\n" + dir.File(name))});
  }
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a.rdf", "b.rdf", "self.rdf"}));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "a.rdf") && fs::is_symlink(dir.path() / "self.rdf"));
}

#ifndef _WIN32
// A save of `path` killed after writing its temporary file and before the rename: a child
// process opens and writes, then ends at once without running any destructor.
void KilledSave(const std::string& path) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Leaving this scope normally would run the destructor, which removes the temporary file;
    // _exit skips it, along with the exit handlers inherited from the test program.
    AtomicFile file(path);
    if (file.Open().ok)
      file.Write(kNew);
    ::_exit(0);
  }
  int status = 0;
  // Waiting makes sure the leftover is on disk before the caller looks. The exit status is not
  // examined; a child that failed to open shows up as a wrong count in the caller.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
}

// The folder's entries other than `keep`, made older by `age`.
std::vector<fs::path> AgeLeftovers(const test::TempDir& dir, const std::vector<std::string>& keep,
                                   std::chrono::seconds age) {
  std::vector<fs::path> made;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    if (std::find(keep.begin(), keep.end(), e.path().filename().string()) != keep.end())
      continue;
    // Setting the time back stands in for waiting until the leftover is old.
    fs::last_write_time(e.path(), fs::last_write_time(e.path()) - age);
    made.push_back(e.path());
  }
  return made;
}

TEST(AtomicFile, LeftoversOfAKilledSaveGoWithTheNextSaveOfTheSameFile) {
  test::TempDir dir;
  const std::string a = dir.File("a.rdf"), b = dir.File("b.rdf");
  ASSERT_TRUE(WriteFileAtomically(a, kOld).ok);
  ASSERT_TRUE(WriteFileAtomically(b, kOld).ok);
  for (int i = 0; i < 3; ++i) KilledSave(a);
  KilledSave(b);
  std::vector<fs::path> old = AgeLeftovers(dir, {"a.rdf", "b.rdf"}, std::chrono::minutes(2));
  ASSERT_EQ(old.size(), 4u);  // the kills left their temporary files
  // rfind with position 0 can match only at the start, so this is a prefix test.
  for (const fs::path& p : old) EXPECT_EQ(p.filename().string().rfind(".zq4m-", 0), 0u) << p;

  ASSERT_TRUE(WriteFileAtomically(a, kNew).ok);
  EXPECT_EQ(test::ReadBytes(a), kNew);
  // Six entries before the save (two files, three leftovers of a, one of b) become three.
  EXPECT_EQ(dir.Entries().size(), 3u);  // a's three leftovers are gone, b's stays
  KilledSave(a);                        // a fresh one: perhaps a save still under way
  ASSERT_TRUE(WriteFileAtomically(a, kOld).ok);
  EXPECT_EQ(dir.Entries().size(), 4u);  // stays
  ASSERT_TRUE(WriteFileAtomically(b, kNew).ok);
  EXPECT_EQ(dir.Entries().size(), 3u);                        // b's leftover went with b's save
  for (const auto& e : fs::directory_iterator(dir.path())) {  // and the one left is the fresh one
    if (e.path() != fs::path(a) && e.path() != fs::path(b)) {
      // The count alone would not tell which leftover survived: b's was set back two minutes, so a
      // time within the last minute can only be that of the fresh one.
      EXPECT_GT(e.last_write_time(), fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }
  }
}
#endif

}  // namespace
}  // namespace zq4
