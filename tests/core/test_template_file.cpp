/*
 * Tests reading, checking and writing of template files. SoundTemplate builds a valid file in
 * memory, and the table-driven tests damage a fresh copy of it in one way per case, then compare
 * the outcome with the exact message expected. The reader tests pass bytes or a path; the writer
 * tests go through a temporary folder and also look at the working document, whose magic must be
 * the data file's again after success and failure alike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/document/atomic_file.h"
#include "core/document/data_file_checksum.h"
#include "core/document/template_file.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kPath = "/data/radio/Template.tpl";

// The order counts. The magic and the image checksum are bytes of the file the second sum is made
// over, so they are set first, and the file checksum byte is zeroed so that its old value does not
// enter its own sum.
Bytes SoundTemplate() {
  RadioDataFile f;
  InitNewDocument(f);
  f.SetU32(hdr::kMagic, hdr::kTplMagic);
  f.SetU8(hdr::kImageChecksum, ImageChecksum(f));
  f.SetU8(hdr::kFileChecksum, 0);
  f.SetU8(hdr::kFileChecksum, FileChecksum(f));
  return test::BytesOf(f);
}

using test::PutU32;

struct TemplateCase {
  const char* what;
  std::function<void(Bytes&)> change;
  std::string text;  // empty: the template is accepted
};

TEST(TemplateReader, ChecksInOrder) {
  const std::string corrupted = "Radio data file image is corrupted.";
  const TemplateCase cases[] = {
      {"sound", [](Bytes&) {}, ""},
      {"a radio data file", [](Bytes& b) { PutU32(b, 0, hdr::kRdfMagic); },
       "Not a template file:\n" + kPath},
      {"shorter than a header", [](Bytes& b) { b.resize(100); }, "Not a template file:\n" + kPath},
      {"another radio, with its name",
       [](Bytes& b) {
         // Changes the radio's identification and replaces its 40-byte name. Clearing the name
         // first gives the shorter text its ending zero, so no rest of the old name gets into the
         // message.
         b[5] = 'R';
         std::fill_n(b.begin() + 16, 40, 0);
         std::string name = "Other 2";
         std::copy(name.begin(), name.end(), b.begin() + 16);
       },
       "Template file for for different radio:\nOther 2"},
      {"wrong size", [](Bytes& b) { PutU32(b, 12, 21000); }, "Template file has invalid header"},
      {"241 channels", [](Bytes& b) { b[56] = 241; }, "Template file has invalid header"},
      {"header only", [](Bytes& b) { b.resize(180); }, "Template file has invalid format"},
      {"one byte short", [](Bytes& b) { b.resize(21281); }, "Template file has invalid format"},
      {"description byte altered", [](Bytes& b) { b[100] = 'Q'; }, corrupted},
      {"version 1 gets no second chance",
       [](Bytes& b) {
         PutU32(b, 8, 1);
         // The changed byte is not followed by a Reseal, so the stored checksums no longer hold,
         // and the version number must not excuse that.
         b[4000] += 1;
       },
       corrupted},
      {"image checksum wrong, file sum holds",
       [](Bytes& b) {
         // One byte goes up by one and another down by one, so the file sum stays the same and the
         // stored image checksum is what has to give the file away.
         b[80] += 1;
         b[11182] -= 1;
       },
       corrupted},
      {"filler altered", [](Bytes& b) { std::fill_n(b.begin() + 82, 18, 0xC3); }, ""},
      {"any version",
       [](Bytes& b) {
         PutU32(b, 8, 0xFFFFFFFF);
         // The version is part of the header, so the checksums are renewed; otherwise the case
         // would be refused for its sums and say nothing about versions.
         test::Reseal(b);
       },
       ""},
      {"longer file", [](Bytes& b) { b.resize(30000, 9); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new sound template, so the damage does not add up from one to the
    // next.
    Bytes b = SoundTemplate();
    c.change(b);
    RadioDataFile buffer;
    Outcome out = ReadTemplateBytes(b, kPath, buffer);
    if (c.text.empty()) {
      EXPECT_TRUE(out.ok);
      EXPECT_TRUE(out.messages.empty());
      EXPECT_EQ(buffer.U32(hdr::kMagic), hdr::kTplMagic);
      // Also explains the altered-filler case, which is accepted without new checksums: 18 bytes
      // of 0xC3 add 3510, or 182 modulo 256, so a sum that counted them would fail.
      EXPECT_EQ(test::Slice(buffer, 82, 18), Bytes(18, 0)) << "filler zeroed in memory";
    } else {
      EXPECT_FALSE(out.ok);
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0], StopMessage(c.text));
    }
  }
}

// At start-up there is no window to tell which file is meant: every message names the template.
TEST(TemplateReader, StartupCheckNamesTheTemplate) {
  test::TempDir dir;
  const std::string path = dir.File("Mine.tpl");
  const std::string named = "\n\nTemplate file:\n" + path;
  const TemplateCase cases[] = {
      {"sound", [](Bytes&) {}, ""},
      {"image damaged", [](Bytes& b) { b[4000] += 1; },
       "Radio data file image is corrupted." + named},
      {"wrong size", [](Bytes& b) { PutU32(b, 12, 21000); },
       "Template file has invalid header" + named},
      {"cut short", [](Bytes& b) { b.resize(5000); }, "Template file has invalid format" + named},
      {"another radio",
       [](Bytes& b) {
         b[5] = 'R';
         std::fill_n(b.begin() + 16, 40, 0);
         b[16] = 'X';
       },
       "Template file for for different radio:\nX" + named},
      // These name the file already.
      {"a radio data file", [](Bytes& b) { PutU32(b, 0, hdr::kRdfMagic); },
       "Not a template file:\n" + path},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes b = SoundTemplate();
    c.change(b);
    // Uses the same path for each case, because the expected messages were built with it
    // beforehand.
    test::WriteBytes(path, b);
    Outcome out = CheckTemplateAtStartup(path);
    EXPECT_EQ(out.ok, c.text.empty());
    if (c.text.empty()) {
      EXPECT_TRUE(out.messages.empty());
    } else {
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0], StopMessage(c.text));
    }
  }
  // This message holds the path already, so the template's name is not added a second time.
  Outcome missing = CheckTemplateAtStartup(dir.File("gone.tpl"));
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].text, "Cannot open file:\n" + dir.File("gone.tpl"));
}

TEST(TemplateReader, MissingFile) {
  RadioDataFile buffer;
  Outcome out = ReadTemplate(buffer, "/nowhere/at/all.tpl");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.messages.at(0), StopMessage("Cannot open file:\n/nowhere/at/all.tpl"));
}

TEST(TemplateWriter, WritesASoundTemplateAndPutsTheDataFileMagicBack) {
  test::TempDir dir;
  RadioDataFile wc;
  InitNewDocument(wc);
  // A mark to look for in the copy read back at the end, proving that the image travelled through
  // the file.
  wc.Img(8) = 2;
  std::fill_n(wc.bytes.begin() + 82, 18, 0x77);
  ASSERT_TRUE(WriteTemplate(wc, dir.File("Template.tpl")).ok);
  // The document is written with the template magic but stays a data file in memory; left changed,
  // a later save would carry the wrong magic.
  EXPECT_EQ(wc.U32(hdr::kMagic), hdr::kRdfMagic);

  Bytes written = test::ReadBytes(dir.File("Template.tpl"));
  ASSERT_EQ(written.size(), kFileSize);
  EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), test::Hex("54 50 4C 00"));
  EXPECT_EQ(Bytes(written.begin() + 82, written.begin() + 100), Bytes(18, 0));
  EXPECT_EQ(written[80], ImageChecksum(wc));

  RadioDataFile back;
  Outcome read = ReadTemplate(back, dir.File("Template.tpl"));
  EXPECT_TRUE(read.ok && read.messages.empty());
  EXPECT_EQ(back.Img(8), 2);
}

TEST(TemplateWriter, FailuresKeepTheOldTemplateAndTheDataFileMagic) {
  test::TempDir dir;
  std::string path = dir.File("Template.tpl");
  RadioDataFile wc;
  InitNewDocument(wc);
  ASSERT_TRUE(WriteTemplate(wc, path).ok);
  Bytes before = test::ReadBytes(path);
  // Makes the document differ from the template on disk, so that a write which reached the old
  // file would show in the comparison below.
  wc.Img(100) = 0x99;
  {
    // Lets four bytes through before failing, to imitate a write that breaks off midway. The
    // braces end the fault before the next write, which has to fail for its own reason, the
    // missing folder.
    ScopedFileWriteFault fault({.failAfterBytes = 4});
    Outcome out = WriteTemplate(wc, path);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.messages.at(0), StopMessage("Error writing file:\n" + path));
  }
  EXPECT_EQ(wc.U32(hdr::kMagic), hdr::kRdfMagic);
  EXPECT_EQ(test::ReadBytes(path), before);

  Outcome out = WriteTemplate(wc, dir.File("no/such/folder.tpl"));
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.messages.at(0),
            StopMessage("Cannot create file:\n" + dir.File("no/such/folder.tpl")));
  EXPECT_EQ(wc.U32(hdr::kMagic), hdr::kRdfMagic);
}

}  // namespace
}  // namespace zq4
