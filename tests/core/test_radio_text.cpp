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

TEST(RadioText, StrictUtf8) {
  struct Case {
    std::string text;
    bool valid;
    std::u32string decoded;  // when valid
  } cases[] = {
      {"", true, U""},
      {"abc", true, U"abc"},
      {"\xC2\x80\xDF\xBF", true, U"\u0080\u07FF"},
      {"\xE0\xA0\x80\xEF\xBF\xBF", true, U"\u0800\uFFFF"},
      {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true, U"\U00010000\U0010FFFF"},
      {"\xED\x9F\xBF\xEE\x80\x80", true, U"\uD7FF\uE000"},  // either side of the surrogates
      {"\xC0\xA2", false, {}},                              // overlong '"'
      {"\xC1\xBF", false, {}},
      {"\xE0\x80\xA2", false, {}},
      {"\xE0\x9F\xBF", false, {}},
      {"\xF0\x80\x80\xA2", false, {}},
      {"\xF0\x8F\xBF\xBF", false, {}},
      {"\xED\xA0\x80", false, {}},  // surrogates
      {"\xED\xBF\xBF", false, {}},
      {"\xF4\x90\x80\x80", false, {}},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false, {}},
      {"\xFF", false, {}},
      {"\x80", false, {}},  // a continuation byte on its own
      {"\xC3", false, {}},  // cut short
      {"\xE2\x82", false, {}},
      {"\xC3\x41", false, {}},  // a lead byte followed by no continuation
  };
  for (const auto& c : cases) {
    std::u32string out;
    EXPECT_EQ(DecodeUtf8(c.text, out), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(out, c.decoded) << c.text;
    }
  }
  // What is valid is exactly what the encoder writes.
  for (char32_t cp : {U'\u0000', U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000',
                      U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
    std::string utf8;
    AppendUtf8(utf8, cp);
    std::u32string out;
    EXPECT_TRUE(DecodeUtf8(utf8, out));
    EXPECT_EQ(out, std::u32string(1, cp));
  }
}

TEST(RadioText, ATextThatIsNotUtf8IsLatin1Whole) {
  EXPECT_EQ(Utf8ToRadioText("CAF\xC3\xA9"), "CAF\xE9");
  EXPECT_EQ(Utf8ToRadioText("CAF\xE9"), "CAF\xE9");
  // One stray byte makes the whole text Latin-1: no pair of bytes ever becomes one character.
  EXPECT_EQ(Utf8ToRadioText("CAF\xC3\xA9\xE9"), "CAF\xC3\xA9\xE9");
  EXPECT_EQ(Utf8ToRadioText("Q\xC0\xA2UOTE"), "Q\xC0\xA2UOTE");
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
