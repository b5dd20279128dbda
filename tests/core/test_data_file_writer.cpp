/*
 * Checks what a save puts on disk and what it leaves alone. PrepareRadioDataFile is tested
 * directly with a fixed seed, WriteRadioDataFile through files in a temporary folder, one of which
 * is read back with the reader. Bytes 82 to 99, the filler, are left out of the checksum sums and
 * of the comparison between two saves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/document/atomic_file.h"
#include "core/document/data_file_reader.h"
#include "core/document/data_file_writer.h"
#include "core/document/new_document.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DataFileWriter, TwoSavesDifferOnlyInTheFiller) {
  test::TempDir dir;
  RadioDataFile doc;
  InitNewDocument(doc);
  ASSERT_TRUE(WriteRadioDataFile(doc, dir.File("one.rdf")).ok);
  ASSERT_TRUE(WriteRadioDataFile(doc, dir.File("two.rdf")).ok);
  Bytes one = test::ReadBytes(dir.File("one.rdf"));
  Bytes two = test::ReadBytes(dir.File("two.rdf"));
  ASSERT_EQ(one.size(), kFileSize);
  ASSERT_EQ(two.size(), kFileSize);
  // The checksum bytes 80 and 81 are compared too; they agree although the filler differs, because
  // the filler is not summed.
  for (std::size_t i = 0; i < kFileSize; ++i) {
    if (i < 82 || i >= 100) {
      ASSERT_EQ(one[i], two[i]) << "byte " << i;
    }
  }
  EXPECT_NE(Bytes(one.begin() + 82, one.begin() + 100), Bytes(two.begin() + 82, two.begin() + 100));
}

TEST(DataFileWriter, PreparedRecordCarriesBothChecksums) {
  // Byte 80 is the sum of the 8122 image bytes modulo 256: all 0xFF sum to 0x46; one of them
  // turned into 0x77 gives 0x46 - 0xFF + 0x77 = 0xBE.
  struct Case {
    // -1 leaves the image all 0xFF. 8121 is the last image byte, so a sum that stops one short is
    // caught.
    int changedByte;
    std::uint8_t imageSum;
  } cases[] = {{-1, 0x46}, {5000, 0xBE}, {8121, 0xBE}};
  RadioDataFile doc;
  for (const Case& c : cases) {
    InitNewDocument(doc);
    std::fill(doc.Image().begin(), doc.Image().end(), std::uint8_t{0xFF});
    if (c.changedByte >= 0)
      doc.Img(static_cast<std::size_t>(c.changedByte)) = 0x77;
    // Stale values that have to be overwritten, and must not leak into the new sums.
    doc.SetU8(hdr::kImageChecksum, 0xAB);
    doc.SetU8(hdr::kFileChecksum, 0xCD);
    PrepareRadioDataFile(doc, 99);
    EXPECT_EQ(doc.U8(hdr::kImageChecksum), c.imageSum) << c.changedByte;
    // Includes bytes 80 and 81, so the file checksum has to be set after the image checksum it
    // covers.
    unsigned sum = 0;
    for (std::size_t i = 0; i < kFileSize; ++i)
      if (i < 82 || i >= 100)
        sum += doc.bytes[i];
    EXPECT_EQ(sum % 256, 0u) << c.changedByte;
  }

  // Repeats the last case, whose result is still in doc, but without the stale checksum bytes;
  // equal records show that those had no influence.
  RadioDataFile same;
  InitNewDocument(same);
  std::fill(same.Image().begin(), same.Image().end(), std::uint8_t{0xFF});
  same.Img(8121) = 0x77;
  PrepareRadioDataFile(same, 99);
  EXPECT_EQ(same, doc) << "a fixed seed gives the same filler";
}

// The load is silent and keeps version 1 because both checksums hold; the reader raises the
// version when it has to mend one.
TEST(DataFileWriter, SavedFileLoadsSilentlyAndVersionIsKept) {
  test::TempDir dir;
  RadioDataFile doc;
  InitNewDocument(doc);
  doc.SetU32(hdr::kVersion, 1);  // a version-1 document is stored back as version 1
  ASSERT_TRUE(WriteRadioDataFile(doc, dir.File("a.rdf")).ok);
  RadioDataFile dest;
  Outcome out = ReadRadioDataFile(dest, dir.File("a.rdf"));
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(dest.U32(hdr::kVersion), 1u);
}

TEST(DataFileWriter, FailedSaveKeepsThePreviousFile) {
  test::TempDir dir;
  std::string path = dir.File("a.rdf");
  RadioDataFile doc;
  InitNewDocument(doc);
  ASSERT_TRUE(WriteRadioDataFile(doc, path).ok);
  Bytes before = test::ReadBytes(path);

  doc.Img(1000) = 0x42;
  // Created after the first save so that it hits the second one. 10000 is less than the 21282
  // bytes of a file, so the write breaks off midway.
  ScopedFileWriteFault fault({.failAfterBytes = 10000});
  Outcome out = WriteRadioDataFile(doc, path);
  EXPECT_FALSE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], StopMessage("Error writing file:\n" + path));
  EXPECT_EQ(test::ReadBytes(path), before);
  EXPECT_EQ(doc.Img(1000), 0x42) << "the document is not touched";
}

}  // namespace
}  // namespace zq4
