/*
 * Checks the printed report, from one channel line up to the finished document. The fixture fills
 * a data file, PrintLine turns one slot into fixed columns, and BuildReport puts title, memories,
 * Home slots and autodial numbers together in a ReportText. The lines are then read back as radio
 * text or as UTF-8. Slot numbers choose the kind of line: 1 to 240 are memories, and negative
 * numbers are VFO and Home slots. A report that runs out of room gives a message and no lines at
 * all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/common/radio_text.h"
#include "core/model/channel_tables.h"
#include "core/print/report.h"

namespace zq4 {

namespace {

using test::ChannelValues;
using test::EmptyFile;
using test::Program;

// As wide as a title line, 71 characters.
const std::string kDashes(71, '-');
const char* kHeader = " #   Rx      Tx       CTCSS     P  S M A/N    Comment";

// Copies every line into a string, so the result does not depend on the report's buffer, which
// some tests release.
std::vector<std::string> Lines(const ReportText& text) {
  std::vector<std::string> lines;
  for (std::string_view line : ReportLines(text)) lines.emplace_back(line);
  return lines;
}

// Edits the record already stored, so the channel has to be programmed first. ASSERT_TRUE leaves
// only this helper: the calling test goes on after a failure here.
void SetTones(RadioDataFile& f, int n, int toneMode, int ctcss, int dcs) {
  auto r = ReadChannelRecord(f, n);
  ASSERT_TRUE(r);
  r->SetToneMode(toneMode);
  r->SetCtcssIndex(ctcss);
  r->SetDcsIndex(dcs);
  WriteChannelRecord(f, n, *r);
}

// Memories count from 1 and take 16 bytes each, so memory 3 starts 32 bytes into the table. Unused
// places get 0xFF, the end marker; codes after the sixteenth are dropped.
void SetAutodial(RadioDataFile& f, int memory, std::vector<std::uint8_t> codes) {
  for (std::size_t i = 0; i < 16; ++i) {
    f.Img(img::kAutodial + 16 * static_cast<std::size_t>(memory - 1) + i) =
        i < codes.size() ? codes[i] : 0xFF;
  }
}

// An empty document: every autodial memory empty, Home slots all zero.
std::unique_ptr<RadioDataFile> NewFile() {
  auto f = EmptyFile();
  // Code 0 prints as the digit 0, so an autodial memory is empty only when it starts with 0xFF,
  // not when it is zeroed.
  for (int m = 1; m <= 9; ++m) SetAutodial(*f, m, {});
  return f;
}

// The preset text shows up in the comparison if PrintLine returns without writing a line.
std::string Line(const RadioDataFile& f, int n) {
  std::string out = "unchanged";
  EXPECT_TRUE(PrintLine(f, n, out)) << n;
  return out;
}

}  // namespace

TEST(ReportLayout, TitleLines) {
  EXPECT_EQ(ReportTitleLine("Memories"),
            "---------------------------Memories------------------------------------");
  EXPECT_EQ(ReportTitleLine("Home Memories"),
            "---------------------------Home Memories-------------------------------");
  EXPECT_EQ(ReportTitleLine("Autodial Memories"),
            "---------------------------Autodial Memories---------------------------");
  for (const char* title : {"Memories", "Home Memories", "Autodial Memories"}) {
    std::string line = ReportTitleLine(title);
    EXPECT_EQ(line.size(), 71u);
    // The title always starts at column 27, and dashes fill the rest: "Memories" takes 8
    // characters and leaves 71 - 27 - 8 = 36 dashes.
    EXPECT_EQ(line.find(title), 27u);
  }
}

// The example channel: 146.520 MHz minus, Tone Encode 100.0 Hz, High, CALL, comment club.
TEST(ReportLayout, ExampleLineColumnByColumn) {
  auto f = NewFile();
  Program(*f, 1,
          {.receive = 1465200,
           .duplex = kMinus,
           .offsetField = 6000,
           .toneMode = kToneEncode,
           .power = kHigh,
           .name = "CALL"});
  SetChannelComment(*f, 1, "club");
  std::string line = Line(*f, 1);
  // The comment is the last column and is not padded: it starts at 48, so "club" makes 52
  // characters. Frequencies are in units of 100 Hz, so 1465200 prints as 146.5200. A minus shift
  // prints just its sign, and the transmit column stays blank.
  ASSERT_EQ(line.size(), 52u);
  struct Column {
    std::size_t from;
    std::string text;
  } columns[] = {{0, "  1"},       {3, " "},    {4, "146.5200"}, {12, "-"}, {13, "         "},
                 {22, "100.0 "},   {28, "E  "}, {31, " "},       {32, "H"}, {33, "      "},
                 {39, "CALL    "}, {47, " "},   {48, "club"}};
  for (const auto& c : columns) EXPECT_EQ(line.substr(c.from, c.text.size()), c.text) << c.from;
}

TEST(ReportLayout, ChannelLines) {
  auto f = NewFile();
  // 145.0125 is stored as 145.012 and printed with its 500 Hz; so is the split's 145.6375.
  Program(*f, 5,
          {.receive = 1450125,
           .duplex = kSplit,
           .offsetField = 1456375,
           .toneMode = kToneSquelch,
           .power = kLow2,
           .skip = true,
           .name = "SPLIT"});
  // Tone 8 of the table is 88.5. All three low power levels print as L, here and in channels 7 and
  // 240.
  SetTones(*f, 5, kToneSquelch, 8, 0);
  Program(*f, 7,
          {.receive = 4392500,
           .duplex = kPlus,
           .offsetField = 50000,
           .toneMode = kToneDcs,
           .power = kLow1,
           .masked = true,
           .name = "DIGI"});
  // In DCS mode the tone column shows the DCS code, 023 for index 0, and the CTCSS index 12 is not
  // printed.
  SetTones(*f, 7, kToneDcs, 12, 0);
  SetChannelComment(*f, 7, "linked");
  // The tone is not in the table: six blanks keep the later columns in place.
  Program(*f, 9, {.receive = 525250, .power = kHigh});
  SetTones(*f, 9, kToneNone, 255, 0);
  // A DCS index beyond the table; a 702 kHz MW channel keeps its 20 (no correction in MW).
  Program(*f, 10, {.receive = 7020, .toneMode = kToneDcs, .power = kHigh, .name = "MW"});
  SetTones(*f, 10, kToneDcs, 12, 104);
  // Tone mode None still shows the stored tone.
  Program(*f, 221, {.receive = 1440000, .power = kHigh});
  // The last twenty memories are pairs of lower and upper limits: 221 is L1, 222 is U1, and 240 is
  // U10, since (240 - 221) / 2 + 1 = 10 and the even number is the upper one.
  Program(*f, 240, {.receive = 1480000, .power = kLow3});
  // Nine characters, one more than the name column holds; the X must not push the comment column
  // to the right.
  Program(*f, 3, {.receive = 1460000, .name = "12345678X"});

  struct Case {
    int n;
    const char* line;
  } cases[] = {
      {5, "  5 145.0125/145.6375  88.5 ED  L  S   SPLIT    "},
      {7, "  7 439.2500+         023   DCS L    M DIGI     linked"},
      {9, "  9  52.5250                    H               "},
      {10, " 10   0.7020                DCS H      MW       "},
      {221, " L1 144.0000          100.0     H               "},
      {240, "U10 148.0000          100.0     L               "},
      {3, "  3 146.0000          100.0     H      12345678 "},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(*f, c.n), c.line) << c.n;
}

TEST(ReportLayout, HomeLinesEndAtTheMaskColumn) {
  auto f = NewFile();
  ChannelRecord r;
  r.SetReceive(1455000);
  r.SetToneMode(kToneEncode);
  r.SetCtcssIndex(12);
  r.SetPower(kHigh);
  r.SetName("HOME");  // a Home slot's name is not printed
  // The record is written first and the flags are set on their own afterwards. The visible flag
  // keeps the M away; the zeroed slots below lack it and print as masked, with the first tone,
  // 67.0, and low power.
  WriteChannelRecord(*f, -26, r);
  *GetChannelFlags(*f, -26) = kFlagUsed | kFlagVisible | kFlagSkip;
  struct Case {
    int n;
    const char* line;
  } cases[] = {
      {-26, "V H 145.5000          100.0 E   H  S  "},
      {-21, " MW   0.0000           67.0     L    M"},
      {-29, "Act   0.0000           67.0     L    M"},
      {-30, "Act   0.0000           67.0     L    M"},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(*f, c.n), c.line) << c.n;
}

TEST(ReportLayout, NoLineForUnusedOrMissingSlots) {
  auto f = NewFile();
  // Channels 1 and 240 exist but are unused; 0, 241 and -31 are outside the slots. In both cases
  // PrintLine must also empty the text, so that no earlier line is left in it.
  for (int n : {1, 240, 0, 241, -31}) {
    std::string out = "unchanged";
    EXPECT_FALSE(PrintLine(*f, n, out)) << n;
    EXPECT_EQ(out, "") << n;
  }
  // VFO slots always give a line.
  std::string out;
  EXPECT_TRUE(PrintLine(*f, -1, out));
  EXPECT_EQ(out.substr(0, 3), " MW");
}

TEST(Report, EmptyDocument) {
  auto f = NewFile();
  ReportText report;
  Outcome outcome = BuildReport(*f, "EMPTY.RDF", report);
  ASSERT_TRUE(outcome.ok);
  EXPECT_TRUE(outcome.messages.empty());
  std::vector<std::string> expected = {
      "ZQ-4M Programmer file: EMPTY.RDF",
      "",
      "---------------------------Memories------------------------------------",
      kHeader,
      kDashes,
      "",
      "---------------------------Home Memories-------------------------------",
      kHeader,
      kDashes,
  };
  // The order is that of Home slots -21 to -30, and the last two share the name Act. They are
  // listed even when zeroed, whereas unused memories get no line.
  for (const char* band : {" MW", " SW", " FM", " TV", " 6m", "V H", "U H", "Air", "Act", "Act"}) {
    expected.push_back(std::string(band) + "   0.0000           67.0     L    M");
  }
  expected.push_back("");
  expected.push_back("---------------------------Autodial Memories---------------------------");
  // An empty autodial memory still takes a line, a blank one, so the section is nine lines long in
  // every report.
  for (int i = 0; i < 9; ++i) expected.push_back("");
  EXPECT_EQ(Lines(report), expected);
  FreeReport(report);
}

TEST(Report, MemoriesInOrderAndAutodialNumbers) {
  auto f = NewFile();
  // Channel 2 is programmed before channel 1 to show that the report goes by slot number.
  Program(*f, 2, {.receive = 1465200, .name = "TWO"});
  Program(*f, 1, {.receive = 1462000, .name = "ONE"});
  Program(*f, 222, {.receive = 4300000});
  // Eleven digits are grouped as 1-800-555-1234 and seven as 555-1234. Other lengths, such as the
  // five and sixteen codes below, print without hyphens.
  SetAutodial(*f, 1, {1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4});
  SetAutodial(*f, 3, {5, 5, 5, 1, 2, 3, 4});
  // 0x1A keeps only its low four bits, 10, and prints as A.
  SetAutodial(*f, 4, {9, 0x1A, 14, 15, 0});  // low four bits; 14 and 15 print as E and F
  SetAutodial(*f, 9, std::vector<std::uint8_t>(16, 7));  // sixteen codes, no end marker

  ReportText report;
  ASSERT_TRUE(BuildReport(*f, "CLUB.RDF", report).ok);
  auto lines = Lines(report);
  // Five lines up to the first row of dashes, three channels, four lines of Home heading, ten Home
  // slots, two lines of autodial heading and nine memories.
  ASSERT_EQ(lines.size(), 5u + 3 + 4 + 10 + 2 + 9);
  EXPECT_EQ(lines[5], "  1 146.2000          100.0     H      ONE      ");
  EXPECT_EQ(lines[6], "  2 146.5200          100.0     H      TWO      ");
  EXPECT_EQ(lines[7], " U1 430.0000          100.0     H               ");
  EXPECT_EQ(lines[8], "");
  std::vector<std::string> autodial(lines.end() - 9, lines.end());
  EXPECT_EQ(autodial, (std::vector<std::string>{"Ch 1 -- 1-800-555-1234", "", "Ch 3 -- 555-1234",
                                                "Ch 4 -- 9AEF0", "", "", "", "",
                                                "Ch 9 -- 7777777777777777"}));
}

TEST(Report, FileNameEntersAsRadioText) {
  auto f = NewFile();
  ReportText report;
  ASSERT_TRUE(BuildReport(*f, "M\xC3\xBCnster.rdf", report).ok);
  // The two UTF-8 bytes of the u umlaut become the single radio byte 0xFC.
  EXPECT_EQ(Lines(report).front(), "ZQ-4M Programmer file: M\xFCnster.rdf");
}

// As text (the printer, the command-line tool) the title names the file as it was given, also
// outside Latin-1, and every other line is its radio text through the mapping.
TEST(Report, Utf8LinesNameTheFileAsGiven) {
  auto f = NewFile();
  // The name holds a Latin-1 letter and the control code 0x16, which the mapping turns into
  // U+E016, the bytes EE 80 96 looked for below.
  Program(*f, 1, {.receive = 1465200, .name = "CAF\xE9\x16"});
  struct Case {
    const char* fileName;
    const char* title;
  } cases[] = {
      {"M\xC3\xBCnster.rdf", "ZQ-4M Programmer file: M\xC3\xBCnster.rdf"},
      {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1.rdf",
       "ZQ-4M Programmer file: \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1.rdf"},
  };
  for (const auto& c : cases) {
    ReportText report;
    ASSERT_TRUE(BuildReport(*f, c.fileName, report).ok);
    const std::vector<std::string> radio = Lines(report);
    const std::vector<std::string> text = ReportUtf8Lines(report);
    ASSERT_EQ(text.size(), radio.size());
    EXPECT_EQ(text[0], c.title);
    // Starts at 1 because the title is not made from its radio line: the Greek letters have no
    // radio byte and could not be recovered from it.
    for (std::size_t i = 1; i < text.size(); ++i) EXPECT_EQ(text[i], RadioTextToUtf8(radio[i]));
    EXPECT_NE(text[5].find("CAF\xC3\xA9\xEE\x80\x96"), std::string::npos) << text[5];
    FreeReport(report);
  }
  // A report made without a title keeps its first line.
  ReportText plain;
  // Built by hand without BuildReport, so there is no file name to put in place of the first line.
  ReportStart(plain);
  ReportAdd(plain, "\xB1");
  ReportFinish(plain);
  EXPECT_EQ(ReportUtf8Lines(plain), std::vector<std::string>{"\xC2\xB1"});
}

// A file name too long for one report line loses the report the way a full buffer does.
TEST(Report, OutOfMemory) {
  auto f = NewFile();
  ReportText report;
  // With the 23 characters in front of the name the title has 2523 bytes, more than the 2496 that
  // one line may take.
  std::string name(2500, 'n');
  Outcome outcome = BuildReport(*f, name, report);
  EXPECT_FALSE(outcome.ok);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0],
            (Message{"Out of memory", "ZQ-4M Programmer", Icon::Stop, Buttons::Ok}));
  // The failed report has already released its buffer, so there is nothing to print or to free.
  EXPECT_TRUE(report.buffer.empty());
  EXPECT_TRUE(Lines(report).empty());
}

// Every used channel with a long comment: the report still fits its buffer.
TEST(Report, FullDocumentFits) {
  auto f = NewFile();
  for (int n = 1; n <= 240; ++n) {
    Program(*f, n, {.receive = 1450000 + 125 * n, .name = "ABCDEFGH"});
    SetChannelComment(*f, n, std::string(31, 'c'));
  }
  ReportText report;
  ASSERT_TRUE(BuildReport(*f, "FULL.RDF", report).ok);
  auto lines = Lines(report);
  EXPECT_EQ(lines.size(), 5u + 240 + 4 + 10 + 2 + 9);
  // The last channel line has 48 columns plus the whole comment of 31 characters. Stored with its
  // two length bytes and the NUL it takes 82 bytes, so 240 such lines need 19680.
  EXPECT_EQ(lines[5 + 239].size(), 48u + 31);
  EXPECT_LT(report.buffer.size(), 60000u);
}

}  // namespace zq4
