/*
 * Checks that the texts inside a radio data record are read and written within their own fields.
 * Records are filled with 'X' first, so a read that runs too far or a write that spills over shows
 * up as a wrong character. The first test runs the same five contents through six fields, and the
 * second follows one description through three successive writes, each building on the bytes the
 * previous one left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/document/data_file_text.h"
#include "core/model/channel_tables.h"
#include "core/model/radio_data_file.h"

namespace zq4 {
namespace {

// The stored strings are copied byte for byte, so those with a zero inside are built with an
// explicit length; a plain literal would stop at the zero.
struct TextCase {
  const char* what;
  std::string stored;  // bytes put at the field's start (the rest of the record stays 'X')
  std::string read;
};

// Every text of the record, read from a record filled with 'X' beyond what a case stores: a text
// without a terminator ends at the field's longest text, never in the next field.
TEST(RecordTexts, ReadsAreBoundedByTheField) {
  struct Field {
    const char* name;
    std::size_t offset;
    // For a name entry this is 8 although the entries lie 10 bytes apart; for the other fields it
    // is the field size less one.
    std::size_t longest;
    std::function<std::string(const RadioDataFile&)> read;
  };
  const Field fields[] = {
      {"radio name", 16, 39, [](const RadioDataFile& f) { return std::string(RadioNameText(f)); }},
      {"description", 100, 79,
       [](const RadioDataFile& f) { return std::string(DescriptionText(f)); }},
      {"name entry of channel 1", 11202, 8,
       [](const RadioDataFile& f) { return GetChannelNameEntry(f, 1); }},
      {"name entry of channel 240", 11202 + 2390, 8,
       [](const RadioDataFile& f) { return GetChannelNameEntry(f, 240); }},
      {"comment of channel 1", 13602, 31,
       [](const RadioDataFile& f) { return GetChannelComment(f, 1); }},
      {"comment of channel 240, the record's last 32 bytes", kFileSize - 32, 31,
       [](const RadioDataFile& f) { return GetChannelComment(f, 240); }},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    const TextCase cases[] = {
        {"empty", std::string(1, '\0'), ""},
        {"short", std::string("AB\0", 3), "AB"},
        {"zero byte in the middle", std::string("A\0B", 3), "A"},
        {"longest text", std::string(f.longest, 'T') + '\0', std::string(f.longest, 'T')},
        {"no zero byte at all", "", std::string(f.longest, 'X')},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      RadioDataFile file;
      file.bytes.fill('X');
      // The fill would leave a count of 0x5858, or 22616. The table sizes and offsets in the
      // header do stay 'X', so the reads have to find their entries at the fixed places.
      file.SetU16(hdr::kChannelCount, kChannelCount);
      std::copy(c.stored.begin(), c.stored.end(), file.bytes.begin() + f.offset);
      EXPECT_EQ(f.read(file), c.read);
    }
  }
}

TEST(RecordTexts, SettingCutsToTheLongestTextAndKeepsTheRestOfTheField) {
  RadioDataFile file;
  file.bytes.fill('X');
  SetDescriptionText(file, std::string(100, 'd'));
  EXPECT_EQ(DescriptionText(file), std::string(79, 'd'));
  // The description starts at 100, so 79 characters end at 178 and the terminator takes the
  // field's last byte; 180 already belongs to the summaries.
  EXPECT_EQ(file.bytes[179], 0);
  EXPECT_EQ(file.bytes[180], 'X');

  // Writes five bytes, the text and its zero; the 'd's of the earlier text stay behind it.
  SetDescriptionText(file, "Club");
  EXPECT_EQ(DescriptionText(file), "Club");
  EXPECT_EQ(std::string(file.bytes.begin() + 100, file.bytes.begin() + 107),
            std::string("Club\0dd", 7));

  // The 'B' after the zero is not stored: the third byte is still the 'u' of "Club".
  SetDescriptionText(file, std::string("A\0B", 3));
  EXPECT_EQ(std::string(file.bytes.begin() + 100, file.bytes.begin() + 103), std::string("A\0u", 3))
      << "a text ends at its own zero byte";
}

}  // namespace
}  // namespace zq4
