// The defaults record: built from an image, filled at start-up, saved whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/document/atomic_file.h"
#include "core/document/default_image.h"
#include "core/document/defaults.h"
#include "core/editors/main_view_tables.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

// Gives neighbouring bytes different values, so a copy from a wrong offset shows. As 7 is odd, the
// values repeat only after 256 bytes.
RadioImageBytes Numbered() {
  RadioImageBytes image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return image;
}

TEST(Defaults, BuiltFromTheSettingsBytesOfTheImage) {
  RadioImageBytes image = Numbered();
  DefaultsBuffer df{};
  BuildDefaultsFromImage(image, df);
  struct Case {
    std::size_t record, image;
  };
  // The record is joined from separate runs of the image. Bytes 0 to 788 lie 6558 further on in
  // the image (495 + 6558 = 7053), 789 to 792 lie 6641 further, 793 lies 6644 and 794 to 798 lie
  // 6648 further. The cases sit mostly at the ends of these runs.
  for (Case c : {Case{0, 6558}, Case{495, 7053}, Case{582, 7140}, Case{788, 7346}, Case{789, 7430},
                 Case{792, 7433}, Case{793, 7437}, Case{794, 7442}, Case{798, 7446}})
    EXPECT_EQ(df[c.record], image[c.image]) << c.record;
}

TEST(Defaults, ApplyingDefaultsBuiltFromTheSameImageChangesNothing) {
  RadioImageBytes image = DefaultImage();
  DefaultsBuffer df{};
  BuildDefaultsFromImage(image, df);
  ApplyDefaultsRows(MainViewTables().defaults, df, image);
  EXPECT_EQ(image, DefaultImage());
}

class DefaultsFile : public testing::Test {
 protected:
  void SetUp() override { path_ = dir_.File("zq4.def"); }
  test::TempDir dir_;  // a folder of its own, so that parallel runs never share the file
  std::string path_;
};

TEST_F(DefaultsFile, StartUpFill) {
  RadioImageBytes image = Numbered();
  DefaultsBuffer df{};
  // A filler that differs from what is expected: image byte 6558 is 0x53, so a buffer left
  // untouched would fail the check.
  df.fill(0x55);
  EXPECT_FALSE(FillDefaults(path_, image, df));  // no file: from the image
  EXPECT_EQ(df[0], image[6558]);

  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(path_, std::ios::binary) << std::string(10, '\x11');  // a short file
  EXPECT_TRUE(FillDefaults(path_, image, df));
  EXPECT_EQ(df[9], 0x11);
  // The rest of the record is cleared, not left as the image values from the fill above.
  EXPECT_EQ(df[10], 0);
  EXPECT_EQ(df[798], 0);

  std::ofstream(path_, std::ios::binary) << std::string(900, '\x22');  // longer than the record
  EXPECT_TRUE(FillDefaults(path_, image, df));
  EXPECT_EQ(df[798], 0x22);
}

TEST_F(DefaultsFile, SavedWholeAndAFailedSaveKeepsTheOldFile) {
  DefaultsBuffer df{};
  df[0] = 1;
  df[798] = 2;
  ASSERT_TRUE(SaveDefaultsFile(path_, df).ok);
  EXPECT_EQ(std::filesystem::file_size(path_), 799u);
  DefaultsBuffer back{};
  RadioImageBytes image{};
  ASSERT_TRUE(FillDefaults(path_, image, back));
  EXPECT_EQ(back, df);
  {
    // The fault ends with this block, so the read after it works normally and can show that the
    // first record is still on disk.
    ScopedFileWriteFault fault({std::size_t{100}, false});
    DefaultsBuffer other{};
    other.fill(9);
    Outcome failed = SaveDefaultsFile(path_, other);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.messages, std::vector{StopMessage("Error writing file:\n" + path_)});
  }
  ASSERT_TRUE(FillDefaults(path_, image, back));
  EXPECT_EQ(back, df);
}

}  // namespace
}  // namespace zq4
