#include <gtest/gtest.h>

#include "core/common/radio_text.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

TEST(RadioText, EveryByteRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToRadioText(RadioTextToUtf8(all)), all);
}

TEST(RadioText, ControlCodesMapToPrivateUse) {
  EXPECT_EQ(RadioTextToUtf8(std::string(1, '\x16')), "\xEE\x80\x96");  // U+E016
  EXPECT_EQ(RadioTextToUtf8("\xB1"), "\xC2\xB1");                      // the split sign
  EXPECT_EQ(Utf8ToRadioText("\xC2\xB1"), "\xB1");
  EXPECT_EQ(Utf8ToRadioText("\xE2\x82\xAC"), "?");  // the euro sign has no radio byte
}

TEST(RadioDataFile, LittleEndianAccessors) {
  RadioDataFile f;
  f.SetU32(hdr::kMagic, hdr::kRdfMagic);
  EXPECT_EQ(f.bytes[0], 'R');
  EXPECT_EQ(f.bytes[1], 'D');
  EXPECT_EQ(f.bytes[2], 'F');
  EXPECT_EQ(f.bytes[3], 0);
  f.SetU16(hdr::kChannelCount, 240);
  EXPECT_EQ(f.ChannelCount(), 240);
  f.Img(8) = 2;
  EXPECT_EQ(f.bytes[body::kImage + 8], 2);
}

}  // namespace zq4
