// The main view's fields and its share of the defaults.
#include <gtest/gtest.h>

#include "core/document/default_image.h"
#include "core/editors/main_view_tables.h"

namespace zq4 {
namespace {

// Returns a new copy each time, so a test may change bytes without disturbing another test or the
// image it compares with.
RadioImageBytes Image() {
  return DefaultImage();
}

TEST(MainViewFields, ShowingAndStoringTheDefaultImageChangesNothing) {
  RadioImageBytes image = Image();
  const auto& rows = MainViewTables().fields;
  // The values stand in the order of the rows, so values[i] belongs to rows[i] both here and when
  // they are stored again.
  std::vector<FieldValue> values = ShowFields(rows, image);
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_GE(values[i].index, 0) << rows[i].name << " shows nothing";
  StoreFields(rows, values, image);
  // Compares the whole image, so a change to bits that no row owns would fail the test too.
  EXPECT_EQ(image, DefaultImage());
}

TEST(MainViewFields, AutoPowerOffShowsOffForDamagedValues) {
  const FieldRow* apo = FindField(MainViewTables(), "autoPowerOff");
  ASSERT_NE(apo, nullptr);
  struct Case {
    std::uint8_t stored;
    int shown;
  };
  // A stored 6 shows no selection, index -1, whereas 7 and 255 show index 0.
  for (Case c : {Case{0, 0}, Case{5, 5}, Case{6, -1}, Case{7, 0}, Case{255, 0}}) {
    RadioImageBytes image = Image();
    image[7180] = c.stored;
    EXPECT_EQ(ShowField(*apo, image).index, c.shown) << int(c.stored);
  }
}

TEST(MainViewFields, StoresTouchOnlyTheirOwnBitsAndNoSelectionStores255) {
  const EditorTables& t = MainViewTables();
  struct Case {
    std::string_view name;
    int index;
    std::size_t offset;
    std::uint8_t before, after;
  };
  // The bytes before are chosen to expose neighbouring bits: busyLed sets bit 7 and turns 0x40
  // into 0xC0 with bit 6 intact, and keyBeep clears bit 7 and turns 0xFF into 0x7F. An index of -1
  // stores 255 for lockMode but leaves the dial byte at 1.
  for (Case c : {Case{"lockMode", -1, 7140, 3, 255},  // a list without a selection
                 Case{"bell", 5, 7146, 0, 5}, Case{"busyLockout", 1, 7444, 0x00, 0x02},
                 Case{"keyBeep", 0, 7444, 0xFF, 0x7F}, Case{"busyLed", 1, 7445, 0x40, 0xC0},
                 Case{"monitorKey", 1, 7446, 0x48, 0x58},  // the second button sets bit 4
                 Case{"scanResume", 0, 7446, 0xFF, 0xDF},
                 Case{"scanResume", -1, 7446, 0x20, 0x20},  // no button checked: unchanged
                 Case{"dial", 2, 7141, 0, 2}, Case{"dial", -1, 7141, 1, 1}}) {
    RadioImageBytes image = Image();
    image[c.offset] = c.before;
    const FieldRow* row = FindField(t, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    StoreField(*row, FieldValue{c.index, {}}, image);
    EXPECT_EQ(image[c.offset], c.after) << c.name;
  }
}

TEST(MainViewDefaults, ApplyCopiesTheShareAndKeepsForeignBits) {
  DefaultsBuffer df{};
  df.fill(0xFF);
  // The image starts at zero and the defaults at 0xFF, so a bit that is kept reads 0 and a bit
  // that is copied reads 1.
  RadioImageBytes image{};
  ApplyDefaultsRows(MainViewTables().defaults, df, image);
  for (std::size_t off : {7140, 7141, 7142, 7143, 7146, 7164, 7180, 7181, 7444})
    EXPECT_EQ(image[off], 0xFF) << off;
  EXPECT_EQ(image[7445], 0xBF);  // bit 6 kept
  EXPECT_EQ(image[7446], 0xB7);  // bits 3 and 6 kept
  EXPECT_EQ(image[7144], 0);     // not the main view's
  EXPECT_EQ(image[7145], 0);
}

TEST(MainViewDefaults, SaveIsTheExactReverse) {
  RadioImageBytes image{};
  image.fill(0xAA);
  DefaultsBuffer df{};
  SaveDefaultsRows(MainViewTables().defaults, image, df);
  // These positions pair with the image offsets of the test above: 582 with 7140, 606 with 7164,
  // 796 with 7444.
  for (std::size_t k : {582, 583, 584, 585, 588, 606, 622, 623, 796}) EXPECT_EQ(df[k], 0xAA) << k;
  EXPECT_EQ(df[797], 0xAA & 0xBF);
  // Bits 3 and 6 are left out of the copy, so 0xAA is saved as 0xA2.
  EXPECT_EQ(df[798], 0xAA & 0xB7);
  EXPECT_EQ(df[586], 0);
  EXPECT_EQ(df[587], 0);
}

}  // namespace
}  // namespace zq4
