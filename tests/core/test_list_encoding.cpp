#include <gtest/gtest.h>

#include <string>

#include "core/exchange/list_encoding.h"

namespace zq4 {

namespace {
std::string Whole(std::string text) {
  DecodeListText(text);
  return text;
}

// The same list fed to the decoder in pieces of `piece` bytes.
std::string InPieces(const std::string& text, std::size_t piece) {
  ListTextDecoder decoder;
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += piece)
    decoder.Feed(std::string_view(text).substr(at, piece), out);
  decoder.Finish(out);
  return out;
}
}  // namespace

TEST(ListEncoding, MarksAndUtf16) {
  struct Case {
    std::string list;
    std::string text;
  } cases[] = {
      {"RX Frequency\n146.52\n", "RX Frequency\n146.52\n"},
      {"\xEF\xBB\xBFRX Frequency\n", "RX Frequency\n"},  // a UTF-8 mark is dropped
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},    // only the first one
      {"\xEF\xBBx", "\xEF\xBBx"},                        // no mark after all
      {"\xEF\xBB", "\xEF\xBB"},                          // too short to be one
      {"\xFF", "\xFF"},
      {"", ""},
      {"CAF\xE9,\xB1\n", "CAF\xE9,\xB1\n"},  // Latin-1 passes byte for byte
      {std::string("\xFF\xFE"
                   "a\0,\0\xE9\0\n\0",
                   10),
       "a,\xC3\xA9\n"},                                                  // UTF-16 LE
      {std::string("\xFE\xFF\0a\0,\0\xE9\0\n", 10), "a,\xC3\xA9\n"},     // UTF-16 BE
      {std::string("\xFF\xFE\xAC\x20", 4), "\xE2\x82\xAC"},              // the euro sign
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {std::string("\xFF\xFE\x3D\xD8"
                   "a\0",
                   6),
       "\xEF\xBF\xBD"
       "a"},  // lone high
      {std::string("\xFF\xFE\x00\xDE"
                   "a\0",
                   6),
       "\xEF\xBF\xBD"
       "a"},  // lone low
      {std::string("\xFF\xFE"
                   "a\0\x3D\xD8",
                   6),
       "a\xEF\xBF\xBD"},  // high at the end
      {std::string("\xFF\xFE"
                   "a\0b",
                   5),
       "a\xEF\xBF\xBD"},  // a cut unit
      {std::string("\xFF\xFE", 2), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Whole(c.list), c.text) << c.list;
    for (std::size_t piece : {1, 2, 3, 5}) EXPECT_EQ(InPieces(c.list, piece), c.text) << c.list;
  }
}

}  // namespace zq4
