// Every reader of the program opens only regular files: a named pipe, a device, a socket or a
// folder is refused at once with the reader's own message, never waited on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "core/document/data_file_reader.h"
#include "core/document/default_image.h"
#include "core/document/defaults.h"
#include "core/document/file_read.h"
#include "core/document/settings.h"
#include "core/document/template_file.h"
#include "core/exchange/import_run.h"
#include "core/exchange/merge.h"
#include "core/program/program_state.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

// What one reader made of the path: the messages it would show and whether it read anything.
struct ReaderResult {
  bool read = false;
  std::vector<Message> messages;
};

struct Reader {
  const char* name;
  std::function<ReaderResult(const std::string& path)> run;
  // The message the reader gives for a path it cannot open; none for the readers that fall back
  // to their defaults without a word.
  std::function<std::vector<Message>(const std::string& path)> refusal;
};

std::vector<Reader> EveryReader() {
  auto cannotOpen = [](const std::string& path) {
    return std::vector{StopMessage("Cannot open file:\n" + path)};
  };
  return {
      {"data file",
       [](const std::string& path) {
         auto f = std::make_unique<RadioDataFile>();
         Outcome o = ReadRadioDataFile(*f, path);
         return ReaderResult{o.ok, o.messages};
       },
       cannotOpen},
      {"template",
       [](const std::string& path) {
         auto f = std::make_unique<RadioDataFile>();
         Outcome o = ReadTemplate(*f, path);
         return ReaderResult{o.ok, o.messages};
       },
       cannotOpen},
      {"merge source",
       [](const std::string& path) {
         MergeSource source;
         Outcome o = LoadMergeFile(path, source);
         return ReaderResult{o.ok, o.messages};
       },
       cannotOpen},
      {"import list",
       [](const std::string& path) {
         ImportOptions options;
         options.path = path;
         options.title = "list.csv";
         ImportFile file;
         Outcome o = OpenImportFile(options, file);
         return ReaderResult{o.ok, o.messages};
       },
       [](const std::string&) {
         return std::vector{
             Message{"Error opening file: list.csv", "File error", Icon::Stop, Buttons::Ok}};
       }},
      {"settings file",
       [](const std::string& path) {
         auto state = std::make_unique<ProgramState>();
         Outcome o = ReadProgramSettings(state->settings, state->doc.dataDir, path, "/fallback");
         // Nothing was read: every key has its default.
         return ReaderResult{state->settings.com != 0 || state->doc.dataDir != "/fallback",
                             o.messages};
       },
       [](const std::string& path) {
         // The first-run write of "DataDir" does not replace what is there.
         return std::vector{StopMessage("Cannot create file:\n" + path)};
       }},
      {"defaults file",
       [](const std::string& path) {
         RadioImageBytes image{};
         DefaultsBuffer defaults{};
         return ReaderResult{FillDefaults(path, image, defaults), {}};
       },
       [](const std::string&) { return std::vector<Message>{}; }},
  };
}

// Runs `reader` on `path` and waits at most 20 seconds for it. A reader stuck on a named pipe is
// released by opening the pipe for writing; one stuck on a device cannot be, and ends the test
// program (the failure is printed first).
ReaderResult RunWithTimeLimit(const Reader& reader, const std::string& path, bool fifo) {
  auto task = std::make_shared<std::packaged_task<ReaderResult()>>(
      [&reader, path] { return reader.run(path); });
  std::future<ReaderResult> done = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready)
    return done.get();
  ADD_FAILURE() << reader.name << " waited on " << path;
  if (!fifo) {
    std::fprintf(stderr, "%s is still reading %s: giving up\n", reader.name, path.c_str());
    std::_Exit(1);
  }
  int w = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (w >= 0)
    ::close(w);
  return done.get();
}

TEST(FileRead, NoReaderWaitsOnAPipeADeviceOrASocket) {
  test::TempDir dir;
  const std::string fifo = dir.File("p.rdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = dir.File("s");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  fs::create_directory(dir.path() / "folder");

  struct Kind {
    const char* what;
    std::string path;
  };
  const Kind kinds[] = {{"named pipe", fifo},
                        {"endless character device", "/dev/zero"},
                        {"socket", socketPath},
                        {"folder", dir.File("folder")}};
  for (const Reader& reader : EveryReader()) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(reader.name) + " on a " + kind.what);
      // The settings reader's fallback write must not replace the path either.
      ReaderResult result = RunWithTimeLimit(reader, kind.path, kind.path == fifo);
      EXPECT_FALSE(result.read);
      EXPECT_EQ(result.messages, reader.refusal(kind.path));
    }
  }
  struct stat st;
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // still the pipe: no writer replaced it
  ::close(sock);
}

TEST(FileRead, RegularFilesReadAtAnyOffset) {
  test::TempDir dir;
  const std::string path = dir.File("a.bin");
  std::vector<std::uint8_t> bytes(70000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  test::WriteBytes(path, bytes);
  std::optional<ReadableFile> file = ReadableFile::Open(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), bytes.size());
  struct Case {
    std::uint64_t offset;
    std::size_t want, got;
  };
  for (const Case& c : {Case{0, 10, 10}, Case{69990, 100, 10}, Case{70000, 5, 0}, Case{90000, 5, 0},
                        Case{1, 69999, 69999}}) {
    std::vector<std::uint8_t> out(c.want);
    ASSERT_EQ(file->ReadAt(c.offset, out.data(), c.want), c.got) << c.offset;
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + c.got, bytes.begin() + c.offset));
  }
  std::vector<std::uint8_t> head;
  EXPECT_TRUE(ReadFileHead(path, 180, head));
  EXPECT_EQ(head, std::vector(bytes.begin(), bytes.begin() + 180));
  EXPECT_FALSE(ReadFileHead(dir.File("missing"), 180, head));
  EXPECT_TRUE(head.empty());
  EXPECT_FALSE(ReadableFile::Open(""));
}

#endif

}  // namespace
}  // namespace zq4
