/*
 * Pins how fixed-width text fields become shown text and back, and how a stored icon number maps
 * to a list entry. Showing cuts at the first zero; storing fills the field to its full width
 * without a terminator. Texts with a zero inside are built with an explicit length, as a plain
 * literal would end there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editors/icon_choice.h"
#include "core/editors/text_fields.h"

namespace zq4 {

namespace {
std::vector<std::uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}
}  // namespace

// Blanks are trimmed after the cut at the zero, so a blank just before the zero goes too; leading
// and inner blanks stay.
TEST(TextFields, WxNameShownWithoutTrailingBlanksAndUpToAZero) {
  struct Case {
    std::string stored;
    const char* shown;
  } cases[] = {
      {"WX1     ", "WX1"},
      {"        ", ""},
      {"A B  C  ", "A B  C"},
      {"  NOAA  ", "  NOAA"},
      {std::string("AB\0CDEFG", 8), "AB"},
      {std::string("AB \0CD  ", 8), "AB"},
      {"ABCDEFGH", "ABCDEFGH"},
      {"\x9A\x10     ", "\x9A\x10"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowWxName(Bytes(c.stored)), c.shown) << c.shown;
}

TEST(TextFields, StoreFillsTheRestAndNeverTerminates) {
  struct Case {
    std::string text;
    std::uint8_t fill;
    std::string stored;
  } cases[] = {
      {"WX1", ' ', "WX1     "},        {"", ' ', "        "},
      {"ABCDEFGHIJ", ' ', "ABCDEFGH"}, {"AB", 0, std::string("AB\0\0\0\0\0\0", 8)},
      {"", 0, std::string(8, '\0')},   {"12345678", 0, "12345678"},
  };
  for (const auto& c : cases) {
    // Two bytes more than the 8-byte field, preset to 0xEE, so an overrun or a terminator shows.
    std::vector<std::uint8_t> dest(10, 0xEE);
    StoreFixedText(c.text, std::span(dest).first(8), c.fill);
    EXPECT_EQ(std::string(dest.begin(), dest.begin() + 8), c.stored) << c.text;
    EXPECT_EQ(dest[8], 0xEE);  // nothing past the field
    EXPECT_EQ(dest[9], 0xEE);
  }
}

TEST(TextFields, ZeroFilledTextShowsUpToTheFirstZero) {
  EXPECT_EQ(ShowZeroFilledText(Bytes(std::string("CQ\0\0\0\0\0\0", 8))), "CQ");
  EXPECT_EQ(ShowZeroFilledText(Bytes("ABCDEFGH")), "ABCDEFGH");
  EXPECT_EQ(ShowZeroFilledText(Bytes(std::string("\0BC", 3))), "");
}

// An out-of-range icon does not survive a round trip: 27 gives entry -1, and entry -1 is stored as
// 0.
TEST(IconChoice, ValuesAbove26SelectNothingAndStoreTheTopPicture) {
  struct Case {
    int stored;
    int entry;
  } cases[] = {{0, 0}, {4, 4}, {26, 26}, {27, -1}, {255, -1}};
  for (const auto& c : cases) EXPECT_EQ(IconEntryOf(c.stored), c.entry) << c.stored;
  EXPECT_EQ(IconValueOf(4), 4);
  EXPECT_EQ(IconValueOf(26), 26);
  EXPECT_EQ(IconValueOf(-1), 0);
}

}  // namespace zq4
