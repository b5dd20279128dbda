// The settings file: look-up, writes that keep every other line, and the program's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/document/atomic_file.h"
#include "core/document/profile.h"
#include "core/document/settings.h"
#include "core/program/program_state.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

// Gives each test a path in a folder of its own. The file does not exist until Put or a writer
// creates it, which the first-run test relies on.
class ProfileFile : public testing::Test {
 protected:
  void SetUp() override { path_ = dir_.File("Orvik.ini"); }
  // Binary mode keeps line ends exactly as given, which the CRLF cases depend on. The temporary
  // stream closes at the end of the statement, so the text is on disk before the code under test
  // reads it.
  void Put(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  // Returns the exact bytes, line ends included. A missing file gives an empty string, so a test
  // that must tell the two apart has to check for existence itself.
  std::string Get() {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  test::TempDir dir_;  // a folder of its own, so that parallel runs never share the file
  std::string path_;
};

TEST_F(ProfileFile, LookUp) {
  // Section and key names match without regard to case or surrounding blanks, and the quotes
  // around a value are removed. When a section name occurs twice, the first one counts, so
  // TemplateFile in the second is not found.
  Put("; Com=9\n[Other]\nCom=5\n[  zq-4m PROGRAMMER ]\n  com  =  3  \nDataDir=\"/home/a b\"\n"
      "Flag=\n[ZQ-4M Programmer]\nTemplateFile=/second/section/ignored\n");
  struct Case {
    const char* section;
    const char* key;
    // nullopt means the key is absent, and an empty string means it is there without a value, as
    // with Flag=.
    std::optional<std::string> value;
  };
  for (const Case& c :
       {Case{"ZQ-4M Programmer", "Com", "3"}, Case{"Other", "COM", "5"},
        Case{"ZQ-4M Programmer", "DataDir", "/home/a b"}, Case{"ZQ-4M Programmer", "Flag", ""},
        Case{"ZQ-4M Programmer", "TemplateFile", std::nullopt},
        Case{"Missing", "Com", std::nullopt}, Case{"ZQ-4M Programmer", "; Com", std::nullopt}}) {
    EXPECT_EQ(ReadProfileString(path_, c.section, c.key), c.value) << c.section << "/" << c.key;
  }
  EXPECT_EQ(ReadProfileString(path_ + ".none", "Other", "Com", "dflt"), "dflt");
}

TEST_F(ProfileFile, WritesKeepEveryOtherLine) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // Names match in any case, but a replaced line takes the caller's spelling: "Com=2" becomes
  // "com=7" while the header stays [A]. A new key goes before the blank line that closes its
  // section, and it takes over the line ends used in the file.
  const Case cases[] = {
      {"replace in place", "; mine\n[A]\nx=1\nCom=2\ny=3\n\n[B]\nCom=4\n", "a", "com", "7",
       "; mine\n[A]\nx=1\ncom=7\ny=3\n\n[B]\nCom=4\n"},
      {"add at the end of its section", "[A]\nx=1\n\n[B]\nz=2\n", "A", "Com", "7",
       "[A]\nx=1\nCom=7\n\n[B]\nz=2\n"},
      {"new section at the end", "[B]\nz=2\n", "A", "Com", "7", "[B]\nz=2\n\n[A]\nCom=7\n"},
      {"no file yet", "", "A", "Com", "7", "[A]\nCom=7\n"},
      {"CRLF kept", "[A]\r\nx=1\r\n", "A", "Com", "7", "[A]\r\nx=1\r\nCom=7\r\n"},
      {"missing last line end kept", "[A]\nCom=1", "A", "Com", "2", "[A]\nCom=2"},
      {"lone CR at the very end kept", "[A]\nCom=1\nx=2\r", "A", "Com", "7", "[A]\nCom=7\nx=2\r"},
  };
  for (const Case& c : cases) {
    // Removes the result of the previous case. An empty text is not written below, so the "no file
    // yet" case really starts without a file.
    std::filesystem::remove(path_);
    if (!c.before.empty())
      Put(c.before);
    EXPECT_TRUE(WriteProfileString(path_, c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(Get(), c.after) << c.name;
  }
}

TEST_F(ProfileFile, RefusedWritesLeaveTheFile) {
  Put("[A]\nCom=1\n");
  // Written as it stands, this value would spread over several lines and add a section and a Com
  // key of its own. A value with a line end is therefore refused as a whole.
  EXPECT_FALSE(WriteProfileString(path_, "A", "DataDir", "/x\n[A]\nCom=9"));
  {
    // The fault lasts until the end of this block, so the check after it runs with normal file
    // access.
    ScopedFileWriteFault fault({std::nullopt, true});
    EXPECT_FALSE(WriteProfileString(path_, "A", "Com", "2"));
  }
  EXPECT_EQ(Get(), "[A]\nCom=1\n");
}

TEST_F(ProfileFile, FirstRunWritesTheDataFolderAndReadsDefaults) {
  ProgramState st;
  // Nothing has been written, so there is no DataDir to read. The fallback folder becomes the data
  // folder and is stored in a new file.
  ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/home/ham/Documents");
  EXPECT_EQ(st.doc.dataDir, "/home/ham/Documents");
  EXPECT_EQ(ReadProfileString(path_, "ZQ-4M Programmer", "DataDir"), "/home/ham/Documents");
  EXPECT_EQ(st.settings.com, 0);
  EXPECT_EQ(st.settings.templateFile, "");
  EXPECT_EQ(st.settings.flags, DefaultsFlags{});
  // The settings remember their path, because the writers take the settings and no separate file
  // name.
  EXPECT_EQ(st.settings.path, path_);
}

TEST_F(ProfileFile, ValuesOfComAndFlags) {
  struct Case {
    const char* com;
    int port;
    const char* flag;
    bool on;
  };
  // Com is read from its leading digits, so 12abc gives 12, while text without them and a negative
  // number give 0. A flag is on when its value begins with 1: "1yes" is on, but "01" is off,
  // although as a number it would be 1.
  for (const Case& c :
       {Case{"3", 3, "1", true}, Case{"-3", 0, "1yes", true}, Case{"abc", 0, "yes", false},
        Case{"12abc", 12, "0", false}, Case{"", 0, "01", false}}) {
    // DataDir is present, so the fallback is not used and the read has no reason to write to the
    // file.
    Put(std::string("[ZQ-4M Programmer]\nDataDir=/d\nCom=") + c.com +
        "\nUseDontAskDefaults=" + c.flag + "\n");
    ProgramState st;
    ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback");
    EXPECT_EQ(st.settings.com, c.port) << c.com;
    EXPECT_EQ(st.settings.flags.useDontAskDefaults, c.on) << c.flag;
    EXPECT_EQ(st.doc.dataDir, "/d");
  }
}

TEST_F(ProfileFile, DefaultsFlagsAreWrittenInTheirOrder) {
  Put("[ZQ-4M Programmer]\nDataDir=/d\n");
  ProgramState st;
  ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback");
  st.settings.flags.useMainDefaultsOpen = true;
  st.settings.flags.useDontAskDefaults = true;
  WriteDefaultsFlags(st.settings);
  // All eight flags are written, including those that are off, after the line already in the
  // section. The order is fixed and does not follow the order in which the flags were set.
  EXPECT_EQ(Get(),
            "[ZQ-4M Programmer]\nDataDir=/d\nUseMainDefaultsNew=0\nUseMainDefaultsOpen=1\n"
            "UseSettingDefaults=0\nUseProxDefaults=0\nUseDialDefaults=0\nUseWxNamesDefaults=0\n"
            "UseIconDefaults=0\nUseDontAskDefaults=1\n");
  // A fresh state is used so that the flags compared below can come from nowhere but the file.
  ProgramState again;
  ReadProgramSettings(again.settings, again.doc.dataDir, path_, "/fallback");
  EXPECT_EQ(again.settings.flags, st.settings.flags);
}

TEST_F(ProfileFile, OneReadServesEveryLookUpAndALoneCarriageReturnEndsAValue) {
  // The last line ends in a CR without an LF. That CR must end the value and not become part of
  // the template's path.
  Put("[ZQ-4M Programmer]\r\nDataDir=/d\r\nTemplateFile=/t.tpl\r");
  Profile p = Profile::Load(path_);
  EXPECT_EQ(p.state(), Profile::State::Read);
  std::filesystem::remove(path_);  // look-ups work on the copy
  EXPECT_EQ(p.Get("ZQ-4M Programmer", "DataDir"), "/d");
  EXPECT_EQ(p.Get("ZQ-4M Programmer", "TemplateFile"), "/t.tpl");
  // The key is absent, so the caller's default is returned.
  EXPECT_EQ(p.Get("ZQ-4M Programmer", "Com", "0"), "0");
}

TEST_F(ProfileFile, ASettingsFileAboveOneMebibyteIsNotReadNorOverwritten) {
  struct Case {
    std::uint64_t size;
    bool read;
  };
  // The limit is inclusive: a file of exactly kMaxProfileSize bytes is read, and one byte more is
  // refused.
  for (const Case& c : {Case{kMaxProfileSize, true}, Case{kMaxProfileSize + 1, false},
                        Case{150u * 1024 * 1024, false}}) {
    SCOPED_TRACE(c.size);
    const std::string head = "[ZQ-4M Programmer]\nCom=3\nDataDir=/d\nUseDontAskDefaults=1\n;";
    Put(head);
    std::filesystem::resize_file(path_, c.size);  // the rest: zero bytes of a comment line
    ProgramState st;
    Outcome read = ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback");
    EXPECT_EQ(st.settings.com, c.read ? 3 : 0);
    // After a refusal the settings hold their defaults and the data folder is the fallback, just
    // as if the keys were absent, but here a message tells the user why.
    EXPECT_EQ(st.doc.dataDir, c.read ? "/d" : "/fallback");
    EXPECT_EQ(st.settings.flags.useDontAskDefaults, c.read);
    if (c.read) {
      EXPECT_TRUE(read.messages.empty());
      continue;
    }
    EXPECT_EQ(read.messages, std::vector{SettingsTooLargeMessage(path_)});
    EXPECT_EQ(read.messages[0].text,
              "The settings file is too large to be read (more than 1 MiB):\n" + path_ +
                  "\nThe program uses its default settings and leaves the file as it is.");
    // A writer does not replace the file with its one key.
    st.settings.flags.useIconDefaults = true;
    // A write rebuilds the file from the lines it has read. With a file that was not read, that
    // would drop all the other lines, so the write fails and reports it.
    EXPECT_EQ(WriteDefaultsFlags(st.settings).messages,
              std::vector{StopMessage("Cannot create file:\n" + path_)});
    EXPECT_EQ(std::filesystem::file_size(path_), c.size);
    // Size and opening text together show that the file was neither cut short nor replaced.
    EXPECT_EQ(Get().substr(0, head.size()), head);
  }
}

TEST_F(ProfileFile, AWriterThatCannotStoreItsKeysSaysSoOnce) {
  Put("[ZQ-4M Programmer]\nDataDir=/d\n");
  ProgramState st;
  ASSERT_TRUE(
      ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback").messages.empty());
  // Exactly one message is expected from each writer. The defaults flags are eight keys, and a
  // message for each would show the user the same text eight times.
  const std::vector<Message> once{StopMessage("Cannot create file:\n" + path_)};
  using Writer = std::function<Outcome(const ProgramSettings&)>;
  // The wrappers give the writers one signature, so that a single loop can test them; the ones
  // that need a folder get a fixed one here.
  const std::pair<const char*, Writer> writers[] = {
      {"defaults flags", [](const ProgramSettings& s) { return WriteDefaultsFlags(s); }},
      {"port", [](const ProgramSettings& s) { return WritePortSettings(s); }},
      {"data folder", [](const ProgramSettings& s) { return WriteDataDirSetting(s, "/e"); }},
      {"template", [](const ProgramSettings& s) { return WriteTemplateFileSetting(s); }},
      {"import folder", [](const ProgramSettings& s) { return WriteImportDir(s, "/i"); }},
  };
  for (const auto& [name, write] : writers) {
    SCOPED_TRACE(name);
    // A new fault is set for each writer and ends with the loop body, so no writer depends on what
    // the one before it left behind.
    ScopedFileWriteFault fault({std::nullopt, true});
    Outcome out = write(st.settings);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.messages, once);
  }
  EXPECT_EQ(Get(), "[ZQ-4M Programmer]\nDataDir=/d\n");
  // The first-run write of the data folder reports its failure with the start-up read.
  std::filesystem::remove(path_);
  ScopedFileWriteFault fault({std::nullopt, true});
  // With the file gone, this read takes the first-run path and tries to store the data folder. The
  // write fails, yet the fallback folder is still used for this session.
  EXPECT_EQ(ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback").messages, once);
  EXPECT_EQ(st.doc.dataDir, "/fallback");
}

TEST_F(ProfileFile, PortSettingsAreWrittenTogether) {
  Put("[ZQ-4M Programmer]\nDataDir=/d\n");
  ProgramState st;
  ReadProgramSettings(st.settings, st.doc.dataDir, path_, "/fallback");
  st.settings.com = 2;
  st.settings.comDevice = "/dev/ttyUSB0";
  EXPECT_TRUE(WritePortSettings(st.settings).ok);
  // One call stores both the port number and the device name, and they follow the DataDir line
  // that was already there.
  EXPECT_EQ(Get(), "[ZQ-4M Programmer]\nDataDir=/d\nCom=2\nComDevice=/dev/ttyUSB0\n");
}

}  // namespace
}  // namespace zq4
