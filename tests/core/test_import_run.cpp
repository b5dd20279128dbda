/*
 * Follows a delimited channel list from a file on disk to channels in a radio document and checks
 * what each stage yields. Opening fills an ImportFile, mapping derives a field-to-column map from
 * it, selection turns the lines into records for one target radio, and storing writes chosen
 * records from a start channel onwards. The stages must run in that order, since each one takes
 * the results of those before it. Many tests run the first three through a shared helper and then
 * inspect the records or store them, while tests of failures call the stages directly to look at
 * the messages. Several tests compare the whole document before and after, so a stray write shows
 * up as well as a wrong channel.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/exchange/import_run.h"
#include "core/exchange/list_encoding.h"
#include "core/model/channel_summaries.h"
#include "core/model/memory_channel.h"
#include "exchange_fixture.h"

namespace zq4 {

namespace {

// Keeps the results of the three stages together, because a test may inspect the mapping, the
// records and the file's line count after the run, and storing needs the selection later.
struct Trial {
  ImportOptions options;
  ImportFile file;
  ImportMapping mapping;
  ImportSelection selection;
};

// Writes `text` as an import file and runs it through opening, mapping and selection.
Trial Prepare(const std::string& name, const std::string& text, const RadioDataFile& target,
              bool headers = false, const FieldMap* map = nullptr) {
  Trial run;
  auto dir = test::TestFolder("import-" + name);
  run.options.path = test::WriteText(dir / name, text).string();
  run.options.title = name;
  run.options.headers = headers;
  // These checks are EXPECT and not ASSERT because the gtest ASSERT macros return without a value
  // and so cannot be used in a function that returns a Trial. After a failure the later stages
  // still run.
  EXPECT_TRUE(OpenImportFile(run.options, run.file).ok);
  EXPECT_TRUE(PrepareImportMapping(run.file, run.options, run.mapping).ok);
  // A map passed in replaces the derived one for the selection stage alone. run.mapping.map still
  // holds what was derived from the file, so a test that passes its own map must not expect to
  // find it there.
  FieldMap use = map ? *map : run.mapping.map;
  EXPECT_TRUE(BuildImportSelection(run.file, run.options, use, target, run.selection).ok);
  return run;
}

FieldMap RxNameComment() {
  FieldMap map;
  map[kDefRxFrequency] = 1;
  map[kDefName] = 2;
  map[kDefComment] = 3;
  return map;
}

// Builds the positions 0 to n-1, so FirstN(3) is {0, 1, 2}. They index the listed records; they
// are neither channel numbers nor lines of the file.
std::vector<std::size_t> FirstN(std::size_t n) {
  std::vector<std::size_t> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

}  // namespace

TEST(ImportRun, OpeningAMissingFile) {
  ImportOptions options;
  // The folder is prepared but none.csv is not written into it, so the open fails on the file
  // itself. The message names the title, not the full path.
  options.path = (test::TestFolder("missing") / "none.csv").string();
  options.title = "none.csv";
  ImportFile file;
  Outcome out = OpenImportFile(options, file);
  EXPECT_FALSE(out.ok);
  // ASSERT stops the test here when the count is wrong, since the next lines index messages[0].
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "Error opening file: none.csv");
  EXPECT_EQ(out.messages[0].caption, "File error");
  // A folder needs its own check: on Linux a directory can be opened for reading and fails only
  // once it is read, so a test for a successful open would let it through.
  options.path = test::TestFolder("a-folder").string();
  EXPECT_FALSE(OpenImportFile(options, file).ok);
  EXPECT_EQ(NoFileSelectedMessage(),
            (Message{"No file selected", "Import Error", Icon::Exclamation, Buttons::Ok}));
}

TEST(ImportRun, MappingFromTheHeaderAndTheFirstDataLine) {
  auto doc = test::WideRadio();
  Trial run = Prepare(
      "h.csv", "RX Frequency,Call Sign,Location\r\n146.52,W1AW,\"Main St, North\"\r\n", *doc, true);
  EXPECT_EQ(run.mapping.map, RxNameComment());
  // The quotes are removed and the comma inside them stays in the text, which gives three fields
  // and not four.
  EXPECT_EQ(run.mapping.sampleFields,
            (std::vector<std::string>{"146.52", "W1AW", "Main St, North"}));
  ASSERT_EQ(run.selection.lines.size(), 1u);
  // The columns are frequency, shift, tone, name and comment, split by tabs. A simplex record
  // shows one blank as its shift, and a missing tone shows five blanks.
  EXPECT_EQ(run.selection.lines[0], "146.5200\t \t     \tW1AW\tMain St, North");
}

TEST(ImportRun, FirstDataLineWithoutSeparatorStillImportsWithTheHeader) {
  auto doc = test::WideRadio();
  Trial run = Prepare("one.csv", "RX Frequency\n146.52\n147.00\n", *doc, true);
  // The first data line, 146.52, holds no comma, so there are no sample fields to show. The map
  // still comes from the header name, and both data lines are listed.
  EXPECT_TRUE(run.mapping.sampleFields.empty());
  EXPECT_EQ(run.mapping.map[kDefRxFrequency], 1);
  EXPECT_EQ(run.selection.records.size(), 2u);
}

TEST(ImportRun, HeaderOfAnEmptyFileCannotBeRead) {
  auto doc = test::WideRadio();
  auto dir = test::TestFolder("empty");
  ImportOptions options;
  options.path = test::WriteText(dir / "e.csv", "").string();
  options.title = "e.csv";
  options.headers = true;
  ImportFile file;
  // Opening an empty file succeeds. The failure appears when a later stage tries to read the
  // header line that the options promise.
  ASSERT_TRUE(OpenImportFile(options, file).ok);
  ImportMapping mapping;
  Outcome m = PrepareImportMapping(file, options, mapping);
  EXPECT_TRUE(m.ok);  // the mapping dialog still opens
  ASSERT_EQ(m.messages.size(), 1u);
  EXPECT_EQ(m.messages[0].text, "Error reading file");
  EXPECT_EQ(m.messages[0].caption, "File Read Error");
  ImportSelection selection;
  Outcome s = BuildImportSelection(file, options, mapping.map, *doc, selection);
  EXPECT_TRUE(s.ok);  // the selection dialog still opens
  ASSERT_EQ(s.messages.size(), 1u);
  // Both stages report the missing header, but in different words: the mapping message has no file
  // name and the caption "File Read Error", while this one names the file under "File error".
  EXPECT_EQ(s.messages[0].text, "Error reading file: e.csv");
  EXPECT_EQ(s.messages[0].caption, "File error");
  EXPECT_TRUE(selection.records.empty());

  // Without headers an empty file lists nothing, and OK writes nothing.
  Trial run = Prepare("e2.csv", "", *doc, false, nullptr);
  EXPECT_TRUE(run.selection.records.empty());
  // The summaries of the comparison copy are rebuilt so that a rebuild done by the store, even
  // with nothing selected, does not count as a difference.
  RadioDataFile before = *doc;
  RebuildChannelSummaries(before);
  // Starts at 99 so that the later check for 0 proves the store sets the count even when it writes
  // no channel.
  std::size_t stored = 99;
  EXPECT_TRUE(StoreImportSelection(*doc, run.selection, {}, "1", false, &stored).ok);
  EXPECT_EQ(stored, 0u);
  EXPECT_EQ(*doc, before);
}

TEST(ImportRun, WhichRecordsAreListed) {
  auto wide = test::WideRadio();
  auto ham = test::WideRadio();
  ham->Img(img::kCoverageCode) = 0;  // list 1: 50-54, 144-148 and 430-450 MHz only
  // Name and comment stay unmapped, so whether a line is listed depends on its two frequencies
  // alone.
  FieldMap map;
  map[kDefRxFrequency] = 1;
  map[kDefTxFrequency] = 2;
  struct Case {
    const char* line;
    // The same line may be listed for one radio and not for the other, as the target's coverage
    // decides. 148.00 is missing from the narrow radio's list, so the upper end of 144-148 is
    // itself outside. For the grid, count in units of 100 Hz: 145.0125 MHz is 1450125, exactly
    // 11601 steps of 125, while 145.0130 MHz is 1450130 and lies 5 units past a step.
    bool wideListed, hamListed;
  } cases[] = {
      {"146.52,", true, true},
      {"148.00,", true, false},
      {"145.0125,", true, true},        // a 12.5 kHz grid frequency
      {"145.0130,", false, false},      // on no grid the channel record can hold
      {"146.52,148.50", true, false},   // split: the transmit frequency must be accepted too
      {"146.52,1000.0", false, false},  // split to 1 GHz, which no radio takes
      {"0,", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    Trial w = Prepare("w.csv", c.line, *wide, false, &map);
    Trial h = Prepare("h.csv", c.line, *ham, false, &map);
    // Each text holds at most one line, so the size is 1 when it is listed and 0 when it is
    // refused.
    EXPECT_EQ(w.selection.records.size(), c.wideListed ? 1u : 0u) << c.line;
    EXPECT_EQ(h.selection.records.size(), c.hamListed ? 1u : 0u) << c.line;
  }
}

TEST(ImportRun, ListLines) {
  struct Case {
    // Frequencies and offsets are in units of 100 Hz, so 1465200 prints as 146.5200 and 6000 is
    // 0.6 MHz. Tones are in tenths of a hertz, so 885 prints as 88.5. The duplex values 1, 2 and 3
    // print as -, + and the plus-minus sign. A tone of 9999 prints as five blanks, like a tone
    // left unset, whereas 9998 still prints as 999.8.
    ImportRecord r;
    const char* line;  // radio text, as the selection dialog shows it
    // Bytes from 0xA0 up become the Latin-1 character in UTF-8, so B1 turns into C2 B1. Control
    // bytes in a name or comment move to U+E000 plus the byte: 0x09 becomes U+E009, written EE 80
    // 89, and 0x16 becomes U+E016. The tabs between columns stay plain tabs.
    const char* utf8;  // as a text output prints it
  } cases[] = {
      {{.rx = 1465200,
        .txOrOffset = 6000,
        .duplex = 1,
        .encTone = 885,
        .name = "N",
        .comment = "C"},
       "146.5200\t-\t88.5\tN\tC",
       "146.5200\t-\t88.5\tN\tC"},
      {{.rx = 4460000, .duplex = 2, .name = "", .comment = ""},
       "446.0000\t+\t     \t\t",
       "446.0000\t+\t     \t\t"},
      {{.rx = 1465200, .duplex = 3, .encTone = 9999, .name = "", .comment = ""},
       "146.5200\t\xB1\t     \t\t",
       "146.5200\t\xC2\xB1\t     \t\t"},
      {{.rx = 1450125, .encTone = 9998, .name = "", .comment = ""},
       "145.0125\t \t999.8\t\t",
       "145.0125\t \t999.8\t\t"},
      // A tab byte inside a name is a display code, never a column break of the text output.
      {{.rx = 1465200, .name = "CAF\xE9\x09", .comment = "\xB0\x16"},
       "146.5200\t \t     \tCAF\xE9\x09\t\xB0\x16",
       "146.5200\t \t     \tCAF\xC3\xA9\xEE\x80\x89\t\xC2\xB0\xEE\x80\x96"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImportListLine(c.r), c.line);
    EXPECT_EQ(ImportListLineUtf8(c.r), c.utf8);
  }
}

TEST(ImportRun, StartingMemoryAndTooManyRules) {
  auto doc = test::WideRadio();
  std::string text;
  // Gives twelve frequencies 15 kHz apart, 146.400 to 146.565. The part after the point keeps
  // three digits throughout, so no padding is needed.
  for (int i = 0; i < 12; ++i)
    text += "146." + std::to_string(400 + 15 * i) + ",CH" + std::to_string(i) + ",\n";
  Trial run = Prepare("twelve.csv", text, *doc, false, [] {
    // The map is static because Prepare receives its address after the lambda has returned; a
    // plain local would leave a dangling pointer.
    static FieldMap m = RxNameComment();
    return &m;
  }());
  ASSERT_EQ(run.selection.records.size(), 12u);
  const RadioDataFile before = *doc;

  struct Case {
    const char* start;
    // How many records are selected. The last channel is 240, so the start plus the count minus 1
    // must not exceed it: 230 with 12 would end at 241 and is refused, and 241 is too high even
    // for a single record.
    std::size_t n;
    const char* message;  // null: stored
  } refused[] = {
      {"0", 1, "Illegal Start Channel"},
      {"-5", 1, "Illegal Start Channel"},
      {"abc", 1, "Illegal Start Channel"},
      {"230", 12,
       "Too many frequencies are selected.\nDeselect some of the frequencies so that\nSelected is "
       "less that Available - Start."},
      {"241", 1,
       "Too many frequencies are selected.\nDeselect some of the frequencies so that\nSelected is "
       "less that Available - Start."},
  };
  for (const auto& c : refused) {
    Outcome out = StoreImportSelection(*doc, run.selection, FirstN(c.n), c.start, false);
    EXPECT_FALSE(out.ok) << c.start;
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, c.message);
    EXPECT_EQ(out.messages[0].caption, "Import Error");
    EXPECT_EQ(out.messages[0].icon, Icon::Exclamation);
    // The check happens before the first write: a selection that does not fit is refused whole,
    // not stored up to channel 240.
    EXPECT_EQ(*doc, before) << c.start;  // nothing written
  }

  // 11 lines from 230 fill 230..240; " 230" reads like a typed number with a leading blank.
  test::Program(*doc, 231, {.receive = 4300000, .name = "OLD"});
  std::size_t stored = 0;
  ASSERT_TRUE(StoreImportSelection(*doc, run.selection, FirstN(11), " 230", false, &stored).ok);
  EXPECT_EQ(stored, 11u);
  // Record j lands in channel 230 + j: CH0 in 230, CH1 over OLD in 231, and CH10 in 240, the last
  // channel.
  for (int j = 0; j < 11; ++j) {
    auto ch = *DecodeChannel(*doc, 230 + j);
    EXPECT_TRUE(ch.used);
    EXPECT_EQ(ch.name, "CH" + std::to_string(j)) << j;  // list order, overwriting channel 231
  }
}

TEST(ImportRun, SelectedLinesGoInListOrderNotFileOrder) {
  auto doc = test::WideRadio();
  FieldMap map = RxNameComment();
  Trial run =
      Prepare("order.csv", "146.52,A,\n999.0,gone,\n147.00,B,\n145.50,C,\n", *doc, false, &map);
  ASSERT_EQ(run.selection.records.size(), 3u);  // the 999 MHz line is not listed
  // Positions 0 and 2 count within the list A, B, C and so pick A and C. Counted by file lines,
  // where the 999 MHz line holds position 1, position 2 would have been B.
  ASSERT_TRUE(StoreImportSelection(*doc, run.selection, {0, 2}, "5", false).ok);
  EXPECT_EQ(DecodeChannel(*doc, 5)->name, "A");
  EXPECT_EQ(DecodeChannel(*doc, 6)->name, "C");
  // Two records fill channels 5 and 6 without a gap for the unselected B, so channel 7 stays
  // unused. The summary word checked next counts in units of 10 Hz, unlike the records: 14550000
  // is 145.50 MHz.
  EXPECT_FALSE(IsChannelUsed(*doc, 7));
  // The summaries were rebuilt for the new channels.
  EXPECT_EQ(doc->U32(SummaryOffset(*doc, 6) + 2), 14550000u);
}

TEST(ImportRun, LongFilesAndLongLinesReadWhole) {
  auto doc = test::WideRadio();
  FieldMap map = RxNameComment();
  std::string text;
  const int lines = 40000;  // beyond a 16-bit signed count
  for (int i = 0; i < lines; ++i) text += "146.52,N,c\n";
  text += "147.00,LAST," + std::string(400, 'x') + "\n";  // one long line is one record
  Trial run = Prepare("long.csv", text, *doc, false, &map);
  EXPECT_EQ(run.file.lineCount, static_cast<std::size_t>(lines + 1));
  // 40001 records are expected, one for each line. A count kept in 16 signed bits would end at
  // 32767.
  ASSERT_EQ(run.selection.records.size(), static_cast<std::size_t>(lines + 1));
  EXPECT_EQ(run.selection.records.back().name, "LAST");
  // The 400 letters are cut to the 31 characters that a comment keeps; the surplus neither starts
  // another record nor causes a refusal.
  EXPECT_EQ(run.selection.records.back().comment, std::string(31, 'x'));
}

TEST(ImportRun, ListsWithAByteOrderMarkOrInUtf16) {
  auto doc = test::WideRadio();
  const std::u16string list = u"RX Frequency,Name,Comment\r\n146.52,CAF\u00E9,\u00B1 \u20AC\r\n";
  // Writes the list as UTF-16 behind its byte-order mark. Each unit is split into two bytes and
  // the order decides which goes first: U+00E9 becomes E9 00 in little-endian and 00 E9 in
  // big-endian.
  auto utf16 = [&](bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : list) {
      const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
      out += little ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
  };
  const std::string utf8 =
      "RX Frequency,Name,Comment\r\n146.52,CAF\xC3\xA9,\xC2\xB1 \xE2\x82\xAC\r\n";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"plain.csv", utf8},
      {"mark.csv", "\xEF\xBB\xBF" + utf8},
      {"le.csv", utf16(true)},
      {"be.csv", utf16(false)},
  };
  for (const auto& c : cases) {
    Trial run = Prepare(c.name, c.text, *doc, true);
    // No map is passed in, so this one comes from the header. A byte-order mark left in front of
    // "RX Frequency" would spoil the first column's name, and this comparison would show it.
    EXPECT_EQ(run.mapping.map, RxNameComment()) << c.name;
    ASSERT_EQ(run.selection.records.size(), 1u) << c.name;
    // The text ends up as one byte per character whatever the file's encoding was: the two UTF-8
    // bytes C3 A9 become the single byte E9.
    EXPECT_EQ(run.selection.records[0].name, "CAF\xE9") << c.name;
    EXPECT_EQ(run.selection.records[0].comment, "\xB1 ?") << c.name;  // no byte for the euro
  }
}

TEST(ImportRun, ListsAreReadAsAStreamOfLines) {
  // Lines cut from the file block by block are the lines of the same text in memory, wherever
  // a line end falls against the blocks.
  std::string blockEdge(65535, 'a');
  // With 65535 letters in front, the next byte is number 65536, the last one of the first 64 KiB.
  // In one text that byte is the CR, whose LF then opens the next 64 KiB; in another it is the LF
  // itself.
  const std::pair<const char*, std::string> texts[] = {
      {"empty", ""},
      {"one line without a line end", "146.52,A"},
      {"CRLF and LF", "a\r\nb\nc\r\n"},
      {"blank lines", "\n\n\r\n"},
      {"CR at a block's end, LF in the next", blockEdge + "\r\nnext\r\n"},
      {"line end at a block's end", blockEdge + "\nnext"},
      {"one line of a MiB", std::string(1024 * 1024, 'x') + "\n146.52,B\n"},
      {"UTF-16 over several blocks",
       [] {
         // 40000 units of two bytes and the mark make 80002 bytes, which is more than 64 KiB.
         // Every fifth unit is a line end, starting with the first, so the text opens with an
         // empty line.
         std::string t = "\xFF\xFE";
         for (int i = 0; i < 40000; ++i) t += std::string(i % 5 ? "a" : "\n", 1) + '\0';
         return t;
       }()},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "146.52,A\n"},
      {"many short lines",
       [] {
         std::string t;
         // Every third line ends in CRLF and the others in LF, so both kinds of line end fall at
         // many different positions in the file.
         for (int i = 0; i < 30000; ++i) t += std::to_string(i) + (i % 3 ? "\n" : "\r\n");
         return t;
       }()},
  };
  for (const auto& [what, text] : texts) {
    SCOPED_TRACE(what);
    auto dir = test::TestFolder("stream");
    ImportOptions options;
    options.path = test::WriteText(dir / "l.csv", text).string();
    options.title = "l.csv";
    ImportFile file;
    ASSERT_TRUE(OpenImportFile(options, file).ok);
    std::vector<std::string> fromFile, fromMemory;
    std::string_view line;
    // Each line is copied into a string before the next call, so the comparison does not depend on
    // how long a view from the reader stays valid.
    for (ListLines lines(file); lines.Next(line);) fromFile.emplace_back(line);
    std::string decoded = text;
    // The text in memory must be decoded before it is cut, because the cursor works on plain text:
    // marks have to be gone and UTF-16 turned into UTF-8 first.
    DecodeListText(decoded);
    for (LineCursor lines(decoded); lines.Next(line);) fromMemory.emplace_back(line);
    EXPECT_EQ(fromFile, fromMemory);
    EXPECT_EQ(file.lineCount, fromMemory.size());
    // A source holding text in memory must give the same count as a source read from a file, so
    // the third way to the line count is checked against the same lines.
    ListSource memory;
    memory.text = decoded;
    EXPECT_EQ(CountListLines(memory), fromMemory.size());
  }
}

TEST(ImportRun, AListAboveSixtyFourMebibytesIsRefusedBeforeItIsRead) {
  auto dir = test::TestFolder("large");
  struct Case {
    std::uint64_t size;
    bool opens;
  };
  // The limit itself still opens and one byte more is refused, which pins the comparison to
  // "greater than".
  for (const Case& c : {Case{kMaxListFileSize, true}, Case{kMaxListFileSize + 1, false}}) {
    SCOPED_TRACE(c.size);
    const auto path = test::WriteText(dir / "big.csv", "146.52,BIG\n");
    std::filesystem::resize_file(path, c.size);  // sparse: nothing to read but zeros
    ImportOptions options;
    options.path = path.string();
    options.title = "big.csv";
    ImportFile file;
    Outcome out = OpenImportFile(options, file);
    EXPECT_EQ(out.ok, c.opens);
    if (c.opens) {
      // The first line is 146.52,BIG. The zero bytes after its line end contain no further line
      // end and so form one long second line.
      EXPECT_EQ(file.lineCount, 2u);
      continue;
    }
    // This message carries the full path, where the message for a missing file carries the title,
    // and it has the Stop icon.
    const Message tooLarge{"The file is too large to be a channel list:\n" + path.string(),
                           "File error", Icon::Stop, Buttons::Ok};
    EXPECT_EQ(out.messages, std::vector{tooLarge});
  }
}

TEST(ImportRun, FixedLengthFieldsReadNothing) {
  auto doc = test::WideRadio();
  auto dir = test::TestFolder("fixed");
  ImportOptions options;
  options.path = test::WriteText(dir / "f.txt", "RX Frequency,Name\n146.52,A\n").string();
  options.title = "f.txt";
  options.headers = true;
  // The header would match by name if the text were split at commas, so the empty map below
  // results from this option and not from the text.
  options.fixedLength = true;
  ImportFile file;
  ASSERT_TRUE(OpenImportFile(options, file).ok);
  ImportMapping mapping;
  EXPECT_TRUE(PrepareImportMapping(file, options, mapping).ok);
  EXPECT_EQ(mapping.map, FieldMap{});
  EXPECT_TRUE(mapping.sampleFields.empty());
  ImportSelection selection;
  // Even a map that names real columns yields no records, so the fixed-length option governs the
  // selection stage as well as the mapping stage.
  FieldMap map = RxNameComment();
  EXPECT_TRUE(BuildImportSelection(file, options, map, *doc, selection).ok);
  EXPECT_TRUE(selection.records.empty());
}

TEST(ImportRun, RealListShapes) {
  auto doc = test::WideRadio();
  // A repeater directory: alternate header names, quotes, embedded commas, CRLF, empty fields,
  // UTF-8 text, the shift sign glued to the frequency in a hand-made list.
  Trial dir = Prepare("rd.csv",
                      "Output Frequency,Input Frequency,CTCSS Tones,Call Sign,Location\r\n"
                      "\"146.940\",\"146.340\",\"88.5\",\"K0USA\",\"Denver, CO\"\r\n"
                      "\"449.100\",\"444.100\",,\"W0ABC\",\"Caf\xC3\xA9\"\r\n"
                      "\"147.390\",\"\",\"131.8\",\"W0WYV\",\"\"\r\n",
                      *doc, true);
  ASSERT_EQ(dir.selection.records.size(), 3u);
  const auto& a = dir.selection.records[0];
  EXPECT_EQ(a.duplex, 1);
  // The input lies below the output: 146.940 - 146.340 = 0.600 MHz, which is 6000 units of 100 Hz.
  // The record keeps the difference and the minus shift, not the transmit frequency.
  EXPECT_EQ(a.txOrOffset, 6000u);
  EXPECT_EQ(a.encTone, 885);
  EXPECT_EQ(a.toneMode, 1);
  EXPECT_EQ(a.comment, "Denver, CO");
  const auto& b = dir.selection.records[1];
  EXPECT_EQ(b.duplex, 1);
  // 449.100 - 444.100 = 5 MHz, or 50000 units. The empty tone field in this line leaves the tone
  // mode at 0.
  EXPECT_EQ(b.txOrOffset, 50000u);
  EXPECT_EQ(b.toneMode, 0);
  EXPECT_EQ(b.comment, "Caf\xE9");
  // An empty input frequency means simplex; it is not taken as a transmit frequency of 0.
  EXPECT_EQ(dir.selection.records[2].duplex, 0);

  FieldMap hand;
  // Column 1 is left out of the map because the lines of this list begin with an empty field.
  hand[kDefRxFrequency] = 2;
  hand[kDefEncFrequency] = 3;
  hand[kDefName] = 4;
  Trial glued =
      Prepare("hand.csv", ",145.230-,123,W4APE\n,145.390-,None,KG4BZN\n", *doc, false, &hand);
  ASSERT_EQ(glued.selection.records.size(), 2u);
  EXPECT_EQ(glued.selection.records[0].rx, 1452300u);
  EXPECT_EQ(glued.selection.records[0].toneMode, 1);  // whole hertz: 123.0 Hz
  EXPECT_EQ(glued.selection.records[0].encTone, 1230);
  EXPECT_EQ(glued.selection.records[0].duplex, 1);  // the glued "-"
  // The "-" gives a direction but no amount. The record gets 6000 units, which is 0.6 MHz,
  // although the file states no offset.
  EXPECT_EQ(glued.selection.records[0].txOrOffset, 6000u);
  ASSERT_TRUE(StoreImportSelection(*doc, glued.selection, FirstN(2), "1", false).ok);
  EXPECT_EQ(DecodeChannel(*doc, 1)->receive, 1452300);
  EXPECT_EQ(DecodeChannel(*doc, 2)->name, "KG4BZN");
}

}  // namespace zq4

namespace zq4 {

TEST(ImportRun, AToneTheRadioLacksIsRefusedNotReplaced) {
  auto doc = test::WideRadio();
  Trial run = Prepare("tones.csv",
                      "RX Frequency,Tone,Enc Frequency,Name\n"
                      "146.52,E,88.5,GOOD\n"
                      "146.54,E,159.8,ODD\n"
                      "146.56,ED,100,WHOLE\n"
                      "146.58,,159.8,NOTONE\n"
                      "146.60,E,,DEFAULT\n",
                      *doc, true);
  ASSERT_EQ(run.selection.records.size(), 5u);
  // There is one entry for each record, at the same position, and an empty string means accepted.
  // The second and fourth lines both give 159.8, but the fourth has an empty Tone field, so its
  // frequency is not used and it passes.
  EXPECT_EQ(
      run.selection.refusals,
      (std::vector<std::string>{"", "tone 159.8 Hz is not one of the radio's tones", "", "", ""}));
  EXPECT_EQ(run.selection.lineNumbers, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
  std::size_t stored = 0;
  ASSERT_TRUE(StoreImportSelection(*doc, run.selection, FirstN(5), "1", false, &stored).ok);
  // All five positions are selected, but the refused record is left out and the call still
  // succeeds. It leaves no empty channel behind: GOOD, WHOLE, NOTONE and DEFAULT go to channels 1
  // to 4.
  EXPECT_EQ(stored, 4u);
  EXPECT_EQ(DecodeChannel(*doc, 4)->toneIndex, 12);  // no tone given: 100.0 Hz as ever
  EXPECT_EQ(DecodeChannel(*doc, 1)->name, "GOOD");
  EXPECT_EQ(DecodeChannel(*doc, 2)->name, "WHOLE");
  EXPECT_EQ(DecodeChannel(*doc, 2)->toneIndex, 12);  // 100.0 Hz, read as whole hertz
  EXPECT_EQ(DecodeChannel(*doc, 3)->name, "NOTONE");
  EXPECT_EQ(DecodeChannel(*doc, 3)->toneMode, kToneNone);
}

}  // namespace zq4
