/*
 * Checks the conversion between autodial memories, which hold one code per digit and 0xFF where
 * empty, and the text a user edits. FormatAutodial and ParseAutodial are opposite directions and
 * are also run back to back, so a change to one usually needs the other. SwitchAutodialText works
 * on text alone, while StoreAutodialMemories takes several fields and puts the parsed results 16
 * bytes apart in one buffer. Refusals come back as an Outcome holding one Message, and the
 * destination must then keep its old bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editors/autodial_code.h"

namespace zq4 {

namespace {
// The 0xFF fill comes first, so codes not listed stay empty and Memory({}) is a blank memory. A
// list longer than the memory would be copied past its end.
AutodialMemory Memory(std::initializer_list<std::uint8_t> codes) {
  AutodialMemory m;
  m.fill(0xFF);
  std::copy(codes.begin(), codes.end(), m.begin());
  return m;
}
const Message kTooMany{kTooManyDigitsText, "Input Error", Icon::Stop, Buttons::Ok};
const Message kInvalid{kInvalidDigitText, "Input Error", Icon::Stop, Buttons::Ok};
}  // namespace

TEST(AutodialCode, ErrorTexts) {
  // The wording is spelled out here because the other tests compare against these same constants
  // and would not notice a change to it.
  EXPECT_STREQ(kTooManyDigitsText, "Too many digits in phone number\nPlease limit to 16 digits");
  EXPECT_STREQ(kInvalidDigitText, "Invalid digit in number\nPlease use 0-9, A-F, #, *, or -");
}

TEST(AutodialCode, FormatShowsTelephoneLayoutAndSymbols) {
  // Seven codes get one dash and the 11-digit number gets three, while eight codes run together as
  // 55512345. Only the low four bits choose the character: 0x1A shows as A and 0x2E as *. The
  // first 0xFF ends the text, so the 1 stored after it is not shown.
  struct Case {
    AutodialMemory stored;
    bool symbols;
    const char* shown;
  } cases[] = {
      {Memory({5, 5, 5, 1, 2, 3, 4}), true, "555-1234"},
      {Memory({1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4}), true, "1-800-555-1234"},
      {Memory({5, 5, 5, 1, 2, 3, 4, 5}), true, "55512345"},
      {Memory({14, 15, 1}), true, "*#1"},
      {Memory({14, 15, 1}), false, "EF1"},
      {Memory({14, 5, 5, 1, 2, 3, 15}), true, "*55-123#"},
      {Memory({1, 0x1A, 0x2E}), true, "1A*"},
      {Memory({}), true, ""},
      {Memory({10, 11, 12, 13, 0xFF, 1}), false, "ABCD"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAutodial(c.stored, c.symbols), c.shown) << c.shown;
}

TEST(AutodialCode, ParseAcceptsDigitsSymbolsBlanksAndDashes) {
  struct Case {
    const char* text;
    AutodialMemory stored;
  } cases[] = {
      {"1-800-555-1234", Memory({1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4})},
      {"555 1234", Memory({5, 5, 5, 1, 2, 3, 4})},
      {"*#ABCDEF", Memory({14, 15, 10, 11, 12, 13, 14, 15})},
      {"    ", Memory({})},
      {"", Memory({})},
      {"---", Memory({})},
      {"0123456789ABCDEF", Memory({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
      // Sixteen digits with a blank or a dash between each fit the field whole.
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", Memory({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6})},
      // Only the field's 32 characters are read: the 33rd, invalid, is never seen.
      {"1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-6-x",
       Memory({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6})},
  };
  for (const auto& c : cases) {
    AutodialMemory m;
    // A filler that is neither a digit nor 0xFF exposes bytes the parser fails to write, such as
    // the empty tail after a short number.
    m.fill(0x77);
    Outcome o = ParseAutodial(c.text, m);
    EXPECT_TRUE(o.ok) << c.text;
    EXPECT_TRUE(o.messages.empty()) << c.text;
    EXPECT_EQ(m, c.stored) << c.text;
  }
}

TEST(AutodialCode, ParseRefusesWithTheInputErrorAndLeavesTheMemory) {
  // Length is counted in characters, not bytes: nine two-byte characters make 18 bytes but count
  // as nine, so the answer is the invalid digit error. Lower-case b is refused too.
  struct Case {
    const char* text;
    const Message* error;
  } cases[] = {
      {"b", &kInvalid},
      {"555.1234", &kInvalid},
      {"12345678901234567", &kTooMany},
      {"1234-5678-9012-34567", &kTooMany},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 67", &kTooMany},  // 32 characters, 17 digits
      {"x2345678901234567", &kTooMany},                 // the count is checked before the digits
      {"\xC3\xA9", &kInvalid},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", &kInvalid},
  };
  for (const auto& c : cases) {
    AutodialMemory m = Memory({3});
    Outcome o = ParseAutodial(c.text, m);
    EXPECT_FALSE(o.ok) << c.text;
    ASSERT_EQ(o.messages.size(), 1u) << c.text;
    EXPECT_EQ(o.messages[0], *c.error) << c.text;
    EXPECT_EQ(m, Memory({3})) << c.text;
  }
}

TEST(AutodialCode, EveryStoredMemoryRoundTripsThroughItsText) {
  for (bool symbols : {true, false}) {
    for (int len = 0; len <= 16; ++len) {
      AutodialMemory m;
      m.fill(0xFF);
      // Since 7 and 16 share no factor, a full memory holds each code from 0 to 15 once. Length 3
      // gives 3, 10, 1.
      for (int i = 0; i < len; ++i) m[i] = static_cast<std::uint8_t>((i * 7 + len) % 16);
      AutodialMemory back;
      ASSERT_TRUE(ParseAutodial(FormatAutodial(m, symbols), back).ok);
      EXPECT_EQ(back, m) << len << symbols;
    }
  }
}

// E and * stand for one code, F and # for the other, so only these change; lower-case e and f stay
// as typed.
TEST(AutodialCode, DisplaySwitchRewritesOnlyTheSymbolDigits) {
  struct Case {
    const char* text;
    bool symbols;
    const char* shown;
  } cases[] = {
      {"E55-12F4", true, "*55-12#4"}, {"*55-12#4", false, "E55-12F4"}, {"*EF#", true, "**##"},
      {"*EF#", false, "EEFF"},        {"abc e f", true, "abc e f"},
  };
  for (const auto& c : cases) EXPECT_EQ(SwitchAutodialText(c.text, c.symbols), c.shown);
}

TEST(AutodialCode, StoreStopsAtTheFirstBadFieldKeepingTheOnesBefore) {
  std::vector<std::string> fields{"1", "22", "b", "4"};
  // The 0x55 filler shows which of the four slots were written: after the failure in field 2,
  // slots 2 and 3 must still hold it.
  std::vector<std::uint8_t> dest(4 * 16, 0x55);
  AutodialStore r = StoreAutodialMemories(fields, dest);
  EXPECT_EQ(r.failedField, 2);
  ASSERT_EQ(r.outcome.messages.size(), 1u);
  EXPECT_EQ(r.outcome.messages[0], kInvalid);
  std::vector<std::uint8_t> want(4 * 16, 0x55);
  std::copy_n(Memory({1}).begin(), 16, want.begin());
  std::copy_n(Memory({2, 2}).begin(), 16, want.begin() + 16);
  EXPECT_EQ(dest, want);

  // An empty field is valid and clears its slot to 0xFF. With no failure the index is -1.
  fields[2] = "";
  r = StoreAutodialMemories(fields, dest);
  EXPECT_EQ(r.failedField, -1);
  EXPECT_TRUE(r.outcome.ok);
  std::copy_n(Memory({}).begin(), 16, want.begin() + 32);
  std::copy_n(Memory({4}).begin(), 16, want.begin() + 48);
  EXPECT_EQ(dest, want);
}

}  // namespace zq4
