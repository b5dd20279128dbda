// Channel lists in the layouts of other programs and directories: recognised by their header row,
// read by their own column meanings, refused rows listed with their reasons, and the export in the
// multi-radio layout reading back to the same channels.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/exchange/channel_layouts.h"
#include "core/exchange/export_csv.h"
#include "core/exchange/export_multi_radio.h"
#include "core/exchange/import_parse.h"
#include "core/exchange/layout_import.h"
#include "core/model/channel_import.h"
#include "core/model/channel_summaries.h"
#include "core/model/code_tables.h"
#include "core/model/memory_channel.h"
#include "exchange_fixture.h"

namespace zq4 {
namespace {

std::vector<std::string> Split(std::string_view text) {
  return RecordFields(text);
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZQ4M_FIXTURES_DIR) + "/import/layouts/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr const char* kMultiRadio21 =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

TEST(LayoutOfHeader, KnownHeadersAndOthers) {
  struct Case {
    const char* header;
    std::optional<ChannelLayout> layout;
  } cases[] = {
      {kMultiRadio21, ChannelLayout::kMultiRadio},
      {"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
       "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE",
       ChannelLayout::kMultiRadio},
      {"LOCATION,name,FREQUENCY,duplex,offset,tone,rtonefreq,ctonefreq",
       ChannelLayout::kMultiRadio},
      {"Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,\"Location\",County,Call",
       ChannelLayout::kDirectory},
      {"n,Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,Operating Mode,"
       "Name,Show Name,Tone Mode,CTCSS,DCS,Skip,Step,Clock Shift,Tx Power,Tx Narrow,Pager "
       "Enable,Comment",
       ChannelLayout::kCommercial},
      {"Ch #,\"Channel\nConfiguration\",Display Name,Channel/Repeater Name,RX Freq,N/W,\"Rx "
       "Tone,\nCC/TS/TG\",TX Freq,N/W,\"Tx Tone,\nCC/TS/TG\",Mode,Remarks,",
       ChannelLayout::kPlan},
      // The program's own export and the ARRL directory go through the field mapping.
      {"\"RX Frequency\",\"TX Frequency\",\"Offset\",\"Tone\",\"Skip\",\"Power\",\"Enc "
       "Frequency\",\"Dec Frequency\",\"Name\",\"Comment\"",
       std::nullopt},
      {"Output Frequency,Input Frequency,Call Sign,Location,CTCSS Tones", std::nullopt},
      {"Location,Name,Frequency,Tone", std::nullopt},  // too few of the columns
      {" ,145.230-,123, Greeleyville, , ,W4APE,P", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto row = LayoutOfHeader(Split(c.header));
    ASSERT_EQ(row.has_value(), c.layout.has_value()) << c.header;
    if (row) {
      EXPECT_EQ(row->layout, *c.layout) << c.header;
      EXPECT_EQ(row->columns.size(), Split(c.header).size()) << c.header;
    }
  }
}

// A list held in memory.
ListSource Listed(std::string text) {
  ListSource list;
  list.text = std::move(text);
  return list;
}

TEST(RecordCursor, QuotedLineFeedsStayInTheirRecord) {
  const ListSource list = Listed("a,\"b\r\nc\",d\r\n\"x\"\"y\"\n\nlast");
  RecordCursor cursor(list);
  std::string record;
  std::size_t line = 0;
  std::vector<std::pair<std::string, std::size_t>> got;
  while (cursor.Next(record, line)) got.emplace_back(record, line);
  std::vector<std::pair<std::string, std::size_t>> want = {
      {"a,\"b\nc\",d", 1}, {"\"x\"\"y\"", 3}, {"", 4}, {"last", 5}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(Split("a,\"b\nc\",d"), (std::vector<std::string>{"a", "b\nc", "d"}));
  EXPECT_EQ(Split("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(FindChannelLayout, HeaderBelowTitleRowsWithinTwentyRecords) {
  const std::string plan = ReadFixture("plan.csv");
  auto match = FindChannelLayout(Listed(plan));
  ASSERT_TRUE(match);
  EXPECT_EQ(match->row.layout, ChannelLayout::kPlan);
  EXPECT_EQ(match->headerRecord, 3u);
  EXPECT_FALSE(FindChannelLayout(Listed(plan), ChannelLayout::kMultiRadio));

  std::string titles;
  for (int i = 0; i < 19; ++i) titles += "title,,\n";
  EXPECT_TRUE(FindChannelLayout(Listed(titles + kMultiRadio21 + "\n")));
  EXPECT_FALSE(FindChannelLayout(Listed(titles + "title\n" + kMultiRadio21 + "\n")));
}

// One multi-radio row (its leading columns; the rest are empty) read.
ChannelRow MultiRadioRow(const std::string& row) {
  return ReadChannelRow(*LayoutOfHeader(Split(kMultiRadio21)), Split(row));
}

TEST(ReadChannelRow, MultiRadioDuplexTonesAndRefusals) {
  struct Case {
    const char* row;  // Location .. Power
    int duplex;
    std::uint32_t txOrOffset;
    int toneMode;
    std::uint16_t encTone;
    std::uint16_t dcsCode;
    const char* refusal;
  } cases[] = {
      {"1,A,146.94,-,0.600000,Tone,131.8,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W", kMinus, 6000,
       kToneEncode, 1318, 23, ""},
      {"1,A,435.2,+,2,,88.5,88.5,23,NN,023,,FM,12.5,,", kPlus, 20000, kToneNone, 885, 23, ""},
      {"1,A,146.52,,0.000000,,88.5,88.5,023,NN,023,,FM", kSimplex, 0, kToneNone, 885, 23, ""},
      {"1,A,146.52,+,0.000000,,88.5,88.5,023", kSimplex, 0, kToneNone, 885, 23, ""},
      {"1,A,162.4,off,0.000000,,88.5,88.5,023", kSimplex, 0, kToneNone, 885, 23, ""},
      {"1,A,146.475,split,147.475000,Tone,110.9", kSplit, 1474750, kToneEncode, 1109, 0, ""},
      {"1,A,146.52,split,446.000000,TSQL,88.5,100", kSplit, 4460000, kToneSquelch, 1000, 0, ""},
      {"1,A,146.52,-,0.6001,,88.5", kSplit, 1459199, kToneNone, 885, 0, ""},  // off the 5 kHz grid
      {"1,A,446.0,+,5,DTCS,88.5,88.5,172,NN,023", kPlus, 50000, kToneDcs, 885, 172, ""},
      {"1,A,446.0,+,5,Cross,88.5,127.3,023,NN,023,Tone->", kPlus, 50000, kToneEncode, 885, 23, ""},
      {"1,A,446.0,+,5,Cross,100.0,100.0,023,NN,023,Tone->Tone", kPlus, 50000, kToneSquelch, 1000,
       23, ""},
      {"1,A,446.0,+,5,Cross,88.5,88.5,754,NN,754,DTCS->DTCS", kPlus, 50000, kToneDcs, 885, 754, ""},
      {"1,A,446.0,+,5,Cross,88.5,127.3,023,NN,023,->Tone", kPlus, 50000, kToneNone, 0, 0,
       "listening for 127.3 Hz without sending it is a tone mode the radio lacks"},
      {"1,A,446.0,+,5,Cross,88.5,127.3,023,NN,023,Tone->Tone", kPlus, 50000, kToneNone, 0, 0,
       "sending 88.5 Hz and listening for 127.3 Hz is a tone mode the radio lacks (one tone per "
       "channel)"},
      {"1,A,446.0,+,5,Cross,88.5,127.3,023,NN,025,DTCS->DTCS", kPlus, 50000, kToneNone, 0, 0,
       "sending DCS 023 and listening for DCS 025 is a tone mode the radio lacks (one tone per "
       "channel)"},
      {"1,A,446.0,+,5,Cross,88.5,127.3,023,NN,023,Tone->DTCS", kPlus, 50000, kToneNone, 0, 0,
       "sending 88.5 Hz and listening for DCS 023 is a tone mode the radio lacks (one tone per "
       "channel)"},
      {"1,A,446.0,+,5,TSQL-R,88.5,88.5", kPlus, 50000, kToneNone, 0, 0,
       "the radio lacks the tone mode TSQL-R"},
      {"1,A,446.0,+,5,Tone,159.8,88.5", kPlus, 50000, kToneNone, 0, 0,
       "tone 159.8 Hz is not one of the radio's tones"},
      {"1,A,446.0,+,5,DTCS,88.5,88.5,024,NN,024", kPlus, 50000, kToneNone, 0, 0,
       "DCS code 024 is not one of the radio's DCS codes"},
      {"1,A,446.0,+,5,DTCS,88.5,88.5,023,RN,023", kPlus, 50000, kToneNone, 0, 0,
       "the radio lacks the DCS polarity RN"},
      {"1,A,446.0,+,5,Tone,88.5,88.5,023,RN,023", kPlus, 50000, kToneEncode, 885, 23, ""},
      {"1,A,145.15,-,0.6,,88.5,88.5,023,NN,023,,DV", kMinus, 6000, kToneNone, 885, 23,
       "the radio lacks the mode DV"},
      {"1,A,145.15,x,0.6,,88.5", kSimplex, 0, kToneNone, 0, 0, "the radio lacks the duplex x"},
  };
  for (const auto& c : cases) {
    ChannelRow row = MultiRadioRow(c.row);
    ASSERT_TRUE(row.channel) << c.row;
    EXPECT_EQ(row.refusal, c.refusal) << c.row;
    if (*c.refusal)
      continue;  // a refused row's other values are not stored
    EXPECT_EQ(row.record.duplex, c.duplex) << c.row;
    EXPECT_EQ(row.record.txOrOffset, c.txOrOffset) << c.row;
    EXPECT_EQ(row.record.toneMode, c.toneMode) << c.row;
    EXPECT_EQ(row.record.encTone, c.encTone) << c.row;
    EXPECT_EQ(row.record.dcsCode, c.dcsCode) << c.row;
  }
}

TEST(ReadChannelRow, RowsWithoutAFrequencyAreNoChannels) {
  for (const char* row : {"", ",,,,,,,", "1,Section title,,,,,", "x,y,none,+,0.6"}) {
    EXPECT_FALSE(MultiRadioRow(row).channel) << row;
  }
}

TEST(ReadChannelRow, PowerStepSkipModeNameAndComment) {
  ChannelRow row = MultiRadioRow(
      "9,KENMORE,442.0,+,5.0,Tone,141.3,141.3,023,NN,023,Tone->Tone,AM,12.50,S,0.8W,"
      "Northshore, Kenmore, LFP,,,,");
  EXPECT_EQ(row.record.comment, "Northshore, Kenmore, LFP");  // the unquoted commas rejoined
  EXPECT_EQ(row.record.name, "KENMORE");
  EXPECT_TRUE(row.record.skip);
  EXPECT_EQ(row.record.mode, kAm);
  EXPECT_EQ(row.record.step, kStep12_5kHz);
  EXPECT_EQ(row.record.powerCode, kLow2);
  EXPECT_EQ(MultiRadioRow("1,A,146.52,,0,,88.5,88.5,023,NN,023,,WFM,13.5,P").record.mode, kFmWide);
  EXPECT_EQ(MultiRadioRow("1,A,146.52,,0,,88.5,88.5,023,NN,023,,FM,13.5,P").record.step, -1);
  EXPECT_FALSE(MultiRadioRow("1,A,146.52,,0,,88.5,88.5,023,NN,023,,FM,13.5,P").record.skip);
  EXPECT_EQ(MultiRadioRow("1,ABCDEFGHIJK,146.52").record.name, "ABCDEFGHI");
}

TEST(PowerLevelOfWatts, NearestOfTheFourLevels) {
  struct Case {
    std::uint32_t tenths;
    int level;
  } cases[] = {{0, kLow1},  {5, kLow1},  {7, kLow1},  {8, kLow2},  {10, kLow2}, {15, kLow3},
               {20, kLow3}, {34, kLow3}, {35, kHigh}, {40, kHigh}, {50, kHigh}, {500, kHigh}};
  for (const auto& c : cases) EXPECT_EQ(PowerLevelOfWatts(c.tenths), c.level) << c.tenths;
}

// What one stored channel of a fixture must hold.
struct Stored {
  std::int32_t receive;
  std::int32_t transmit;
  int duplex;
  int toneMode;
  std::uint16_t tone;  // 0.1 Hz, checked when the tone mode uses it
  std::uint16_t dcs;   // checked for DCS channels
  const char* name;
  const char* comment;
};

struct Refused {
  std::size_t line;
  const char* reason;
};

struct FixtureCase {
  const char* file;
  ChannelLayout layout;
  std::size_t channels;  // what the Import dialog announces
  std::vector<Stored> stored;
  std::vector<Refused> refused;
};

TEST(LayoutImport, EachKnownLayoutStoresWhatTheListSays) {
  const FixtureCase cases[] = {
      {"multi-radio-21.csv",
       ChannelLayout::kMultiRadio,
       14,
       {
           {1469400, 1463400, kMinus, kToneEncode, 1318, 0, "RPT MINU", "Hill top"},
           {1465200, 1465200, kSimplex, kToneNone, 0, 0, "Simplex", ""},
           {4423250, 4473250, kPlus, kToneSquelch, 1318, 0, "SQUELCH", ""},
           {1467800, 1461800, kMinus, kToneDcs, 0, 172, "CODED", "Lynwood"},
           {1464750, 1474750, kSplit, kToneEncode, 1109, 0, "ODDSPLIT", ""},
           {1624000, 1624000, kSimplex, kToneNone, 0, 0, "WX", "receive only"},
           {4441000, 4491000, kPlus, kToneEncode, 1000, 0, "TXONLY", ""},
           {4420000, 4470000, kPlus, kToneEncode, 1413, 0, "KENMORE", "Northshore, Kenmore, LFP"},
           {530100, 525100, kMinus, kToneEncode, 1000, 0, "SIXM", ""},
       },
       {{8, "listening for 127.3 Hz without sending it is a tone mode the radio lacks"},
        {12, "the radio lacks the mode DV"},
        {13, "tone 159.8 Hz is not one of the radio's tones"},
        {14, "the radio lacks the DCS polarity RN"},
        {15, "receive frequency 1282.5000 MHz is outside the radio's coverage"}}},
      {"multi-radio-18.csv",
       ChannelLayout::kMultiRadio,
       4,
       {
           {1456500, 1450500, kMinus, kToneNone, 0, 0, "VU2TWO", "Bangalore, M.G. Road[KA]"},
           {4352000, 4372000, kPlus, kToneNone, 0, 0, "VU2RQB", "Bangalore, M.G. Road[KA]"},
           {1450000, 1444000, kMinus, kToneEncode, 885, 0, "VU2MMP", "Patna[BR]"},
           {1453000, 1447000, kMinus, kToneDcs, 0, 23, "VU2DCS", ""},
       },
       {}},
      {"directory.csv",
       ChannelLayout::kDirectory,
       7,
       {
           {530100, 525100, kMinus, kToneEncode, 1318, 0, "KB5ITS", "Farmington"},
           {1451150, 1445150, kMinus, kToneSquelch, 670, 0, "NM5ML", "Pinos Altos"},
           {1449600, 1445600, kMinus, kToneNone, 0, 0, "W6DHS", "La Luz"},
           {4421000, 4471000, kPlus, kToneDcs, 0, 23, "N5DCS", "Coded"},
           {1468200, 1462200, kMinus, kToneSquelch, 1230, 0, "N5DWN", "Down Only"},
       },
       {{5,
         "sending 100.0 Hz and listening for 88.5 Hz is a tone mode the radio lacks (one tone "
         "per channel)"},
        {7, "the radio lacks the mode DMR"}}},
      {"commercial.csv",
       ChannelLayout::kCommercial,
       6,
       {
           {1469600, 1463600, kMinus, kToneEncode, 1035, 0, "V01PSR", "PSRG; WW7PSR"},
           {1465200, 1465200, kSimplex, kToneEncode, 1413, 0, "V21652", "Calling"},
           {1467800, 1461800, kMinus, kToneDcs, 0, 172, "V71SLY", "Lynwood"},
           {1470800, 1476800, kPlus, kToneSquelch, 1035, 0, "V41KCA", ""},
           {1464750, 1474750, kSplit, kToneNone, 0, 0, "V83SLB", "non-standard split"},
       },
       {{7, "the radio lacks the tone mode Cross"}}},
      {"plan.csv",
       ChannelLayout::kPlan,
       6,
       {
           {1469600, 1463600, kMinus, kToneEncode, 1035, 0, "V01PSR", "PSRG; coordination"},
           {1465200, 1465200, kSimplex, kToneNone, 0, 0, "V21652", "Simplex Calling"},
           {1469250, 1463250, kMinus, kToneSquelch, 1567, 0, "V72SGF",
            "Granite Falls; Green Mt, north"},
           {534300, 517300, kMinus, kToneEncode, 1000, 0, "S01ABC", "Six"},
       },
       {{12, "sending DCS 172 without listening for it is a tone mode the radio lacks"},
        {17, "the radio lacks the mode D (digital)"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ImportFile file;
    file.title = c.file;
    file.text = ReadFixture(c.file);
    ASSERT_FALSE(file.text.empty());
    auto list = RecogniseImportFile(file);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->match.row.layout, c.layout);
    EXPECT_EQ(list->channels, c.channels);

    auto radio = test::WideRadio();
    ImportSelection selection;
    ASSERT_TRUE(BuildLayoutSelection(file, *list, *radio, selection).ok);
    ASSERT_EQ(selection.records.size(), c.channels);
    std::vector<std::size_t> all;
    std::vector<std::pair<std::size_t, std::string>> refused;
    for (std::size_t i = 0; i < selection.records.size(); ++i) {
      all.push_back(i);
      if (selection.Refused(i))
        refused.emplace_back(selection.lineNumbers[i], selection.refusals[i]);
    }
    std::vector<std::pair<std::size_t, std::string>> wantRefused;
    for (const auto& r : c.refused) wantRefused.emplace_back(r.line, r.reason);
    EXPECT_EQ(refused, wantRefused);

    std::size_t stored = 0;
    ASSERT_TRUE(StoreImportSelection(*radio, selection, all, "1", false, &stored).ok);
    ASSERT_EQ(stored, c.stored.size());
    for (std::size_t j = 0; j < c.stored.size(); ++j) {
      const Stored& want = c.stored[j];
      const MemoryChannel got = *DecodeChannel(*radio, static_cast<int>(j) + 1);
      SCOPED_TRACE(want.name);
      EXPECT_EQ(got.receive, want.receive);
      EXPECT_EQ(got.transmit, want.transmit);
      EXPECT_EQ(got.duplex, want.duplex);
      EXPECT_EQ(got.toneMode, want.toneMode);
      if (want.toneMode == kToneEncode || want.toneMode == kToneSquelch) {
        EXPECT_EQ(kCtcssTones.at(static_cast<std::size_t>(got.toneIndex)), want.tone);
      }
      if (want.toneMode == kToneDcs) {
        EXPECT_EQ(kDcsCodes.at(static_cast<std::size_t>(got.dcsIndex)), want.dcs);
      }
      EXPECT_EQ(got.name, want.name);
      EXPECT_EQ(got.comment, want.comment);
    }
    EXPECT_FALSE(IsChannelUsed(*radio, static_cast<int>(c.stored.size()) + 1));
  }
}

TEST(LayoutImport, AnnouncesTheLayoutAndItsChannels) {
  ImportFile file;
  file.text = std::string(kMultiRadio21) + "\n1,A,146.52\n2,B,146.54\n,,\n";
  auto list = RecogniseImportFile(file);
  ASSERT_TRUE(list);
  EXPECT_EQ(RecognisedLayoutText(*list), "Recognised layout: multi-radio list, 2 channels");
  file.text = "Output Freq,Input Freq,Uplink Tone\n146.94,146.34,100\n";
  EXPECT_EQ(RecognisedLayoutText(*RecogniseImportFile(file)),
            "Recognised layout: repeater directory, 1 channel");
  file.text = "\"RX Frequency\",\"Name\"\n\"146.5200\",\"A\"\n";
  EXPECT_FALSE(RecogniseImportFile(file));
}

TEST(LayoutImport, RefusedRowsAreNeverStored) {
  ImportFile file;
  file.text = std::string(kMultiRadio21) +
              "\n1,GOOD,146.52\n2,BAD,146.52,,,Tone,159.8\n3,FAR,1282.5\n4,GOOD2,146.54\n";
  auto list = RecogniseImportFile(file);
  auto radio = test::WideRadio();
  ImportSelection selection;
  ASSERT_TRUE(BuildLayoutSelection(file, *list, *radio, selection).ok);
  ASSERT_EQ(selection.records.size(), 4u);
  EXPECT_EQ(selection.lineNumbers, (std::vector<std::size_t>{2, 3, 4, 5}));
  std::size_t stored = 0;
  // Only the two storable rows count against the channels left from the start on.
  ASSERT_TRUE(StoreImportSelection(*radio, selection, {0, 1, 2, 3}, "239", false, &stored).ok);
  EXPECT_EQ(stored, 2u);
  EXPECT_EQ(DecodeChannel(*radio, 239)->name, "GOOD");
  EXPECT_EQ(DecodeChannel(*radio, 240)->name, "GOOD2");
}

// Random channels through the program's own store, out in the multi-radio layout and back in.
TEST(MultiRadioExport, RoundTripGivesBackEveryProgrammedChannel) {
  std::mt19937 random(20270103);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const std::string textBytes = std::string("ABCXYZ az09 ,\"-./*+#") + "\xB1\xE9\xC3\xA9\x7F";
  auto text = [&](int longest) {
    std::string t;
    for (int i = pick(0, longest); i > 0; --i)
      t += textBytes[static_cast<std::size_t>(pick(0, int(textBytes.size()) - 1))];
    return t;
  };
  const std::int32_t bands[][2] = {
      {500000, 540000}, {1440000, 1480000}, {2220000, 2250000}, {4200000, 4500000}};
  auto frequency = [&] {
    const auto& band = bands[pick(0, 3)];
    const int grid = pick(0, 1) ? 50 : 125;
    return band[0] + pick(0, (band[1] - band[0]) / grid) * grid;
  };
  for (int set = 0; set < 20; ++set) {
    SCOPED_TRACE(set);
    auto doc = test::WideRadio();
    std::vector<int> used;
    for (int n = 1; n <= 240; ++n) {
      if (pick(0, 2) != 0)
        continue;
      ImportRecord r;
      r.rx = static_cast<std::uint32_t>(frequency());
      r.duplex = static_cast<std::uint8_t>(pick(0, 3));
      const std::uint32_t shifts[] = {6000, 50000, 16000, 5000, 20000, 76000};
      r.txOrOffset =
          r.duplex == kSplit ? static_cast<std::uint32_t>(frequency()) : shifts[pick(0, 5)];
      r.toneMode = static_cast<std::uint8_t>(pick(0, 3));
      r.encTone = kCtcssTones[static_cast<std::size_t>(pick(0, 38))];
      r.dcsCode = kDcsCodes[static_cast<std::size_t>(pick(0, 103))];
      r.skip = pick(0, 1);
      r.powerCode = static_cast<std::int8_t>(pick(0, 3));
      r.name = text(8);
      r.comment = text(31);
      ASSERT_TRUE(StoreImportedChannel(*doc, r, n - 1, false));
      used.push_back(n);
    }
    RebuildChannelSummaries(*doc);

    ImportFile file;
    file.text = ExportMultiRadioText(*doc);
    auto list = RecogniseImportFile(file, ChannelLayout::kMultiRadio);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->channels, used.size());
    auto target = test::WideRadio();
    ImportSelection selection;
    ASSERT_TRUE(BuildLayoutSelection(file, *list, *target, selection).ok);
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < selection.records.size(); ++i) {
      EXPECT_FALSE(selection.Refused(i)) << selection.refusals[i];
      all.push_back(i);
    }
    ASSERT_TRUE(StoreImportSelection(*target, selection, all, "1", false).ok);
    for (std::size_t j = 0; j < used.size(); ++j) {
      const MemoryChannel want = *DecodeChannel(*doc, used[j]);
      const MemoryChannel got = *DecodeChannel(*target, static_cast<int>(j) + 1);
      SCOPED_TRACE(used[j]);
      EXPECT_EQ(got.receive, want.receive);
      EXPECT_EQ(got.duplex, want.duplex);
      if (want.duplex == kMinus || want.duplex == kPlus) {
        EXPECT_EQ(got.offset, want.offset);  // a simplex channel's stored shift is not listed
      }
      EXPECT_EQ(got.transmit, want.transmit);
      EXPECT_EQ(got.toneMode, want.toneMode);
      EXPECT_EQ(got.toneIndex, want.toneIndex);
      EXPECT_EQ(got.dcsIndex, want.dcsIndex);
      EXPECT_EQ(got.skip, want.skip);
      EXPECT_EQ(got.power, want.power);
      EXPECT_EQ(got.name, want.name);
      EXPECT_EQ(got.comment, want.comment);
    }
  }
}

TEST(MultiRadioExport, HeaderAndRowForms) {
  auto doc = test::WideRadio();
  ImportRecord r;
  r.rx = 1465200;
  r.duplex = kSplit;
  r.txOrOffset = 4460000;
  r.toneMode = kToneSquelch;
  r.encTone = 885;
  r.skip = true;
  r.powerCode = kLow2;
  r.name = "A,B";
  r.comment = "say \"hi\"";
  ASSERT_TRUE(StoreImportedChannel(*doc, r, 4, false));
  const std::string text = ExportMultiRadioText(*doc);
  EXPECT_EQ(text, std::string(kMultiRadio21) + kTextLineEnd +
                      "5,\"A,B\",146.520000,split,446.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,"
                      "FM,5.00,S,1.0W,\"say \"\"hi\"\"\",,,," +
                      kTextLineEnd);
  EXPECT_EQ(Split(kMultiRadio21).size(), 21u);
}

}  // namespace
}  // namespace zq4
