/*
 * Checks how typed text and a ProxId, sixteen stored codes padded with 0xFF, are turned into each
 * other. Encoding, decoding and the filter for typed text each run over a table of cases. The
 * round trip then joins encoder and decoder over the whole character set.
 */
#include <gtest/gtest.h>

#include "core/editors/prox_code.h"

namespace zq4 {

namespace {
// The tests compare whole arrays, so the bytes after the last code must be 0xFF too. The list must
// not be longer than a ProxId.
ProxId Id(std::initializer_list<std::uint8_t> codes) {
  ProxId id;
  id.fill(0xFF);
  std::copy(codes.begin(), codes.end(), id.begin());
  return id;
}
}  // namespace

TEST(ProxCode, EncodeTurnsLowerCaseUpperAndEndsWithFF) {
  struct Case {
    const char* text;
    ProxId stored;
  } cases[] = {
      {"abc", Id({10, 11, 12})},
      {"", Id({})},
      {"0Z (-)/", Id({0, 35, 36, 37, 40, 38, 43})},
      {"+=*", Id({39, 41, 42})},
      {"AB.#C", Id({10, 11, 12})},  // the field never lets . or # through; the encoder skips them
      {"0123456789ABCDEFGH", Id({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
      {"\xC3\xA9Z", Id({35})},  // é has no code
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeProxId(c.text), c.stored) << c.text;
}

TEST(ProxCode, DecodeStopsAtFFAndShowsUnknownCodesAsBlanks) {
  struct Case {
    ProxId stored;
    const char* text;
  } cases[] = {
      {Id({10, 11, 12}), "ABC"},
      {Id({}), ""},
      {Id({10, 0x50, 11}), "A B"},
      {Id({1, 2, 3, 0xFF, 4, 5}), "123"},
      {Id({44, 43, 36}), " / "},
      {Id({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}), "7777777777777777"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeProxId(c.stored), c.text) << c.text;
}

TEST(ProxCode, EveryCodeRoundTrips) {
  // Code 36 is the blank, so the round trip also needs DecodeProxId to keep a blank at the end.
  for (std::uint8_t code = 0; code < kProxCharacterSet.size(); ++code) {
    ProxId id = Id({code});
    EXPECT_EQ(EncodeProxId(DecodeProxId(id)), id) << int(code);
  }
}

TEST(ProxCode, FieldKeepsOnlyCharactersTheRadioShows) {
  struct Case {
    std::u32string typed;
    std::u32string kept;
  } cases[] = {
      {U"abc", U"ABC"},         {U"a.b#c", U"ABC"}, {U"w1aw (+)", U"W1AW (+)"},
      {U"\u00e9t\u00e9", U"T"}, {U"-=*/", U"-=*/"}, {U"\t\n", U""},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterProxText(c.typed), c.kept);
}

}  // namespace zq4
