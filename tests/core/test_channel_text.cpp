/*
 * Checks the functions that turn channel data into display text, and the parser that turns typed
 * text back into a frequency. Most tests run a table of inputs against exact strings, padding
 * included, since the texts are meant to line up in columns. The label and line tests start from
 * an empty file and change its header or program channels into it, because those functions read
 * the file itself. The frequency tests need no file, and one of them feeds formatted shifts back
 * into the parser to show that the two agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "channel_fixture.h"
#include "core/model/channel_text.h"

namespace zq4 {
namespace {

// Positive numbers are memories followed by 20 band-edge channels in L/U pairs, while negative
// numbers are band and special slots. In the file as created the pairs start at 221, so 239 is L10
// and 240 is U10. Numbers outside both ranges, and 0, give an empty label.
TEST(Labels, MemoryBandEdgeAndBandSlots) {
  auto f = test::EmptyFile();
  struct Case {
    int n;
    const char* label;
  } cases[] = {{1, " 1"},     {9, " 9"},   {10, "10"},    {220, "220"},   {221, "L1"},
               {222, "U1"},   {223, "L2"}, {238, "U9"},   {239, "L10"},   {240, "U10"},
               {-1, "MW"},    {-11, "MW"}, {-6, "V Ham"}, {-17, "U Ham"}, {-30, "Act2"},
               {-29, "Act1"}, {0, ""},     {241, ""},     {-31, ""}};
  for (const auto& c : cases) EXPECT_EQ(ChannelLabel(*f, c.n), c.label) << c.n;
  // The band-edge pairs follow the header's count.
  f->SetU16(hdr::kChannelCount, 100);
  // With a count of 100 the last 20 channels are the pairs, so 80 is the last plain number. For
  // 100 the distance from 81 is 19, which lands on the upper half of pair 10.
  EXPECT_EQ(ChannelLabel(*f, 80), "80");
  EXPECT_EQ(ChannelLabel(*f, 81), "L1");
  EXPECT_EQ(ChannelLabel(*f, 100), "U10");
  EXPECT_EQ(ChannelLabel(*f, 101), "");
}

// Frequencies are held in units of 100 Hz, so 1450125 is 145.0125 MHz. The text is eight
// characters wide, with the MHz part padded by spaces on the left.
TEST(FrequencyText, Format) {
  struct Case {
    std::int32_t f;
    const char* text;
  } cases[] = {{1450125, "145.0125"}, {5400, "  0.5400"}, {9990000, "999.0000"},
               {1440000, "144.0000"}, {0, "  0.0000"},    {880000, " 88.0000"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFrequency(c.f), c.text) << c.f;
}

TEST(FrequencyText, Parse) {
  struct Case {
    const char* text;
    std::int32_t f;
  } cases[] = {
      {"145.0125", 1450125},
      {"146.52", 1465200},
      {"146520", 1465200},
      {"99", 990000},
      {"10000", 100000},
      {"145", 1450000},
      {"145000", 1450000},
      {"600 kHz", 6000},
      {"600K", 6000},
      {"1.6 MHz", 16000},
      {"5 MHz", 50000},
      {"12.5 kHz", 120},
      {"", 0},
      {"abc", 0},
      {"  145.5", 1455000},
      {"146.520 mhz", 1465200},
      {"-146.52", 0},
      {"145.-52", 0},
      {"145.+52", 0},
      {"9999", 99990000},
      {"145.01256", 1450125},
      {"0.6", 6000},
      {"145.", 1450000},
      // The fraction is the digits right after the point, then padded: a glued shift sign or
      // other trailing text does not move the digits.
      {"145.230-", 1452300},
      {"145.23 +", 1452300},
      {"146.94-", 1469400},
      {"146.5x2", 1465000},
      // Only the first 20 characters count.
      {"                   1", 10000},
      {"                    1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFrequency(c.text), c.f) << '"' << c.text << '"';
  // Absurdly long numbers saturate instead of overflowing.
  EXPECT_GE(ParseFrequency("99999999999999999999"), 0);
}

TEST(FrequencyText, ShiftFormatAndRoundTrip) {
  // 9990 is 999 kHz but not a whole 10 kHz, so it takes the MHz form.
  struct Case {
    std::int32_t s;
    const char* text;
  } cases[] = {{6000, "600 kHz"},    {10500, "1.050 MHz"},  {50, "0.005 MHz"},
               {10000, "1 MHz"},     {9990, "0.999 MHz"},   {10100, "1.010 MHz"},
               {16000, "1.600 MHz"}, {76000, "7.600 MHz"},  {10050, "1.005 MHz"},
               {50000, "5 MHz"},     {100, "10 kHz"},       {0, "0 kHz"},
               {9900, "990 kHz"},    {10000000, "1000 MHz"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatShift(c.s), c.text) << c.s;
    // The MHz form has three decimals, which is 1 kHz or 10 units, so a shift that is not a
    // multiple of 10 could not survive the round trip.
    if (c.s % 10 == 0 && c.s != 0) {
      EXPECT_EQ(ParseFrequency(FormatShift(c.s)), c.s) << c.text;
    }
  }
}

TEST(ValueTexts, Tables) {
  EXPECT_EQ(DuplexListText(kSimplex), " ");
  EXPECT_EQ(DuplexListText(kMinus), "-");
  EXPECT_EQ(DuplexListText(kPlus), "+");
  // The split sign is the single byte B1, the plus-minus sign in Latin-1, so the column stays one
  // character wide. The report uses a slash for the same state.
  EXPECT_EQ(DuplexListText(kSplit), "\xB1");
  EXPECT_EQ(DuplexReportChar(kSplit), '/');
  EXPECT_EQ(ToneModeText(kToneNone), "   ");
  EXPECT_EQ(ToneModeText(kToneEncode), "E  ");
  EXPECT_EQ(ToneModeText(kToneSquelch), "ED ");
  EXPECT_EQ(ToneModeText(kToneDcs), "DCS");
  // An unknown tone mode gives three blanks, as wide as the known modes, so later columns do not
  // move.
  EXPECT_EQ(ToneModeText(9), "   ");
  EXPECT_EQ(PowerListText(kHigh), "H");
  EXPECT_EQ(PowerListText(kLow2), "L");
  EXPECT_EQ(PowerReportText(kLow1), "L ");
  EXPECT_EQ(CtcssValueText(8), " 88.5 ");
  EXPECT_EQ(CtcssValueText(12), "100.0 ");
  EXPECT_EQ(CtcssValueText(38), "250.3 ");
  // One past the last CTCSS index gives an empty text instead of a padded one, and DCS index 104
  // does the same after 103.
  EXPECT_EQ(CtcssValueText(39), "");
  EXPECT_EQ(DcsValueText(0), "023   ");
  EXPECT_EQ(DcsValueText(103), "754   ");
  EXPECT_EQ(DcsValueText(104), "");
}

// Channel 3 is masked: the list still shows its data with an M, but the group line stops after the
// label. Channel 4 is not programmed and has only its label in both. Names are padded to eight
// characters, also when there is none, as for channel 240.
TEST(Lines, MemoryListAndGroupDialog) {
  auto f = test::EmptyFile();
  test::Program(*f, 1,
                {.receive = 1450125,
                 .duplex = kMinus,
                 .offsetField = 6000,
                 .toneMode = kToneSquelch,
                 .power = kHigh,
                 .name = "W1AW"});
  test::Program(*f, 2,
                {.receive = 1450000,
                 .duplex = kSplit,
                 .offsetField = 4350000,
                 .toneMode = kToneDcs,
                 .power = kLow1,
                 .skip = true,
                 .name = "SPLIT"});
  test::Program(*f, 3,
                {.receive = 4350000, .toneMode = kToneEncode, .masked = true, .name = "MASKED"});
  test::Program(*f, 240, {.receive = 7020, .power = kLow3});
  struct Case {
    int n;
    std::string list, group;
  } cases[] = {
      {1, " 1 \t145.0125-\tED \t \t \tH\tW1AW    ", " 1  145.0125 W1AW    "},
      {2, " 2 \t145.0000\xB1\tDCS\tS\t \tL\tSPLIT   ", " 2  145.0000 SPLIT   "},
      {3, " 3 \t435.0000 \tE  \t \tM\tH\tMASKED  ", " 3"},
      {4, " 4", " 4"},
      {240, "U10\t  0.7020 \t   \t \t \tL\t        ", "U10   0.7020         "},
      {0, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListLine(*f, c.n), c.list) << c.n;
    EXPECT_EQ(GroupLine(*f, c.n), c.group) << c.n;
  }
}

TEST(Lines, ColumnsOfTheMemoryList) {
  std::string headers;
  for (const auto& c : kMemoryListColumns) headers += std::string(c.header) + "|";
  EXPECT_EQ(headers, "#|Frequency|PL|S|M|P|Alpha|");
  EXPECT_EQ(kMemoryListColumns[0].headerPos, 5);
  EXPECT_EQ(kMemoryListColumns[0].tabStop, 0);
  EXPECT_EQ(kMemoryListColumns[6].tabStop, 98);
}

}  // namespace
}  // namespace zq4
