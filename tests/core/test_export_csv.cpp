/*
 * Checks that the used channels of a radio document are exported as the expected CSV text, and
 * that the import turns this text back into matching channels. Some tests program channels and
 * compare the exported lines with fixed texts. The others write the text to a file and take it
 * through the import in a fixed order: open the file, map its columns, build a selection against a
 * target document, store the selection there. Each of these steps fills an object that the next
 * one needs. The channel summaries are rebuilt before each export.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "core/exchange/export_csv.h"
#include "core/exchange/import_run.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/memory_channel.h"
#include "core/print/report.h"
#include "exchange_fixture.h"

namespace zq4 {

namespace {
const char* const kHeader =
    "\"RX Frequency\",\"TX Frequency\",\"Offset\",\"Tone\",\"Skip\",\"Power\",\"Enc "
    "Frequency\",\"Dec Frequency\",\"Name\",\"Comment\"";

// Exports `doc`, imports the file with headers into a fresh document from channel 1 on, and
// returns that document.
std::unique_ptr<RadioDataFile> ExportAndImport(RadioDataFile& doc, const std::string& name) {
  // Rebuilding the summaries writes to the document, which is why it is not passed as const.
  RebuildChannelSummaries(doc);
  ImportOptions options;
  options.path = test::WriteText(test::TestFolder(name) / "out.csv", ExportCsvText(doc)).string();
  options.title = "out.csv";
  options.headers = true;
  auto target = test::WideRadio();
  ImportFile file;
  ImportMapping mapping;
  ImportSelection selection;
  // EXPECT and not ASSERT, since a failing ASSERT returns without a value and so does not compile
  // in a function that returns one.
  EXPECT_TRUE(OpenImportFile(options, file).ok);
  EXPECT_TRUE(PrepareImportMapping(file, options, mapping).ok);
  EXPECT_TRUE(BuildImportSelection(file, options, mapping.map, *target, selection).ok);
  // The store step takes the indexes of the records to keep; listing 0 to size - 1 keeps them all.
  std::vector<std::size_t> all(selection.records.size());
  for (std::size_t j = 0; j < all.size(); ++j) all[j] = j;
  EXPECT_TRUE(StoreImportSelection(*target, selection, all, "1", false).ok);
  return target;
}

// The used memory channels of `doc` in channel order.
std::vector<int> UsedChannels(const RadioDataFile& doc) {
  std::vector<int> used;
  // Channel numbers run from 1 up to and including the count.
  for (int n = 1; n <= ChannelCount(doc); ++n) {
    if (IsChannelUsed(doc, n))
      used.push_back(n);
  }
  return used;
}

// Every name and comment byte of the used channels of `source` came back, in order, as the
// channels from 1 on of `back`.
void ExpectSameTexts(const RadioDataFile& source, const RadioDataFile& back,
                     const std::string& what) {
  const std::vector<int> used = UsedChannels(source);
  // The loop below pairs channels by position, so unequal counts have to stop here.
  ASSERT_EQ(UsedChannels(back).size(), used.size()) << what;
  for (std::size_t k = 0; k < used.size(); ++k) {
    // The import closes the gaps: if channels 7 and 240 were used, they come back as 1 and 2.
    const int n = used[k], m = static_cast<int>(k) + 1;
    EXPECT_EQ(GetChannelName(back, m), GetChannelName(source, n)) << what << " channel " << n;
    EXPECT_EQ(GetChannelComment(back, m), GetChannelComment(source, n)) << what << " channel " << n;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Takes off the carriage return, so the expected lines are the same whether kTextLineEnd is CR
    // LF or LF.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    out.push_back(line);
  }
  return out;
}
}  // namespace

TEST(ExportCsv, EmptyDocumentGivesTheHeaderOnly) {
  auto doc = test::WideRadio();
  RebuildChannelSummaries(*doc);
  EXPECT_EQ(ExportCsvText(*doc), std::string(kHeader) + kTextLineEnd);
}

TEST(ExportCsv, ChannelLines) {
  auto doc = test::WideRadio();
  struct Case {
    // Frequencies count in steps of 100 Hz: 1465200 prints as 146.5200 MHz and an offset of 6000
    // as 0.6000. For a split channel the offset field holds the transmit frequency instead, so
    // 4460375 prints as 446.0375.
    test::ChannelValues values;
    // A tone index, printed as a frequency in both tone columns: 8 gives 88.5 and 12 gives 100.0.
    // Index 39 prints 100.0 as well.
    int ctcss;
    const char* comment;
    // The second column is the offset, or the transmit frequency of a split channel, and the third
    // is the direction sign. A channel without a direction still shows an offset. Names are filled
    // with blanks to 8 characters, comments are not, and a quote inside a text is doubled.
    const char* line;
  } cases[] = {
      {{.receive = 1465200,
        .duplex = kMinus,
        .offsetField = 6000,
        .toneMode = kToneEncode,
        .power = kHigh,
        .name = "CALL"},
       12,
       "Town",
       R"("146.5200","0.6000","-","E","","High","100.0","100.0","CALL    ","Town")"},
      {{.receive = 1465200, .power = kLow2},
       8,
       "",
       R"("146.5200","0.6000","","","","Low2","88.5","88.5","        ","")"},
      {{.receive = 4460000, .toneMode = kToneSquelch, .power = kLow1, .skip = true},
       12,
       "",
       R"("446.0000","5.0000","","ED","Skip","Low1","100.0","100.0","        ","")"},
      {{.receive = 1465200, .duplex = kSplit, .offsetField = 4460000, .power = kLow3},
       12,
       "",
       "\"146.5200\",\"446.0000\",\"\xC2\xB1\",\"\",\"\",\"Low3\",\"100.0\",\"100.0\",\"        \","
       "\"\""},
      // A 12.5 kHz-grid channel keeps its 500 Hz, on receive and on a split transmit.
      {{.receive = 1450125, .duplex = kSplit, .offsetField = 4460375},
       12,
       "",
       "\"145.0125\",\"446.0375\",\"\xC2\xB1\",\"\",\"\",\"High\",\"100.0\",\"100.0\",\"        \","
       "\"\""},
      {{.receive = 4460000, .duplex = kPlus, .offsetField = 50000, .toneMode = kToneDcs},
       39,
       "say \"hi\"",
       R"("446.0000","5.0000","+","","","High","100.0","100.0","        ","say ""hi""")"},
      // Names and comments are UTF-8: radio bytes beyond ASCII as their Latin-1 characters, the
      // display codes as their private-use characters.
      {{.receive = 1465200, .name = "CAF\xC3\xA9\x16"},
       12,
       "\xB0\x7F",
       "\"146.5200\",\"0.6000\",\"\",\"\",\"\",\"High\",\"100.0\",\"100.0\",\"CAF\xC3\x83\xC2\xA9"
       "\xEE\x80\x96  \",\"\xC2\xB0\xEE\x81\xBF\""},
  };
  int n = 1;
  for (const auto& c : cases) {
    test::Program(*doc, n, c.values);
    // The tone index is set on the record as programmed, so its other values stay, and it counts
    // only once the record is written back.
    auto record = *ReadChannelRecord(*doc, n);
    record.SetCtcssIndex(c.ctcss);
    WriteChannelRecord(*doc, n, record);
    SetChannelComment(*doc, n, c.comment);
    ++n;
  }
  RebuildChannelSummaries(*doc);
  auto lines = Lines(ExportCsvText(*doc));
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  EXPECT_EQ(lines[0], kHeader);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i + 1], cases[i].line) << i;
}

TEST(ExportCsv, NamesAndCommentsWithoutTheirZeroAreCutAsEveryReaderCutsThem) {
  // Entries filled to their last byte (a file from elsewhere): the export, the report and the
  // channel editor all take at most 8 name and 31 comment characters.
  auto doc = test::WideRadio();
  test::Program(*doc, 1, {.receive = 1465200, .name = "CALL"});
  RebuildChannelSummaries(*doc);
  // Writes the raw entries directly, so that no zero byte is left to end the text; the readers
  // must then stop at their own length limits.
  std::fill_n(doc->data() + CommentOffset(*doc, 1), body::kCommentEntry, std::uint8_t{'C'});
  std::fill_n(doc->data() + NameEntryOffset(*doc, 1), body::kNameEntry, std::uint8_t{'N'});
  const std::string comment(31, 'C');
  EXPECT_EQ(GetChannelComment(*doc, 1), comment);
  EXPECT_EQ(GetChannelNameEntry(*doc, 1), "NNNNNNNN");
  auto lines = Lines(ExportCsvText(*doc));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].ends_with(",\"NNNNNNNN\",\"" + comment + "\"")) << lines[1];
  ReportText report;
  ASSERT_TRUE(BuildReport(*doc, "A.RDF", report).ok);
  int withComment = 0;
  for (std::string_view line : ReportLines(report)) {
    // Picks the line of channel 1 that carries the comment. The name is all N, so the letter C
    // sorts out other lines that start with the same number.
    if (line.find('C') == std::string_view::npos || !line.starts_with("  1 "))
      continue;
    ++withComment;
    EXPECT_TRUE(line.ends_with(" " + comment)) << line;
  }
  EXPECT_EQ(withComment, 1);
  // Freed only after the loop, as the lines above are views and not strings of their own.
  FreeReport(report);
}

TEST(ExportCsv, OnlyUsedChannelsInChannelOrder) {
  auto doc = test::WideRadio();
  test::Program(*doc, 240, {.receive = 1460000});
  test::Program(*doc, 7, {.receive = 1450000});
  test::Program(*doc, 9, {.receive = 1470000});
  // Channel 9 was programmed and is then marked unused, so it must be missing from the export. The
  // other two were programmed as 240, then 7, and come out in channel order.
  SetChannelUsed(*doc, 9, false);
  RebuildChannelSummaries(*doc);
  auto lines = Lines(ExportCsvText(*doc));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("\"145.0000\"")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("\"146.0000\"")) << lines[2];
}

TEST(ExportCsv, ImportsBackToTheSameChannels) {
  auto doc = test::WideRadio();
  struct Wanted {
    test::ChannelValues values;
    const char* comment;
  } channels[] = {
      {{.receive = 1465200,
        .duplex = kMinus,
        .offsetField = 6000,
        .toneMode = kToneEncode,
        .power = kHigh,
        .name = "CALL"},
       "Main St, North"},
      {{.receive = 4460000,
        .duplex = kPlus,
        .offsetField = 50000,
        .toneMode = kToneSquelch,
        .power = kLow1,
        .skip = true,
        .name = "Q\"UOTE"},
       "a \"quoted\" word"},
      {{.receive = 1450125, .duplex = kSplit, .offsetField = 4460375, .name = "SPLIT"}, ""},
      {{.receive = 1465200, .duplex = kSimplex, .offsetField = 6000, .name = "SIMPLEX"}, "x"},
  };
  int n = 10;
  for (const auto& s : channels) {
    test::Program(*doc, n, s.values);
    SetChannelComment(*doc, n, s.comment);
    ++n;
  }
  RebuildChannelSummaries(*doc);
  auto dir = test::TestFolder("roundtrip");
  ImportOptions options;
  options.path = test::WriteText(dir / "out.csv", ExportCsvText(*doc)).string();
  options.title = "out.csv";
  options.headers = true;

  ImportFile file;
  ASSERT_TRUE(OpenImportFile(options, file).ok);
  ImportMapping mapping;
  ASSERT_TRUE(PrepareImportMapping(file, options, mapping).ok);
  // Every definition finds its own column, so the exported columns stand in the order of the
  // import definitions. Definitions count from 1.
  for (int d = 1; d <= kImportDefinitionCount; ++d) EXPECT_EQ(mapping.map[d], d);
  ImportSelection selection;
  auto target = test::WideRadio();
  ASSERT_TRUE(BuildImportSelection(file, options, mapping.map, *target, selection).ok);
  ASSERT_EQ(selection.records.size(), std::size(channels));
  // One index for each of the four channels above; a channel added there needs its index here.
  std::vector<std::size_t> all = {0, 1, 2, 3};
  // Storing starts at channel 10, where the source channels start, so the loop below can compare
  // equal numbers.
  ASSERT_TRUE(StoreImportSelection(*target, selection, all, "10", false).ok);

  for (int c = 10; c < 10 + static_cast<int>(std::size(channels)); ++c) {
    auto want = *DecodeChannel(*doc, c);
    auto got = *DecodeChannel(*target, c);
    EXPECT_EQ(got.receive, want.receive) << c;
    EXPECT_EQ(got.duplex, want.duplex) << c;
    EXPECT_EQ(got.transmit, want.transmit) << c;
    EXPECT_EQ(got.toneMode, want.toneMode) << c;
    EXPECT_EQ(got.toneIndex, want.toneIndex) << c;
    EXPECT_EQ(got.skip, want.skip) << c;
    EXPECT_EQ(got.name, want.name) << c;
    EXPECT_EQ(got.comment, want.comment) << c;
    // Only High keeps its power level. Any other level reads back as Low3, as the second channel
    // shows, which was exported as Low1.
    EXPECT_EQ(got.power, want.power == kHigh ? kHigh : kLow3) << c;
  }
}

TEST(ExportCsv, EveryNameAndCommentByteReadsBack) {
  // The bytes 0x01..0xFF in names of 8 and comments of 31, a name and a comment per channel.
  auto doc = test::WideRadio();
  std::string all;
  // Starts at 1 because a zero byte ends a text. The counter is an int, since an 8-bit one would
  // wrap after 0xFF and never end the loop.
  for (int b = 1; b <= 0xFF; ++b) all += static_cast<char>(b);
  int n = 1;
  // Each round uses up to 8 + 31 = 39 bytes. The 255 bytes fill six channels (234 bytes) and leave
  // 21 for the seventh: a full name and a comment of 13.
  for (std::size_t at = 0; at < all.size(); ++n) {
    const std::string name = all.substr(at, 8);
    test::Program(*doc, n, {.receive = 1465200, .name = name});
    // Advances by the real length, not by 8, because a short last name would otherwise put the
    // position past the end, where substr throws.
    at += name.size();
    SetChannelComment(*doc, n, all.substr(at, 31));
    at += 31;
  }
  auto back = ExportAndImport(*doc, "all-bytes");
  ExpectSameTexts(*doc, *back, "bytes 1..255");
}

TEST(ExportCsv, RandomChannelSetsReadBack) {
  const std::int32_t frequencies[] = {1465200, 1450125, 4460000, 4491000, 1292500, 520000};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The seed is fixed for each round and named in the failure text, so a failing set can be
    // produced again with the same standard library.
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto text = [&](int longest) {
      std::string t(static_cast<std::size_t>(pick(0, longest)), ' ');
      for (char& c : t) c = static_cast<char>(pick(1, 0xFF));
      return t;
    };
    auto doc = test::WideRadio();
    const int count = pick(1, 240);
    for (int k = 0; k < count; ++k) {
      // A number may come up twice; the later channel then replaces the earlier one, so fewer than
      // count channels may be in use.
      const int n = pick(1, 240);
      // May be empty, and contains no zero byte, which would cut the name short.
      const std::string name = text(8);
      // The values in the braces are evaluated from left to right, so the random draws keep a
      // fixed order. The ranges for duplex and tone mode rely on the order of their constants.
      test::Program(*doc, n,
                    {.receive = frequencies[pick(0, 5)],
                     .duplex = pick(kSimplex, kPlus),
                     .offsetField = 6000,
                     .toneMode = pick(kToneNone, kToneSquelch),
                     .skip = pick(0, 1) == 1,
                     .name = name});
      SetChannelComment(*doc, n, text(31));
    }
    auto back = ExportAndImport(*doc, "random-" + std::to_string(seed));
    ExpectSameTexts(*doc, *back, "seed " + std::to_string(seed));
  }
}

}  // namespace zq4
