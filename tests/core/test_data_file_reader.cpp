/*
 * Feeds sound and deliberately damaged radio data files to the reader and pins down its answer: a
 * refusal with one message, a load with a warning, or a silent load. The tests take the bytes of
 * SavedNewDocument, alter them in memory and pass them to ReadRadioDataFileBytes, while FromDisk
 * goes through real files and ReadRadioDataFile. Cases with two faults also fix the order of the
 * checks. Offsets are written as plain numbers, so a change of the file layout has to be carried
 * into them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "core/document/data_file_checksum.h"
#include "core/document/data_file_reader.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

using test::BytesOf;
using test::SavedNewDocument;
using Bytes = std::vector<std::uint8_t>;

// The reader gets its bytes from memory in these tests, so the path matters as text: it is the
// second line of the "Not a radio data file" message.
const std::string kPath = "/data/radio/A.RDF";

using test::PutText;
using test::PutU16;
using test::PutU32;

// One way to spoil a sound file: damage edits the saved bytes in place and may shorten them, and
// text is the message body the reader must then give. The label also becomes the test's name, so
// two labels must still differ once their spaces and punctuation have turned into underscores.
struct RefusedCase {
  const char* what;
  std::function<void(Bytes&)> damage;
  std::string text;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as raw bytes instead of its label.
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.what;
}

class DataFileRefused : public testing::TestWithParam<RefusedCase> {};

// The sound bytes are built anew for each case, so the damage of one cannot reach another. The
// message count is asserted rather than expected, because messages[0] must not be read from an
// empty vector.
TEST_P(DataFileRefused, WithItsMessage) {
  Bytes bytes = BytesOf(SavedNewDocument());
  GetParam().damage(bytes);
  RadioDataFile dest;
  Outcome out = ReadRadioDataFileBytes(bytes, kPath, dest);
  EXPECT_FALSE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], StopMessage(GetParam().text));
  // StopMessage also builds the expected value above, so the caption is compared with a literal as
  // well.
  EXPECT_EQ(out.messages[0].caption, "ZQ-4M Programmer");
}

const std::string kOtherRadio = "Radio data file for for different radio:\n";

INSTANTIATE_TEST_SUITE_P(
    Reader, DataFileRefused,
    testing::Values(RefusedCase{"empty", [](Bytes& b) { b.clear(); },
                                "Not a radio data file:\n" + kPath},
                    RefusedCase{"179 bytes", [](Bytes& b) { b.resize(179); },
                                "Not a radio data file:\n" + kPath},
                    RefusedCase{"template magic", [](Bytes& b) { PutU32(b, 0, hdr::kTplMagic); },
                                "Not a radio data file:\n" + kPath},
                    RefusedCase{"magic without its zero byte", [](Bytes& b) { b[3] = 'X'; },
                                "Not a radio data file:\n" + kPath},
                    RefusedCase{"other radio shows its own name",
                                [](Bytes& b) {
                                  // Bytes 4 to 7 identify the radio, and a change in one of them
                                  // is enough to make it a different one.
                                  b[7] = 'X';
                                  PutText(b, 16, 40, "Other Radio 9");
                                },
                                kOtherRadio + "Other Radio 9"},
                    RefusedCase{"other radio without a name",
                                [](Bytes& b) {
                                  b[4] = 'A';
                                  // With an empty name the message ends right after its line
                                  // break.
                                  PutText(b, 16, 40, "");
                                },
                                kOtherRadio},
                    RefusedCase{"other radio, name filling its field without a zero byte",
                                [](Bytes& b) {
                                  b[4] = 'A';
                                  // All 40 bytes are 'N', yet 39 are expected: the last byte of
                                  // the field is kept out of the text, so the read cannot run on
                                  // into the channel count at 56.
                                  std::fill_n(b.begin() + 16, 40, 'N');
                                },
                                kOtherRadio + std::string(39, 'N')},
                    RefusedCase{"other radio, name bytes shown as text",
                                [](Bytes& b) {
                                  b[4] = 'A';
                                  // Bytes outside printable ASCII come out as UTF-8: 0xB1 becomes
                                  // U+00B1, stored as C2 B1, and the control byte 0x01 becomes
                                  // U+E001, stored as EE 80 81.
                                  PutText(b, 16, 40, "R\xB1\x01");
                                },
                                kOtherRadio + "R\xC2\xB1\xEE\x80\x81"},
                    RefusedCase{"other radio is told before a wrong size",
                                [](Bytes& b) {
                                  b[4] = 'A';
                                  // A second fault: 99 instead of 21282 would by itself give the
                                  // "invalid header" message, but the foreign radio has to be
                                  // reported first.
                                  PutU32(b, 12, 99);
                                  PutText(b, 16, 40, "X");
                                },
                                kOtherRadio + "X"},
                    RefusedCase{"size one more", [](Bytes& b) { PutU32(b, 12, 21283); },
                                "Radio data file has invalid header"},
                    RefusedCase{"size zero", [](Bytes& b) { PutU32(b, 12, 0); },
                                "Radio data file has invalid header"},
                    RefusedCase{"241 channels", [](Bytes& b) { PutU16(b, 56, 241); },
                                "Radio data file has invalid header"},
                    RefusedCase{"no channels", [](Bytes& b) { PutU16(b, 56, 0); },
                                "Radio data file has invalid header"},
                    RefusedCase{"65535 channels", [](Bytes& b) { PutU16(b, 56, 0xFFFF); },
                                "Radio data file has invalid header"},
                    RefusedCase{"channel count is told before a short body",
                                [](Bytes& b) {
                                  PutU16(b, 56, 239);
                                  // Leaves 180 header bytes and 20 of the body, which alone would
                                  // give "invalid format"; the wrong count in the header has to
                                  // win.
                                  b.resize(200);
                                },
                                "Radio data file has invalid header"},
                    RefusedCase{"exactly the header", [](Bytes& b) { b.resize(180); },
                                "Radio data file has invalid format"},
                    RefusedCase{"one byte short", [](Bytes& b) { b.resize(21281); },
                                "Radio data file has invalid format"},
                    RefusedCase{"description changed", [](Bytes& b) { b[100] = 'x'; },
                                "Radio data file image is corrupted.\nError 1362"},
                    RefusedCase{"image byte changed", [](Bytes& b) { b[3060 + 700] ^= 1; },
                                "Radio data file image is corrupted.\nError 1362"},
                    RefusedCase{"last comment byte changed", [](Bytes& b) { b[21281] = 7; },
                                "Radio data file image is corrupted.\nError 1362"},
                    RefusedCase{"image checksum byte alone changed", [](Bytes& b) { b[80] += 1; },
                                "Radio data file image is corrupted.\nError 1362"},
                    RefusedCase{"file checksum byte changed", [](Bytes& b) { b[81] += 3; },
                                "Radio data file image is corrupted.\nError 1362"},
                    RefusedCase{"version 3 is judged like version 2",
                                [](Bytes& b) {
                                  PutU32(b, 8, 3);
                                  // Going from version 2 to 3 adds 1 to the byte sum and this adds
                                  // another, so the sum is off by 2. Lowering the byte instead
                                  // would cancel the version change, and the file checksum would
                                  // hold.
                                  b[2000] += 1;
                                },
                                "Radio data file image is corrupted.\nError 1362"}),
    [](const testing::TestParamInfo<RefusedCase>& info) {
      std::string name = info.param.what;
      // GoogleTest accepts letters, digits and underscores in these names, so "179 bytes" becomes
      // 179_bytes.
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

// A result of 0 means that the record already adds up with its stored checksum included.
bool FileSumHolds(RadioDataFile f) {
  return FileChecksum(f) == 0;
}

TEST(DataFileReader, SoundFileLoadsSilentlyWithFillerZeroed) {
  RadioDataFile saved = SavedNewDocument();
  // Precondition: if the saved filler were all zero, the clearing of bytes 82 to 99 on load would
  // go unnoticed.
  ASSERT_NE(test::Slice(saved, 82, 18), Bytes(18, 0));
  RadioDataFile dest;
  Outcome out = ReadRadioDataFileBytes(BytesOf(saved), kPath, dest);
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.messages.empty());
  // The expected record gets the same clearing, so the comparison shows that the load altered
  // nothing besides these 18 bytes.
  std::fill_n(saved.bytes.begin() + 82, 18, 0);
  EXPECT_EQ(dest, saved);
}

// Single bytes of a stored version-2 file raised by one (every header byte; in the body every
// 13th byte and the first and last byte of each table): the filler does not matter, the header
// fields the reader tests refuse the file with their own message, and every other byte breaks
// the file checksum.
TEST(DataFileReader, SingleByteChangesOfAStoredFile) {
  // Both ends are inclusive, and the regions below follow one another from byte 0 to the last one
  // without a gap.
  struct Region {
    std::size_t first, last;
    std::string text;  // empty: loads silently
  };
  const std::string corrupted = "Radio data file image is corrupted.\nError 1362";
  const Region regions[] = {
      {0, 3, "Not a radio data file:\n" + kPath},
      {4, 7, kOtherRadio + "Orvik ZQ-4M"},
      {8, 11, corrupted},  // the version is not tested itself
      {12, 15, "Radio data file has invalid header"},
      {16, 55, corrupted},
      {56, 57, "Radio data file has invalid header"},
      {58, 81, corrupted},  // table sizes and offsets are not tested; the checksums are
      {82, 99, ""},
      {100, kFileSize - 1, corrupted},
  };
  Bytes b = BytesOf(SavedNewDocument());
  RadioDataFile dest;
  for (const Region& r : regions) {
    for (std::size_t at = r.first; at <= r.last; ++at) {
      // First and last bytes of the summaries, image, reserved block, names and comments. The
      // stride of 13 would miss borders such as 180, which is 13 * 13 + 11.
      const bool tableEdge = at == 180 || at == 3059 || at == 3060 || at == 11181 || at == 11182 ||
                             at == 11201 || at == 11202 || at == 13601 || at == 13602 ||
                             at == kFileSize - 1;
      if (at >= kHeaderSize && at % 13 != 0 && !tableEdge)
        continue;
      // One buffer serves the whole loop, so the byte is put back right after the read and the
      // next turn again has a single change. The bytes are unsigned: 0xFF wraps to 0 and the
      // subtraction restores it.
      b[at] += 1;
      Outcome out = ReadRadioDataFileBytes(b, kPath, dest);
      b[at] -= 1;
      if (r.text.empty()) {
        ASSERT_TRUE(out.ok && out.messages.empty()) << "byte " << at;
      } else {
        ASSERT_FALSE(out.ok) << "byte " << at;
        ASSERT_EQ(out.messages.at(0).text, r.text) << "byte " << at;
      }
    }
  }
}

TEST(DataFileReader, LongerFileLoadsAndItsExtraBytesAreIgnored) {
  Bytes b = BytesOf(SavedNewDocument());
  // The extra bytes are chosen to be noticed if they were summed: 5000 * 0xEE leaves 112 modulo
  // 256, which would break the file checksum.
  b.resize(kFileSize + 5000, 0xEE);
  RadioDataFile dest;
  Outcome out = ReadRadioDataFileBytes(b, kPath, dest);
  EXPECT_TRUE(out.ok && out.messages.empty());
  EXPECT_EQ(dest.U8(kFileSize - 1), b[kFileSize - 1]);
}

// Moving 1 from one byte to another keeps the file sum modulo 256, and byte 11190 lies outside the
// image, so the image sum stays as it was. In a version-2 file this gives error 1377 and a load,
// whereas a broken file sum gives 1362 and a refusal.
TEST(DataFileReader, WrongImageChecksumWithSoundFileChecksumWarnsAndLoads) {
  Bytes b = BytesOf(SavedNewDocument());
  b[80] += 1;     // image checksum off by one ...
  b[11190] -= 1;  // ... and a reserved byte balancing the file sum
  RadioDataFile dest;
  Outcome out = ReadRadioDataFileBytes(b, kPath, dest);
  EXPECT_TRUE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], StopMessage("Radio data file image is corrupted.\nError 1377"));
  EXPECT_EQ(dest.U8(80), b[80]) << "the stored byte is kept until the next save";
  EXPECT_EQ(dest.U32(hdr::kVersion), 2u);
}

// The change is applied to a version-1 file whose checksums are right. A file that needs mending
// comes out as version 2, an untouched one stays at 1.
struct VersionOneCase {
  const char* what;
  std::function<void(Bytes&)> change;
  std::uint32_t versionAfter;
  bool warns;
};

TEST(DataFileReader, VersionOneFiles) {
  const VersionOneCase cases[] = {
      {"both checksums right: kept as version 1", [](Bytes&) {}, 1, false},
      {"file checksum wrong: fresh checksum, version 2", [](Bytes& b) { b[81] += 9; }, 2, false},
      {"image checksum wrong, file sum holds: fresh image checksum, version 2",
       [](Bytes& b) {
         // The same edit draws a warning in a version-2 file; here the image checksum is replaced
         // silently.
         b[80] += 1;
         b[11190] -= 1;
       },
       2, false},
      {"both checksum bytes zero: fresh file checksum, then the image warning",
       [](Bytes& b) {
         // Clearing both bytes breaks the file sum as well as the image checksum. The file
         // checksum is renewed and the version raised, and the image mismatch is then reported as
         // in a version-2 file instead of being mended.
         b[80] = 0;
         b[81] = 0;
       },
       2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes b = BytesOf(SavedNewDocument());
    PutU32(b, 8, 1);
    // The version is part of the file sum, so the checksums are renewed after it is set and before
    // the case makes its own change. Otherwise the first case would start with a broken file sum.
    test::Reseal(b);
    c.change(b);
    RadioDataFile dest;
    Outcome out = ReadRadioDataFileBytes(b, kPath, dest);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(dest.U32(hdr::kVersion), c.versionAfter);
    if (c.warns) {
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0].text, "Radio data file image is corrupted.\nError 1377");
    } else {
      EXPECT_TRUE(out.messages.empty());
      EXPECT_EQ(dest.U8(80), ImageChecksum(dest));
    }
  }
}

// The version changes from 1 to 2 during this load and is itself summed, so the fresh checksum has
// to fit the new version; one worked out for version 1 would be off by 1.
TEST(DataFileReader, VersionOneFileWithFreshFileChecksumIsSoundInMemory) {
  Bytes b = BytesOf(SavedNewDocument());
  PutU32(b, 8, 1);
  test::Reseal(b);
  b[81] += 9;
  RadioDataFile dest;
  ASSERT_TRUE(ReadRadioDataFileBytes(b, kPath, dest).ok);
  EXPECT_TRUE(FileSumHolds(dest));
}

TEST(DataFileReader, FromDisk) {
  test::TempDir dir;
  RadioDataFile dest;

  Outcome missing = ReadRadioDataFile(dest, dir.File("missing.rdf"));
  EXPECT_FALSE(missing.ok);
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0], StopMessage("Cannot open file:\n" + dir.File("missing.rdf")));

  // A folder exists but cannot be read as a file, and gets the same message as a missing path.
  Outcome folder = ReadRadioDataFile(dest, dir.path().string());
  ASSERT_FALSE(folder.ok);
  EXPECT_EQ(folder.messages[0].text, "Cannot open file:\n" + dir.path().string());

  Bytes b = BytesOf(SavedNewDocument());
  b.resize(kFileSize + 100, 1);
  test::WriteBytes(dir.File("long.rdf"), b);
  Outcome loaded = ReadRadioDataFile(dest, dir.File("long.rdf"));
  EXPECT_TRUE(loaded.ok && loaded.messages.empty());

  // The first 180 bytes are a complete header without a body, so the header checks pass and the
  // length check refuses the file.
  test::WriteBytes(dir.File("short.rdf"), Bytes(b.begin(), b.begin() + 180));
  Outcome shortFile = ReadRadioDataFile(dest, dir.File("short.rdf"));
  ASSERT_FALSE(shortFile.ok);
  EXPECT_EQ(shortFile.messages[0].text, "Radio data file has invalid format");
}

}  // namespace
}  // namespace zq4
