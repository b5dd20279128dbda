/*
 * Checks merging channels from another radio data file into an open one, from loading to the
 * written records. ForeignFile builds the bytes of a file with its own table sizes, Load turns
 * bytes into a MergeSource, and the tests pass it with a target document to CountMergeSelection,
 * MergeOk or MergeChannels. A source of the same radio hands over whole records, while a foreign
 * one has only summaries, names and comments, so fields such as power and mode come from the
 * target's channel 1. Summaries count in 10 Hz and records in 100 Hz, so 14652000 becomes 1465200.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/exchange/merge.h"
#include "core/model/channel_summaries.h"
#include "core/model/code_tables.h"
#include "core/model/memory_channel.h"
#include "exchange_fixture.h"

namespace zq4 {

namespace {

// A file of another radio of the same family, with its own table sizes and places.
struct ForeignChannel {
  // Bit 0 marks a used channel, 0x02 tone encode, 0x02 with 0x04 tone squelch, and 0x08 skip. Bits
  // 4 and 5 give the duplex: 0x10 minus, 0x20 plus, 0x30 split, and neither for simplex.
  std::uint8_t flags;    // summary byte 0
  std::uint32_t rx, tx;  // 10 Hz units
  // Tenths of a hertz, so 885 is 88.5 Hz.
  std::uint16_t tone;
  std::string name, comment;
};

// Bytes per entry in each table. A summary needs at least 12, because the tone occupies bytes 10
// and 11.
struct ForeignLayout {
  std::uint16_t summarySize = 16, nameSize = 16, commentSize = 40;
};

// Places the three tables back to back after the header and records their offsets and entry sizes
// there, so a reader has to follow the header instead of assuming fixed places.
std::vector<std::uint8_t> ForeignFile(const std::vector<ForeignChannel>& channels,
                                      ForeignLayout layout = {}) {
  const auto n = static_cast<std::uint32_t>(channels.size());
  const std::uint32_t summaries = kHeaderSize;
  const std::uint32_t names = summaries + n * layout.summarySize;
  const std::uint32_t comments = names + n * layout.nameSize;
  const std::uint32_t size = comments + n * layout.commentSize;
  // The zero fill also ends each text that is shorter than its entry.
  std::vector<std::uint8_t> b(size, 0);
  // Numbers are stored low byte first.
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(hdr::kMagic, hdr::kRdfMagic);
  std::memcpy(&b[hdr::kRadioId], "XR9A", 4);
  put32(hdr::kVersion, 1);
  put32(hdr::kFileSizeField, size);
  std::memcpy(&b[hdr::kRadioName], "Other Radio", 11);
  put16(hdr::kChannelCount, n);
  put16(hdr::kSummarySize, layout.summarySize);
  put16(hdr::kNameSize, layout.nameSize);
  put16(hdr::kCommentSize, layout.commentSize);
  put32(hdr::kSummaryOffset, summaries);
  put32(hdr::kNameOffset, names);
  put32(hdr::kCommentOffset, comments);
  put32(hdr::kImageOffset, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto& c = channels[i];
    // Within a summary, flags are at byte 0, receive at 2 to 5, transmit at 6 to 9 and tone at 10
    // to 11; byte 1 stays 0.
    std::size_t s = summaries + i * layout.summarySize;
    b[s] = c.flags;
    put32(s + 2, c.rx);
    put32(s + 6, c.tx);
    put16(s + 10, c.tone);
    // The copy is cut at the entry size so that a long name cannot run into the next entry. A name
    // that fills its entry has no zero after it: 16 letters in 16 bytes end where the next entry
    // begins.
    std::memcpy(&b[names + i * layout.nameSize], c.name.data(),
                std::min<std::size_t>(c.name.size(), layout.nameSize));
    std::memcpy(&b[comments + i * layout.commentSize], c.comment.data(),
                std::min<std::size_t>(c.comment.size(), layout.commentSize));
  }
  return b;
}

// The ASSERT macros need a function returning void, so a failed load is only recorded here and the
// calling test goes on.
MergeSource Load(const std::vector<std::uint8_t>& bytes) {
  MergeSource source;
  Outcome out = LoadMergeBytes("/x/other.rdf", bytes, source);
  EXPECT_TRUE(out.ok) << (out.messages.empty() ? "" : out.messages[0].text);
  return source;
}

std::vector<std::uint8_t> BytesOf(const RadioDataFile& f) {
  return {f.bytes.begin(), f.bytes.end()};
}

constexpr std::uint8_t kUsed = 0x01;

}  // namespace

TEST(MergeLoad, RefusedFiles) {
  auto good = BytesOf(*test::WideRadio());
  // Changes a copy, so each case differs from the good file in just one respect.
  auto with = [&](auto change) {
    auto b = good;
    change(b);
    return b;
  };
  auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const std::string notRdf = "Not a radio data file:\n/x/other.rdf";
  const std::string invalid = "Radio data file has invalid format";
  // The first checks answer with notRdf, the later ones with invalid: 179 bytes are one short of a
  // header, while 180 bytes pass as a header but lack the data its stored size promises. For the
  // summary table, 21282 - 12 * 239 leaves space for 239 entries of 12 bytes, one fewer than the
  // 240 channels need.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string message;
  } cases[] = {
      {"short header", std::vector<std::uint8_t>(good.begin(), good.begin() + 179), notRdf},
      {"template magic", with([&](auto& b) { put32(b, hdr::kMagic, hdr::kTplMagic); }), notRdf},
      {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 180), invalid},
      {"stored size below the header", with([&](auto& b) { put32(b, hdr::kFileSizeField, 179); }),
       invalid},
      {"stored size beyond any data file",
       with([&](auto& b) { put32(b, hdr::kFileSizeField, 0xFFFFFFF0u); }), invalid},
      {"same radio with 241 channels", with([](auto& b) { b[hdr::kChannelCount] = 241; }), invalid},
      {"summary table beyond the end",
       with([&](auto& b) { put32(b, hdr::kSummaryOffset, 21282 - 12 * 239); }), invalid},
      {"name table beyond the end", with([&](auto& b) { put32(b, hdr::kNameOffset, 20000); }),
       invalid},
      {"comment table offset far out",
       with([&](auto& b) { put32(b, hdr::kCommentOffset, 0xFFFFFFFFu); }), invalid},
  };
  for (const auto& c : cases) {
    MergeSource source;
    Outcome out = LoadMergeBytes("/x/other.rdf", c.bytes, source);
    EXPECT_FALSE(out.ok) << c.what;
    ASSERT_EQ(out.messages.size(), 1u) << c.what;
    EXPECT_EQ(out.messages[0], StopMessage(c.message)) << c.what;
    // A refused file must leave no bytes behind in the source.
    EXPECT_TRUE(source.bytes.empty()) << c.what;
  }

  // A foreign file whose tables run past its stored size.
  auto foreign = ForeignFile({{kUsed, 14652000, 14652000, 1000, "A", "B"}});
  // The only comment entry is 40 bytes long, so starting it 39 bytes before the end makes it
  // overrun by a single byte.
  put32(foreign, hdr::kCommentOffset, static_cast<std::uint32_t>(foreign.size()) - 39);
  MergeSource source;
  EXPECT_FALSE(LoadMergeBytes("/x/other.rdf", foreign, source).ok);

  // Bytes beyond the stored size are ignored; a file of the same radio loads as such.
  auto longer = good;
  // The stored size still names the original length, so the 100 added bytes must be dropped and
  // kFileSize bytes remain.
  longer.resize(good.size() + 100, 0xEE);
  MergeSource same = Load(longer);
  EXPECT_TRUE(same.sameRadio);
  EXPECT_EQ(same.bytes.size(), kFileSize);
  EXPECT_EQ(same.radioName, "Orvik ZQ-4M");
}

TEST(MergeLoad, FromDisk) {
  auto dir = test::TestFolder("merge-load");
  MergeSource source;
  Outcome missing = LoadMergeFile((dir / "none.rdf").string(), source);
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0], StopMessage("Cannot open file:\n" + (dir / "none.rdf").string()));

  // A path that exists but is a folder gets the same message as a missing file, not the one about
  // an invalid format.
  Outcome folder = LoadMergeFile(dir.string(), source);
  ASSERT_EQ(folder.messages.size(), 1u);
  EXPECT_EQ(folder.messages[0], StopMessage("Cannot open file:\n" + dir.string()));

  auto bytes = ForeignFile({{kUsed, 14652000, 14652000, 1000, "A", "B"}});
  test::WriteText(dir / "f.rdf", std::string(bytes.begin(), bytes.end()));
  // The source object was already passed to two failed loads, and a later good load must still
  // fill it completely.
  ASSERT_TRUE(LoadMergeFile((dir / "f.rdf").string(), source).ok);
  EXPECT_FALSE(source.sameRadio);
  EXPECT_EQ(source.bytes, bytes);

  // With the last byte gone the stored size is one more than the bytes read, which is a format
  // error and not an opening error.
  test::WriteText(dir / "cut.rdf", std::string(bytes.begin(), bytes.end() - 1));
  Outcome cut = LoadMergeFile((dir / "cut.rdf").string(), source);
  ASSERT_EQ(cut.messages.size(), 1u);
  EXPECT_EQ(cut.messages[0].text, "Radio data file has invalid format");
}

TEST(MergeSelection, AvailableAndSelected) {
  auto doc = test::WideRadio();
  // The first four channels are available; the other three drop out whatever the options say, even
  // though their comments contain the key.
  auto source = Load(ForeignFile({
      {kUsed, 14800000, 14800000, 1000, "", "Radio CLUB North"},  // 148.000: ham
      {kUsed, 45000000, 45000000, 1000, "", "club"},              // 450.000: ham
      {kUsed, 14800500, 14800500, 1000, "", ""},                  // 148.005: not ham
      {kUsed, 42999500, 42999500, 1000, "", "CLUB"},              // 429.995: not ham
      {kUsed, 38000000, 38000000, 1000, "", "club"},              // Act1: never
      {kUsed, 90000000, 90000000, 1000, "", "club"},              // Act2: never
      {0, 14650000, 14650000, 1000, "", "club"},                  // not used
  }));
  // Options narrow the four available channels. The key matches anywhere in the text without
  // regard to case, so "club" finds three, and adding hamOnly removes the one at 429.995 MHz. An
  // empty key, or one with useKey off, filters nothing.
  struct Case {
    MergeOptions options;
    int selected;
  } cases[] = {
      {{}, 4},
      {{.key = "", .hamOnly = true}, 2},
      {{.key = "club", .useKey = true}, 3},
      {{.key = "club", .useKey = false}, 4},
      {{.key = "", .useKey = true}, 4},
      {{.key = "club", .useKey = true, .hamOnly = true}, 2},
      {{.key = "north", .useKey = true}, 1},
  };
  for (const auto& c : cases) {
    MergeCounts counts = CountMergeSelection(source, c.options, *doc, false);
    EXPECT_EQ(counts.available, 4);
    EXPECT_EQ(counts.selected, c.selected) << c.options.key << c.options.hamOnly;
  }
  // A radio that does not take the frequency makes the channel unavailable.
  auto narrow = test::WideRadio();
  // The upper ends are exclusive here, unlike those of the ham bands, so the channels at exactly
  // 148.000 and 450.000 MHz drop out together with those at 148.005 and 429.995 MHz.
  narrow->Img(img::kCoverageCode) = 0;  // list 1: [144, 148) and [430, 450) MHz among others
  EXPECT_EQ(CountMergeSelection(source, {}, *narrow, false).available, 0);
  // The same coverage does accept 146.520 and 449.000 MHz, which shows that the zero count above
  // comes from the frequencies.
  auto inside = Load(ForeignFile(
      {{kUsed, 14652000, 14652000, 1000, "", ""}, {kUsed, 44900000, 44900000, 1000, "", ""}}));
  EXPECT_EQ(CountMergeSelection(inside, {}, *narrow, false).available, 2);
}

TEST(MergeSelection, KeyLooksAtTheFirst80CharactersAnd30OfTheKey) {
  auto doc = test::WideRadio();
  // K is character 79, E is 80 and Y is 81, so "KE" lies inside the searched text and "KEY" runs
  // one character past it.
  std::string far = std::string(78, 'x') + "KEY";  // the key starts at character 79
  auto source = Load(ForeignFile({{kUsed, 14650000, 14650000, 1000, "", far}}, {12, 10, 120}));
  EXPECT_EQ(CountMergeSelection(source, {.key = "KE", .useKey = true}, *doc, false).selected, 1);
  EXPECT_EQ(CountMergeSelection(source, {.key = "KEY", .useKey = true}, *doc, false).selected, 0);
  // The full key of 33 characters occurs nowhere in the comment, but its first 30 are all x and
  // match the run of 78.
  std::string longKey = std::string(30, 'x') + "zzz";  // only its first 30 characters count
  EXPECT_EQ(CountMergeSelection(source, {.key = longKey, .useKey = true}, *doc, false).selected, 1);
}

TEST(MergeOk, RoomRulesAndMessages) {
  auto doc = test::WideRadio();
  // Fills the radio except for channels 10 to 14, a gap of five that is one too small for the six
  // channels to be merged.
  for (int n = 1; n <= 240; ++n) {
    if (n < 10 || n >= 15)
      test::Program(*doc, n, {.receive = 1450000});
  }
  std::vector<ForeignChannel> six(6, {kUsed, 14652000, 14652000, 1000, "", ""});
  auto source = Load(ForeignFile(six));
  // Without overwrite only free channels from the start on count: five from 10 and none from 15.
  // With overwrite used ones count too, so 235 to 240 gives six.
  EXPECT_EQ(MergeRoom(*doc, 10, false), 5);
  EXPECT_EQ(MergeRoom(*doc, 235, true), 6);
  EXPECT_EQ(MergeRoom(*doc, 15, false), 0);

  // A full copy, so that a refused merge can be shown to leave the whole document as it was.
  const RadioDataFile before = *doc;
  const Message illegal = StopMessage("Illegal Start Channel");
  const Message cannotFit = StopMessage(
      "Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.");
  // The start is checked before the room: 240 is refused as a start even with overwrite on. From
  // 10 there are five free channels and from 236 five in total, each one short of the six
  // selected.
  struct Case {
    const char* start;
    bool overwrite;
    Message message;
  } stays[] = {
      {"240", true, illegal},   {"0", true, illegal},  {"", true, illegal},
      {"x1", true, illegal},    {"-3", true, illegal}, {"10", false, cannotFit},
      {"236", true, cannotFit},
  };
  for (const auto& c : stays) {
    MergeOkResult r = MergeOk(*doc, source, {.key = "", .overwrite = c.overwrite}, c.start, false);
    EXPECT_EQ(r.end, MergeEnd::StayOpen) << c.start;
    ASSERT_EQ(r.messages.size(), 1u) << c.start;
    EXPECT_EQ(r.messages[0], c.message) << c.start;
    // Focus returns to the start field only when its text is the problem, not when the channels do
    // not fit.
    EXPECT_EQ(r.focusStart, c.message == illegal) << c.start;
    EXPECT_EQ(*doc, before) << c.start;
  }

  // An empty selection ends the merge with an information message instead of keeping it open for
  // another try.
  MergeOkResult none = MergeOk(*doc, source, {.key = "nothing", .useKey = true}, "10", false);
  EXPECT_EQ(none.end, MergeEnd::NothingChanged);
  ASSERT_EQ(none.messages.size(), 1u);
  EXPECT_EQ(none.messages[0], (Message{"No memories selected for merge", kProgramTitle,
                                       Icon::Information, Buttons::Ok}));
  EXPECT_EQ(*doc, before);

  // From 235 the six channels fit exactly, so the last of them lands on 240.
  MergeOkResult merged = MergeOk(*doc, source, {.key = "", .overwrite = true}, "235", false);
  EXPECT_EQ(merged.end, MergeEnd::Merged);
  EXPECT_TRUE(merged.messages.empty());
  for (int n = 235; n <= 240; ++n) EXPECT_EQ(DecodeChannel(*doc, n)->receive, 1465200) << n;
}

TEST(MergeChannels, SameRadioCopiesWholeRecords) {
  auto other = test::WideRadio();
  test::Program(*other, 3,
                {.receive = 4460000,
                 .duplex = kPlus,
                 .offsetField = 50000,
                 .toneMode = kToneDcs,
                 .power = kLow2,
                 .skip = true,
                 .name = "RPT",
                 .step = 5});
  // Mode, DCS index and picture are set on the record itself; they are among the details that show
  // whether the entire record is copied.
  auto rec = *ReadChannelRecord(*other, 3);
  rec.SetMode(kFmWide);
  rec.SetDcsIndex(17);
  rec.SetPicture(4);
  WriteChannelRecord(*other, 3, rec);
  test::Program(*other, 7, {.receive = 1450125, .name = "TWELVE", .step = 2});
  test::Program(*other, 9, {.receive = 3800000, .name = "ACT1"});  // never available
  SetChannelComment(*other, 3, "club repeater");
  // The summaries have to be brought in line with the edited records before the bytes are taken,
  // because availability is judged from them.
  RebuildChannelSummaries(*other);
  auto source = Load(BytesOf(*other));
  ASSERT_TRUE(source.sameRadio);

  auto doc = test::WideRadio();
  // Selected channels are packed in source order without gaps: 3 goes to 50 and 7 to 51. Channel 9
  // is not available, so 52 stays unused.
  MergeChannels(*doc, source, {}, 50, false);
  EXPECT_EQ(*ReadChannelRecord(*doc, 50), *ReadChannelRecord(*other, 3));
  EXPECT_EQ(*ReadChannelRecord(*doc, 51), *ReadChannelRecord(*other, 7));
  EXPECT_FALSE(IsChannelUsed(*doc, 52));
  auto ch = *DecodeChannel(*doc, 50);
  EXPECT_TRUE(ch.used && ch.visible && ch.skip);
  EXPECT_EQ(ch.comment, "club repeater");
  // The copied name entry keeps its blanks up to eight characters.
  EXPECT_EQ(GetChannelNameEntry(*doc, 50), "RPT     ");
  EXPECT_EQ(DecodeChannel(*doc, 51)->receive, 1450125);
}

TEST(MergeSelection, HamBandsIncludeBothEnds) {
  auto doc = test::WideRadio();
  // Each band end is tested with its neighbour 5 kHz outside: 144.000 and 148.000 MHz count as
  // ham, 143.995 and 148.005 do not.
  struct Case {
    std::uint32_t rx;  // 10 Hz units
    bool ham;
  } cases[] = {{14399500, false}, {14400000, true}, {14800000, true}, {14800500, false},
               {42999500, false}, {43000000, true}, {45000000, true}, {45000500, false}};
  for (const auto& c : cases) {
    auto source = Load(ForeignFile({{kUsed, c.rx, c.rx, 1000, "", ""}}));
    MergeCounts counts = CountMergeSelection(source, {.key = "", .hamOnly = true}, *doc, false);
    // The ham filter lowers only the selected count, so available stays 1 outside the bands too.
    EXPECT_EQ(counts.available, 1) << c.rx;
    EXPECT_EQ(counts.selected, c.ham ? 1 : 0) << c.rx;
  }
}

TEST(MergeChannels, ForeignSimplexOffsetIs600KilohertzFrom137UpTo174Megahertz) {
  // Summaries carry no offset for a simplex channel, so one is chosen by receive frequency: 6000
  // (600 kHz) from 137.000 MHz up to but not including 174.000 MHz, otherwise 50000 (5 MHz).
  struct Case {
    std::uint32_t rx;          // 10 Hz units
    std::int32_t offsetField;  // 100 Hz units
  } cases[] = {{13699500, 50000}, {13700000, 6000}, {17399500, 6000}, {17400000, 50000}};
  for (const auto& c : cases) {
    auto doc = test::WideRadio();
    auto source = Load(ForeignFile({{kUsed, c.rx, c.rx, 1000, "", ""}}));
    MergeChannels(*doc, source, {}, 5, false);
    ASSERT_TRUE(DecodeChannel(*doc, 5)->used) << c.rx;
    EXPECT_EQ(ReadChannelRecord(*doc, 5)->OffsetField(), c.offsetField) << c.rx;
  }
}

TEST(MergeChannels, ForeignLayoutThroughItsOwnHeader) {
  auto doc = test::WideRadio();
  // Channel 1 lends everything the summaries do not carry.
  test::Program(*doc, 1, {.receive = 1440000, .toneMode = kToneDcs, .power = kLow1, .step = 1});
  auto one = *ReadChannelRecord(*doc, 1);
  // This index must turn up again in channel 101, whose tone of 100.5 Hz is not in the table.
  one.SetCtcssIndex(20);
  one.SetDcsIndex(33);
  one.SetMode(kAm);
  WriteChannelRecord(*doc, 1, one);

  auto source = Load(ForeignFile({
      // simplex at 146.520 MHz, tone squelch 88.5 Hz, skipped
      {kUsed | 0x02 | 0x04 | 0x08, 14652000, 14652000, 885, "ABCDEFGHIJKLMNOP",
       std::string(40, 'c')},
      // simplex at 446.000 MHz, a tone outside the table
      {kUsed | 0x02, 44600000, 44600000, 1005, "UHF", "u"},
      // minus 600 kHz, tone encode 100.0 Hz
      {kUsed | 0x10 | 0x02, 14694000, 14634000, 1000, "MINUS", ""},
      // plus 5 MHz
      {kUsed | 0x20, 44250000, 44750000, 1000, "PLUS", ""},
      // split, with 12.5 kHz-grid frequencies stored without their 500 Hz
      {kUsed | 0x30, 14501200, 44603700, 1000, "SPLIT", ""},
  }));
  MergeChannels(*doc, source, {}, 100, false);

  // Tones are looked up in the table: 88.5 Hz is entry 8 and 100.0 Hz entry 12. For the unknown
  // 100.5 Hz, both tone mode and index stay those of channel 1. Split receive 14501200 becomes
  // 1450120 and regains its 500 Hz as 1450125; its transmit decodes to 4460375, while the offset
  // field holds 4460370 without the 500 Hz.
  struct Want {
    int n;
    std::int32_t receive, transmit;
    int duplex, toneMode, toneIndex;
    bool skip;
    const char* name;
    std::int32_t offsetField;
  } wants[] = {
      {100, 1465200, 1465200, kSimplex, kToneSquelch, 8, true, "ABCDEFGH", 6000},
      {101, 4460000, 4460000, kSimplex, kToneDcs, 20, false, "UHF", 50000},
      {102, 1469400, 1463400, kMinus, kToneEncode, 12, false, "MINUS", 6000},
      {103, 4425000, 4475000, kPlus, kToneNone, 12, false, "PLUS", 50000},
      {104, 1450125, 4460375, kSplit, kToneNone, 12, false, "SPLIT", 4460370},
  };
  for (const auto& w : wants) {
    auto ch = *DecodeChannel(*doc, w.n);
    auto rec = *ReadChannelRecord(*doc, w.n);
    EXPECT_TRUE(ch.used && ch.visible) << w.n;
    EXPECT_EQ(ch.receive, w.receive) << w.n;
    EXPECT_EQ(ch.transmit, w.transmit) << w.n;
    EXPECT_EQ(ch.duplex, w.duplex) << w.n;
    // Without tone bits the mode is none, although the tone index is still taken from the summary,
    // as channels 103 and 104 show.
    EXPECT_EQ(ch.toneMode, w.toneMode) << w.n;
    EXPECT_EQ(ch.toneIndex, w.toneIndex) << w.n;
    EXPECT_EQ(ch.skip, w.skip) << w.n;
    EXPECT_EQ(ch.name, w.name) << w.n;
    EXPECT_EQ(rec.OffsetField(), w.offsetField) << w.n;
    // Kept from channel 1.
    EXPECT_EQ(ch.power, kLow1) << w.n;
    EXPECT_EQ(ch.dcsIndex, 33) << w.n;
    EXPECT_EQ(ch.mode, kAm) << w.n;
    EXPECT_EQ(ch.step, kStep10kHz) << w.n;
  }
  // Name and comment entries of 16 and 40 bytes are cut to 9 and 31 characters.
  EXPECT_EQ(GetChannelComment(*doc, 100), std::string(31, 'c'));
  // The entry is read up to its zero byte, so this checks both the nine characters and the end
  // mark behind them. The decoded name above stops at eight.
  const char* entry = reinterpret_cast<const char*>(doc->data() + NameEntryOffset(*doc, 100));
  EXPECT_EQ(std::string(entry), "ABCDEFGHI");

  // The grid classes and the off-step flag follow the merged frequencies.
  auto split = *ReadChannelRecord(*doc, 104);
  // 145.0125 and 446.0375 MHz are multiples of 12.5 kHz but not of 5 kHz, so both sides need the
  // wider grid class.
  EXPECT_EQ(split.RxGridClass(), kGrid12_5kHz);
  EXPECT_EQ(split.TxGridClass(), kGrid12_5kHz);
  EXPECT_TRUE(split.OffStep());  // 145.0125 MHz is off the 10 kHz grid
  auto simplex = *ReadChannelRecord(*doc, 100);
  EXPECT_EQ(simplex.RxGridClass(), kGrid5kHz);
  EXPECT_EQ(simplex.TxGridClass(), kGrid5kHz);
  // 146.520 MHz lies on the 10 kHz grid of the step taken from channel 1.
  EXPECT_FALSE(simplex.OffStep());
}

TEST(MergeChannels, EntrySizesOfZeroGiveEmptyTexts) {
  auto doc = test::WideRadio();
  // Old texts are put in place first, so an empty result proves that the merge cleared them.
  SetChannelNameEntry(*doc, 5, "OLDNAME");
  SetChannelComment(*doc, 5, "old comment");
  // Channel 4's entry lies directly before channel 5's. Filling it with Z exposes an end mark
  // written at entry size minus one, which for size 0 would be the byte in front of the entry.
  std::uint8_t* before = doc->data() + NameEntryOffset(*doc, 4);
  std::fill(before, before + body::kNameEntry, 'Z');
  auto source = Load(ForeignFile({{kUsed, 14652000, 14652000, 1000, "", ""}},
                                 {.summarySize = 12, .nameSize = 0, .commentSize = 0}));
  MergeChannels(*doc, source, {}, 5, false);
  EXPECT_EQ(GetChannelNameEntry(*doc, 5), "");
  EXPECT_EQ(GetChannelComment(*doc, 5), "");
  EXPECT_EQ(DecodeChannel(*doc, 5)->name, "");
  EXPECT_EQ(doc->U8(NameEntryOffset(*doc, 5) - 1), 'Z');  // nothing written before the entry
}

TEST(MergeChannels, StopsAtTheLastChannel) {
  auto doc = test::WideRadio();
  std::vector<ForeignChannel> three(3, {kUsed, 14652000, 14652000, 1000, "X", ""});
  auto source = Load(ForeignFile(three));
  // Calling MergeChannels directly passes by the room check in MergeOk, so it has to stop by
  // itself: two channels go to 239 and 240, and the third is dropped.
  MergeChannels(*doc, source, {}, 239, false);
  EXPECT_TRUE(IsChannelUsed(*doc, 239));
  EXPECT_TRUE(IsChannelUsed(*doc, 240));
}

}  // namespace zq4
