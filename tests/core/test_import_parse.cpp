#include <gtest/gtest.h>

#include <string>

#include "core/exchange/import_parse.h"
#include "core/model/channel_text.h"

namespace zq4 {

TEST(ParseImportFrequency, MegahertzKilohertzAndBadText) {
  struct Case {
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {"146.52", 1465200},
      {"146.520 MHz", 1465200},
      {"0.6", 6000},
      {"600K", 6000},
      {"600 kHz", 6000},
      {"146520", 1465200},
      {"5", 50000},
      {"-146.52", 0},
      {"", 0},
      {"abc", 0},
      {"145.0125", 1450125},
      {"145.01256", 1450125},
      {"146.52 ", 1465200},
      {"  446.000", 4460000},
      {"10000", 100000},
      {"12.5K", 120},         // a kHz text loses its fraction
      {"145.230-", 1452300},  // a shift sign glued to the frequency
      {"145.230+", 1452300},
      {"145.4s", 1454000},
      {"145.-5", 0},
      {"99999999999", 0},  // far beyond any frequency
      {"146.520000", 1465200},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseImportFrequency(c.text), c.value) << c.text;
}

// An imported field reads as a typed frequency does; only the length that counts and the range
// of the answer differ.
TEST(ParseImportFrequency, ReadsAsTheEditorsFrequencyParser) {
  const char* same[] = {
      "146.52",  "146.520 MHz", "0.6",     "600K",    "600 kHz",  "146520",
      "5",       "-146.52",     "",        "abc",     "145.0125", "145.01256",
      "12.5K",   "145.230-",    "145.+52", "145.-5",  "145. 52",  "145.\t5",
      "145. -5", "  +146.5",    "146.5x2", "1.6 mhz", "9999",     "10000",
      "145.",    ".5",          "K5",      "5M.5",    "146.94-",  "0.0001",
      "0.00009", "1.2.3",
  };
  for (const char* text : same)
    EXPECT_EQ(ParseImportFrequency(text), static_cast<std::uint32_t>(ParseFrequency(text)))
        << '"' << text << '"';

  struct Case {
    std::string text;
    std::uint32_t imported;
    std::int32_t typed;
  } differ[] = {
      // 17 characters count in a field, 20 in a typed text.
      {std::string(16, ' ') + "1", 10000, 10000},
      {std::string(17, ' ') + "1", 0, 10000},
      {std::string(19, ' ') + "1", 0, 10000},
      {std::string(20, ' ') + "1", 0, 0},
      // A field takes what fits 32 bits unsigned and gives 0 beyond; a typed text is bounded.
      {"429496729", 4294967290u, 2147483647},
      {"429496.7295", 4294967295u, 2147483647},
      {"429496730", 0, 2147483647},
  };
  for (const auto& c : differ) {
    EXPECT_EQ(ParseImportFrequency(c.text), c.imported) << '"' << c.text << '"';
    EXPECT_EQ(ParseFrequency(c.text), c.typed) << '"' << c.text << '"';
  }
  // The blank after the point is skipped as before a number; the digits then make the fraction.
  EXPECT_EQ(ParseFrequency("145. 52"), 1455200);
}

TEST(ParseDuplexCode, OneCharacterCodes) {
  struct Case {
    const char* text;
    int code;
  } cases[] = {
      {"-", 1}, {"M", 1}, {"m", 1},    {"1", 1},  {"+", 2},     {"P", 2},
      {"p", 2}, {"2", 2}, {"\xB1", 3}, {"S", 3},  {"s", 3},     {"3", 3},
      {"x", 0}, {"", 0},  {"0.6", 0},  {"--", 0}, {"Minus", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDuplexCode(c.text), c.code) << c.text;
}

TEST(ParseToneNumber, LeadingNumberInHertz) {
  struct Case {
    const char* text;
    std::uint16_t value;
  } cases[] = {
      {"88.5", 885},
      {"CTCSS 100.0 Hz", 1000},
      {"67", 670},  // a tone without a point is whole hertz
      {"100", 1000},
      {"123", 1230},
      {"67.0*", 670},  // a marker after the tone
      {"100.0/CC7/NAC 293", 1000},
      {"103.57", 1035},  // one decimal is read
      {"none", 0},
      {"", 0},
      {"1.2.3", 12},
      {"88.", 880},
      {"6553.5", 65535},
      {"6554", 0},  // no tone has so many hertz
      {"123456789012", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseToneNumber(c.text), c.value) << c.text;
}

TEST(ParseDcsCode, OctalDigitsAsTheTableHoldsThem) {
  struct Case {
    const char* text;
    std::uint16_t code;
  } cases[] = {
      {"D023", 23}, {"023N", 23},   {"23", 23},   {"DCS 023", 23}, {"D023N", 23},
      {"754", 754}, {"", 0},        {"N", 0},     {"089", 0},      {"0231", 0},
      {"172", 172}, {"D172I", 172}, {"d 25", 25},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDcsCode(c.text), c.code) << c.text;
}

TEST(CompleteDuplexAndOffset, InfersShiftsAndDefaults) {
  struct Case {
    std::uint32_t rx, v;
    int duplexIn;
    int duplex;
    std::uint32_t out;
  } cases[] = {
      {1465200, 1471200, 0, 2, 6000},     // TX 147.120 is plus 600 kHz
      {1465200, 1460000, 0, 3, 1460000},  // TX 146.000 is split
      {1465200, 1459200, 0, 1, 6000},     // minus 600 kHz
      {4460000, 4460000, 0, 0, 50000},    // TX equal to RX stays simplex with the default
      {1465200, 1465200, 0, 0, 6000},
      {1465200, 6000, 0, 0, 6000},  // an offset alone stays simplex
      {1465200, 0, 0, 0, 0},
      {1465200, 0, 2, 2, 6000},  // a sign without TX gets the default offset
      {4460000, 0, 2, 2, 50000},
      {2800000, 0, 1, 1, 50000},  // 280 MHz takes the 5 MHz default
      {2799900, 0, 1, 1, 6000},
      {1465200, 10000, 1, 1, 10000},    // an offset up to 99.5 MHz is kept
      {4460000, 4410000, 2, 1, 50000},  // a TX frequency overrides the given sign
      {4460000, 4536000, 1, 2, 76000},
      {4460000, 4620000, 1, 3, 4620000},  // 16 MHz is no standard shift
      {1465200, 995001, 0, 3, 995001},
      {1465200, 995000, 0, 0, 995000},
  };
  for (const auto& c : cases) {
    ImportRecord r;
    r.rx = c.rx;
    r.txOrOffset = c.v;
    r.duplex = static_cast<std::uint8_t>(c.duplexIn);
    CompleteDuplexAndOffset(r);
    EXPECT_EQ(r.duplex, c.duplex) << c.rx << " " << c.v << " " << c.duplexIn;
    EXPECT_EQ(r.txOrOffset, c.out) << c.rx << " " << c.v << " " << c.duplexIn;
  }
}

namespace {
FieldMap AllInOrder() {
  FieldMap map;
  for (int d = 1; d <= kImportDefinitionCount; ++d) map[d] = d;
  return map;
}
ImportRecord Parse(std::string_view line, const FieldMap& map) {
  FieldReader reader{ImportOptions{}};
  return ParseImportRecord(line, map, reader);
}
}  // namespace

TEST(ParseImportRecord, TenFieldsInTableOrder) {
  ImportRecord r = Parse("146.520,0.600,-,E,,H,100.0,100.0,REPEATER,Town", AllInOrder());
  ImportRecord expected;
  expected.rx = 1465200;
  expected.duplex = 1;
  expected.txOrOffset = 6000;
  expected.toneMode = 1;
  expected.power = 2;
  expected.encTone = 1000;
  expected.decTone = 1000;
  expected.name = "REPEATER";
  expected.comment = "Town";
  EXPECT_EQ(r, expected);
}

TEST(ParseImportRecord, FieldRules) {
  FieldMap all = AllInOrder();
  struct Case {
    const char* line;
    int definition;  // the one field under test sits at that definition's place
    int toneMode, power;
    bool skip;
  } cases[] = {
      {",,,1", kDefTone, 1, 2, false},     {",,,2", kDefTone, 2, 2, false},
      {",,,3", kDefTone, 3, 2, false},     {",,,7", kDefTone, 0, 2, false},
      {",,,ED", kDefTone, 2, 2, false},    {",,,E", kDefTone, 1, 2, false},
      {",,,DCS", kDefTone, 3, 2, false},   {",,,Tone", kDefTone, 0, 2, false},
      {",,,,s", kDefSkip, 0, 2, true},     {",,,,Skip", kDefSkip, 0, 2, true},
      {",,,,x", kDefSkip, 0, 2, false},    {",,,,,L", kDefPower, 0, 0, false},
      {",,,,,", kDefPower, 0, 2, false},    // no Power field at all on this line
      {",,,,,,x", kDefPower, 0, 0, false},  // an empty Power field gives low
      {",,,,,M", kDefPower, 0, 1, false},  {",,,,,h", kDefPower, 0, 2, false},
      {",,,,,5W", kDefPower, 0, 2, false},  // unrecognised: unchanged
  };
  for (const auto& c : cases) {
    ImportRecord r = Parse(c.line, all);
    EXPECT_EQ(r.toneMode, c.toneMode) << c.line;
    EXPECT_EQ(r.power, c.power) << c.line;
    EXPECT_EQ(r.skip, c.skip) << c.line;
  }
}

TEST(ParseImportRecord, AShiftSignGluedToTheReceiveFrequency) {
  FieldMap map;
  map[kDefRxFrequency] = 1;
  map[kDefOffset] = 2;
  struct Case {
    const char* line;
    int duplex;
    std::uint32_t txOrOffset;
  } cases[] = {
      {"145.230-", 1, 6000}, {"145.230+", 2, 6000}, {"446.100- ", 1, 50000},
      {"145.230", 0, 0},     {"-", 0, 0},           {"145.230-,+", 2, 6000},  // a later field wins
      {"145.230+,x", 0, 0},  // an Offset field that names no shift is simplex, as ever
  };
  for (const auto& c : cases) {
    ImportRecord r = Parse(c.line, map);
    EXPECT_EQ(r.duplex, c.duplex) << c.line;
    EXPECT_EQ(r.txOrOffset, c.txOrOffset) << c.line;
  }
}

TEST(ParseImportRecord, TonesSetTheModeOnlyWithoutAToneField) {
  FieldMap withTone = AllInOrder();
  ImportRecord r = Parse(",,,,,,88.5", withTone);
  EXPECT_EQ(r.encTone, 885);
  EXPECT_EQ(r.toneMode, 0);

  FieldMap noTone = AllInOrder();
  noTone[kDefTone] = 0;
  EXPECT_EQ(Parse(",,,,,,88.5", noTone).toneMode, 1);
  EXPECT_EQ(Parse(",,,,,,88.5,88.5", noTone).toneMode, 2);
  EXPECT_EQ(Parse(",,,,,,67", noTone).toneMode, 1);   // whole hertz: 67.0 Hz
  EXPECT_EQ(Parse(",,,,,,6.7", noTone).toneMode, 0);  // 6.7 Hz is not a tone of the table
  EXPECT_EQ(Parse(",,,,,,88.5,6.7", noTone).toneMode, 1);
}

TEST(ParseImportRecord, TextsAreCutAndLaterFieldsWin) {
  FieldMap map;
  map[kDefName] = 1;
  map[kDefComment] = 2;
  ImportRecord r = Parse("ABCDEFGHIJKL,1234567890123456789012345678901234567890", map);
  EXPECT_EQ(r.name, "ABCDEFGHI");
  EXPECT_EQ(r.comment, "1234567890123456789012345678901");

  FieldMap order;  // a later Offset field overrides the sign of the TX Frequency field
  order[kDefOffset] = 3;
  order[kDefTxFrequency] = 2;
  order[kDefRxFrequency] = 1;
  r = Parse("146.52,+,-", order);
  EXPECT_EQ(r.duplex, 1);
  EXPECT_EQ(r.txOrOffset, 6000u);
  EXPECT_EQ(Parse("146.52,0.6", order).duplex, 0);
}

TEST(ParseImportRecord, UnclaimedFieldsAreSkipped) {
  FieldMap map;
  map[kDefRxFrequency] = 3;
  ImportRecord r = Parse("146.52,447.0,145.0125", map);
  EXPECT_EQ(r.rx, 1450125u);
  EXPECT_EQ(r.txOrOffset, 0u);
  EXPECT_EQ(r.power, 2);
}

}  // namespace zq4
