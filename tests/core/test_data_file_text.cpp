#include <gtest/gtest.h>

#include "core/document/data_file_text.h"
#include "core/model/radio_data_file.h"

namespace zq4 {
namespace {

struct TextCase {
  const char* what;
  std::string stored;  // bytes put at the field's start (the rest of the field stays 'X')
  std::string read;
};

// Every text field, filled with 'X' beyond what a case stores: a text without a terminator
// ends at the field's longest text, never in the next field.
TEST(DataFileText, ReadsAreBoundedByTheField) {
  struct Field {
    const char* name;
    TextField field;
    std::size_t longest;
  };
  const Field fields[] = {
      {"radio name", kRadioNameField, 39},
      {"description", kDescriptionField, 79},
      {"name entry of channel 1", ChannelNameField(0), 8},
      {"name entry of channel 240", ChannelNameField(239), 8},
      {"comment of channel 1", ChannelCommentField(0), 31},
      {"comment of channel 240, the record's last bytes", ChannelCommentField(239), 31},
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
      std::copy(c.stored.begin(), c.stored.end(), file.bytes.begin() + f.field.offset);
      EXPECT_EQ(FieldText(file, f.field), c.read);
    }
  }
  EXPECT_EQ(ChannelCommentField(239).offset + ChannelCommentField(239).size, kFileSize);
}

TEST(DataFileText, NamedAccessors) {
  RadioDataFile file;
  file.bytes.fill('X');
  SetFieldText(file, kRadioNameField, "Orvik ZQ-4M");
  SetFieldText(file, kDescriptionField, "Club repeaters");
  SetChannelNameEntryText(file, 4, "REPEATER");
  SetChannelCommentText(file, 239, "Band edge");
  EXPECT_EQ(RadioNameText(file), "Orvik ZQ-4M");
  EXPECT_EQ(DescriptionText(file), "Club repeaters");
  EXPECT_EQ(ChannelNameEntryText(file, 4), "REPEATER");
  EXPECT_EQ(ChannelCommentText(file, 239), "Band edge");
  // Outside the 240 entries nothing is read or written.
  EXPECT_EQ(ChannelNameEntryText(file, 240), "");
  EXPECT_EQ(ChannelCommentText(file, -1), "");
  RadioDataFile before = file;
  SetChannelCommentText(file, 240, "nothing");
  SetChannelNameEntryText(file, -1, "nothing");
  EXPECT_EQ(file, before);
}

TEST(DataFileText, SettingCutsToTheLongestTextAndKeepsTheRestOfTheField) {
  RadioDataFile file;
  file.bytes.fill('X');
  SetChannelCommentText(file, 239, std::string(40, 'c'));
  EXPECT_EQ(ChannelCommentText(file, 239), std::string(31, 'c'));
  EXPECT_EQ(file.bytes[kFileSize - 1], 0);

  SetChannelNameEntryText(file, 0, "AB");
  std::size_t at = ChannelNameField(0).offset;
  EXPECT_EQ(std::string(file.bytes.begin() + at, file.bytes.begin() + at + 10),
            std::string("AB\0XXXXXXX", 10));
  EXPECT_EQ(file.bytes[at + 10], 'X') << "the next entry is untouched";
}

}  // namespace
}  // namespace zq4
