#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/editors/channel_editor.h"
#include "core/editors/channel_table.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"
#include "core/model/memory_channel.h"

namespace zq4 {
namespace {

using test::ChannelValues;
using test::EmptyFile;
using test::Program;

// A radio whose coverage list accepts every band, with channels 1..count programmed on 2 m, each
// with its own name, comment and picture; channel 3 in groups 1 and 3, channel 5 in group 1.
std::unique_ptr<RadioDataFile> Radio(int count = 10) {
  auto f = EmptyFile();
  f->Img(img::kCoverageCode) = 1;
  for (int n = 1; n <= count; ++n) {
    const std::string name = "CH" + std::to_string(n);
    Program(*f, n, ChannelValues{.receive = 1450000 + 250 * n, .offsetField = 6000, .name = name});
    SetChannelNameEntry(*f, n, name);
    SetChannelComment(*f, n, "comment " + std::to_string(n));
  }
  GroupTable groups = LoadGroupTable(*f);
  AppendGroupMember(groups, 0, 2);
  AppendGroupMember(groups, 0, 4);
  AppendGroupMember(groups, 2, 2);
  StoreGroupTable(*f, groups);
  f->Img(img::kGroupStatus) = 0;
  f->Img(img::kGroupStatus + 2) = 0;
  return f;
}

struct Table {
  std::unique_ptr<RadioDataFile> wc = Radio();
  ChannelDefaults defaults;
  bool nine = false;

  TableContext Ctx() { return TableContext{*wc, defaults, nine}; }
  CellOutcome Set(int n, TableColumn c, std::string_view text) {
    TableContext ctx = Ctx();
    return SetTableCell(ctx, n, c, text);
  }
  std::string Cell(int n, TableColumn c) const {
    return TableRowTexts(*wc, n, nine)[static_cast<int>(c)];
  }
};

// The channel editor doing what a user does in its dialog: open slot n, change the form, OK.
void EditInEditor(RadioDataFile& wc, ChannelDefaults& defaults, int n,
                  const std::function<void(ChannelForm&, RadioDataFile&)>& change) {
  ChannelForm form = FillChannelForm(wc, n, defaults, false);
  change(form, wc);
  EditorContext ctx{wc, nullptr, defaults, false};
  const EditorOutcome o = RunEditorCommand(ctx, n, form, EditorCommand::Ok);
  ASSERT_FALSE(o.message.has_value()) << o.message->text;
}

TEST(ChannelTable, CellEditWritesWhatTheEditorWrites) {
  struct Case {
    const char* name;
    int channel;
    TableColumn column;
    const char* text;
    std::function<void(ChannelForm&, RadioDataFile&)> editor;
  };
  const Case cases[] = {
      {"frequency", 2, TableColumn::Frequency, "145.0125",
       [](ChannelForm& f, RadioDataFile& wc) {
         f.receive = "145.0125";
         LeaveReceiveField(f, wc, 2, false);
       }},
      {"frequency in another band", 2, TableColumn::Frequency, "438.500",
       [](ChannelForm& f, RadioDataFile& wc) {
         f.receive = "438.500";
         LeaveReceiveField(f, wc, 2, false);
       }},
      {"duplex plus", 3, TableColumn::Duplex, "+",
       [](ChannelForm& f, RadioDataFile&) { ChooseDuplex(f, kPlus); }},
      {"duplex split", 3, TableColumn::Duplex, "Split",
       [](ChannelForm& f, RadioDataFile&) { ChooseDuplex(f, kSplit); }},
      {"shift", 4, TableColumn::OffsetOrTransmit, "1.6 MHz",
       [](ChannelForm& f, RadioDataFile&) { f.shift = "1.6 MHz"; }},
      {"tone mode", 4, TableColumn::ToneMode, "Tone Squelch",
       [](ChannelForm& f, RadioDataFile&) { f.toneMode = kToneSquelch; }},
      {"tone", 5, TableColumn::Ctcss, "88.5", [](ChannelForm& f, RadioDataFile&) { f.ctcss = 8; }},
      {"DCS code", 5, TableColumn::Dcs, "754", [](ChannelForm& f, RadioDataFile&) { f.dcs = 103; }},
      {"step", 6, TableColumn::Step, "12.5 kHz",
       [](ChannelForm& f, RadioDataFile&) { f.step = kStep12_5kHz; }},
      {"power", 6, TableColumn::Power, "Low2",
       [](ChannelForm& f, RadioDataFile&) { f.power = kLow2; }},
      {"mode", 7, TableColumn::Mode, "AM", [](ChannelForm& f, RadioDataFile&) { f.mode = kAm; }},
      {"skip", 7, TableColumn::Skip, "Yes", [](ChannelForm& f, RadioDataFile&) { f.skip = true; }},
      {"masked leaves the groups", 3, TableColumn::Masked, "Yes",
       [](ChannelForm& f, RadioDataFile&) { f.masked = true; }},
      {"mark", 8, TableColumn::Mark, "yes", [](ChannelForm& f, RadioDataFile&) { f.mark = true; }},
      {"name cut to eight", 8, TableColumn::Name, "REPEATER1",
       [](ChannelForm& f, RadioDataFile&) { f.name = "REPEATER"; }},
      {"comment", 9, TableColumn::Comment, "Hill top",
       [](ChannelForm& f, RadioDataFile&) { f.comment = "Hill top"; }},
      {"picture", 9, TableColumn::Picture, "26",
       [](ChannelForm& f, RadioDataFile&) { f.picture = 26; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    const CellOutcome o = table.Set(c.channel, c.column, c.text);
    EXPECT_EQ(o.result, CellResult::Written);
    auto expected = Radio();
    ChannelDefaults defaults;
    EditInEditor(*expected, defaults, c.channel, c.editor);
    EXPECT_TRUE(*table.wc == *expected);
    EXPECT_EQ(table.defaults, defaults);
  }
}

TEST(ChannelTable, TypedFrequencyProgramsAnEmptyChannelWithTheBandDefaults) {
  for (const char* typed : {"145.500", "439.0125", "51.000"}) {
    SCOPED_TRACE(typed);
    Table table;
    table.defaults.ctcssIndex = 8;
    EXPECT_EQ(table.Set(30, TableColumn::Frequency, typed).result, CellResult::Written);
    auto expected = Radio();
    ChannelDefaults defaults;
    defaults.ctcssIndex = 8;
    EditInEditor(*expected, defaults, 30, [&](ChannelForm& f, RadioDataFile& wc) {
      f.receive = typed;
      LeaveReceiveField(f, wc, 30, false);
      ApplyBandDefaults(f, false);
    });
    EXPECT_TRUE(*table.wc == *expected);
    EXPECT_TRUE(IsChannelUsed(*table.wc, 30));
  }
}

TEST(ChannelTable, RefusedValueLeavesTheFileAsItWas) {
  struct Case {
    int channel;
    TableColumn column;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {2, TableColumn::Frequency, "0", kReceiveRequiredText},
      {2, TableColumn::Frequency, "abc", kReceiveRequiredText},
      {2, TableColumn::Frequency, "145.0001", kReceiveRequiredText},
      {2, TableColumn::Frequency, "2000", kReceiveRequiredText},
      {2, TableColumn::OffsetOrTransmit, "100 MHz", kShiftTooLargeText},
      {2, TableColumn::OffsetOrTransmit, "601 kHz", kShiftStepText},
      {2, TableColumn::Duplex, "sideways", kTableNotListedText},
      {2, TableColumn::Ctcss, "89.0", kTableNotListedText},
      {2, TableColumn::Dcs, "024", kTableNotListedText},
      {2, TableColumn::Step, "7 kHz", kTableNotListedText},
      {2, TableColumn::Power, "Max", kTableNotListedText},
      {2, TableColumn::Skip, "maybe", kTableNotListedText},
      {1, TableColumn::Masked, "Yes", kTableMaskChannelOneText},
      {2, TableColumn::Picture, "27", kTablePictureText},
      {2, TableColumn::Groups, "1, 7", kTableNotListedText},
      {30, TableColumn::Frequency, "0", kReceiveRequiredText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TableColumnName(c.column)) + " " + c.text);
    Table table;
    const RadioDataFile before = *table.wc;
    const CellOutcome o = table.Set(c.channel, c.column, c.text);
    EXPECT_EQ(o.result, CellResult::Refused);
    ASSERT_TRUE(o.message.has_value());
    EXPECT_EQ(o.message->text, c.message);
    EXPECT_TRUE(*table.wc == before);
    EXPECT_EQ(table.defaults, ChannelDefaults{});
  }
}

TEST(ChannelTable, SplitTransmitIsCheckedLikeTheEditorChecksIt) {
  Table table;
  ASSERT_EQ(table.Set(2, TableColumn::Duplex, "Split").result, CellResult::Written);
  const RadioDataFile before = *table.wc;
  const CellOutcome bad = table.Set(2, TableColumn::OffsetOrTransmit, "145.0001");
  EXPECT_EQ(bad.result, CellResult::Refused);
  EXPECT_EQ(bad.message->text, kTransmitRequiredText);
  EXPECT_TRUE(*table.wc == before);
  EXPECT_EQ(table.Set(2, TableColumn::OffsetOrTransmit, "446.000").result, CellResult::Written);
  EXPECT_EQ(table.Cell(2, TableColumn::OffsetOrTransmit), "446.0000");
  EXPECT_EQ(table.Cell(2, TableColumn::Duplex), "Split");
}

TEST(ChannelTable, RowTextsShowWhatTheEditorShows) {
  Table table;
  table.Set(3, TableColumn::Duplex, "-");
  table.Set(3, TableColumn::ToneMode, "Tone Encode");
  table.Set(3, TableColumn::Ctcss, "100");  // whole hertz
  EXPECT_EQ(table.Cell(3, TableColumn::Ctcss), "100.0");
  table.Set(3, TableColumn::Ctcss, "88.5 Hz");
  const TableRow row = TableRowTexts(*table.wc, 3, false);
  const TableRow expected = {"145.0750", "-",         "600 kHz",   "Tone Encode", "88.5", "023",
                             "5 kHz",    "High",      "FM-Narrow", "No",          "No",   "No",
                             "CH3",      "comment 3", "0",         "1, 3"};
  EXPECT_EQ(row, expected);
  EXPECT_EQ(TableRowTexts(*table.wc, 40, false), TableRow{});
  EXPECT_EQ(TableCellChoices(*table.wc, 3, TableColumn::Step, false).front(), "5 kHz");
  EXPECT_TRUE(TableCellChoices(*table.wc, 3, TableColumn::Name, false).empty());
}

TEST(ChannelTable, GroupsCellJoinsAndLeavesGroupsAsTheGroupDialogDoes) {
  Table table;
  EXPECT_EQ(table.Set(4, TableColumn::Groups, "2, 3").result, CellResult::Written);
  EXPECT_EQ(table.Cell(4, TableColumn::Groups), "2, 3");
  EXPECT_EQ(table.wc->Img(img::kGroupStatus + 1), 0);
  EXPECT_EQ(table.Set(3, TableColumn::Groups, "").result, CellResult::Written);
  EXPECT_EQ(table.Cell(3, TableColumn::Groups), "");
  const GroupTable groups = LoadGroupTable(*table.wc);
  EXPECT_FALSE(IsGroupMember(groups, 0, 2));
  EXPECT_TRUE(IsGroupMember(groups, 0, 4));
  EXPECT_TRUE(IsGroupMember(groups, 2, 3));

  table.Set(6, TableColumn::Masked, "Yes");
  const RadioDataFile before = *table.wc;
  const CellOutcome masked = table.Set(6, TableColumn::Groups, "1");
  EXPECT_EQ(masked.message->text, kTableMaskedGroupText);
  EXPECT_TRUE(*table.wc == before);
}

TEST(ChannelTable, FillSetsEveryUsedChannelEachCheckedOnItsOwn) {
  Table table;
  table.wc = Radio(40);
  // Channel 12 lies in the MW band, where the step is fixed.
  Program(*table.wc, 12, ChannelValues{.receive = 10000, .step = kStep10kHz});
  std::vector<int> rows;
  for (int n = 1; n <= 45; ++n) rows.push_back(n);
  TableContext ctx = table.Ctx();
  const TableBulkResult tone = FillTableColumn(ctx, rows, TableColumn::Ctcss, "123.0");
  EXPECT_EQ(tone.written.size(), 40u);
  EXPECT_TRUE(tone.refused.empty());
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(table.Cell(n, TableColumn::Ctcss), "123.0");
  EXPECT_FALSE(IsChannelUsed(*table.wc, 41));

  const TableBulkResult step = FillTableColumn(ctx, rows, TableColumn::Step, "12.5 kHz");
  ASSERT_EQ(step.refused.size(), 1u);
  EXPECT_EQ(step.refused[0].channel, 12);
  EXPECT_EQ(TableRefusalText(*table.wc, step.refused[0]),
            "Channel 12, Step: Choose one of the values of the cell's list.");
  EXPECT_EQ(table.Cell(12, TableColumn::Step), "10 kHz");
  EXPECT_EQ(table.Cell(13, TableColumn::Step), "12.5 kHz");

  table.Set(20, TableColumn::Power, "Low1");
  const TableBulkResult down = FillTableDown(ctx, {20, 21, 22, 50}, TableColumn::Power);
  EXPECT_EQ(down.written, (std::vector<int>{21, 22}));
  EXPECT_EQ(table.Cell(22, TableColumn::Power), "Low1");
  EXPECT_EQ(table.Cell(23, TableColumn::Power), "High");
}

TEST(ChannelTable, ClearKeepsChannelOneProgrammed) {
  Table table;
  bool keptOne = false;
  const std::vector<int> cleared = ClearTableChannels(*table.wc, {1, 3, 240}, &keptOne);
  EXPECT_EQ(cleared, (std::vector<int>{3, 240}));
  EXPECT_TRUE(keptOne);
  EXPECT_TRUE(IsChannelUsed(*table.wc, 1));
  EXPECT_FALSE(IsChannelUsed(*table.wc, 3));
  EXPECT_EQ(GetChannelComment(*table.wc, 3), "");
  const GroupTable groups = LoadGroupTable(*table.wc);
  EXPECT_FALSE(IsGroupMember(groups, 0, 2));
  EXPECT_FALSE(IsGroupMember(groups, 2, 2));
  EXPECT_TRUE(IsGroupMember(groups, 0, 4));
}

TEST(ChannelTable, MoveRowsLikeTheListsUpAndDown) {
  Table table;
  auto expected = Radio();
  GroupTable groups = LoadGroupTable(*expected);
  SwapChannels(*expected, groups, 2, 3);
  SwapChannels(*expected, groups, 4, 5);
  StoreGroupTable(*expected, groups);
  const auto moved = MoveTableRows(*table.wc, {3, 5}, -1);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(*moved, (std::vector<int>{2, 4}));
  EXPECT_TRUE(*table.wc == *expected);
  EXPECT_EQ(table.Cell(2, TableColumn::Groups), "1, 3");

  const RadioDataFile before = *table.wc;
  EXPECT_FALSE(MoveTableRows(*table.wc, {1, 2}, -1).has_value());
  EXPECT_FALSE(MoveTableRows(*table.wc, {240}, 1).has_value());
  EXPECT_TRUE(*table.wc == before);
  ASSERT_TRUE(MoveTableRows(*table.wc, {2, 4}, 1).has_value());
  EXPECT_EQ(table.Cell(3, TableColumn::Name), "CH3");
  EXPECT_EQ(table.Cell(5, TableColumn::Name), "CH5");
}

TEST(ChannelTable, DraggedRowsKeepTheirGroupsAndTheGroupOrder) {
  Table table;
  const std::vector<int> now = MoveTableRowsTo(*table.wc, {3, 5}, 9);
  EXPECT_EQ(now, (std::vector<int>{7, 8}));
  const std::vector<std::string> names = {"CH1", "CH2", "CH4", "CH6", "CH7",
                                          "CH8", "CH3", "CH5", "CH9", "CH10"};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(table.Cell(n, TableColumn::Name), names[n - 1]);
  EXPECT_EQ(GetChannelComment(*table.wc, 7), "comment 3");
  const GroupTable groups = LoadGroupTable(*table.wc);
  EXPECT_EQ(groups.entries[0][0], 6);  // CH3 first, CH5 second, as before
  EXPECT_EQ(groups.entries[0][1], 7);
  EXPECT_EQ(groups.entries[2][0], 6);
}

TEST(ChannelTable, SortReordersChannelsOneTo220WithGroupsFollowing) {
  Table table;
  const char* names[] = {"delta", "Alpha", "echo", "bravo", "charlie"};
  for (int n = 1; n <= 5; ++n) table.Set(n, TableColumn::Name, names[n - 1]);
  ClearTableChannels(*table.wc, {6, 7, 8, 9, 10});
  Program(*table.wc, 100, ChannelValues{.receive = 1460000, .name = "ALPHA"});
  Program(*table.wc, 221, ChannelValues{.receive = 1440000, .name = "AAA"});
  SortTableChannels(*table.wc, TableColumn::Name, false);
  const std::vector<std::string> sorted = {"Alpha", "ALPHA", "bravo", "charlie", "delta", "echo"};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(table.Cell(n, TableColumn::Name), sorted[n - 1]) << n;
  for (int n = 7; n <= 220; ++n) EXPECT_FALSE(IsChannelUsed(*table.wc, n)) << n;
  EXPECT_EQ(table.Cell(221, TableColumn::Name), "AAA");
  // "echo" was channel 3, in groups 1 and 3; "bravo" was channel 4.
  EXPECT_EQ(table.Cell(6, TableColumn::Groups), "1, 3");
  EXPECT_EQ(table.Cell(4, TableColumn::Groups), "1");
  EXPECT_EQ(GetChannelComment(*table.wc, 6), "comment 3");

  SortTableChannels(*table.wc, TableColumn::Frequency, false);
  EXPECT_EQ(table.Cell(1, TableColumn::Frequency), "145.0250");
  EXPECT_EQ(table.Cell(6, TableColumn::Frequency), "146.0000");
}

TEST(ChannelTable, CopyThenPasteGivesBackIdenticalChannels) {
  Table table;
  table.Set(2, TableColumn::Duplex, "Split");
  table.Set(2, TableColumn::OffsetOrTransmit, "430.0250");
  table.Set(3, TableColumn::Name, "A\"B\tC");
  table.Set(4, TableColumn::Masked, "Yes");
  table.Set(5, TableColumn::Dcs, "023");
  table.Set(5, TableColumn::ToneMode, "DCS");
  table.Set(6, TableColumn::Picture, "7");
  std::vector<int> rows;
  for (int n = 1; n <= 12; ++n) rows.push_back(n);
  const std::string tsv = TableCopyTsv(*table.wc, rows, false);
  EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
            "Frequency\tDuplex\tOffset / Tx\tTone mode\tCTCSS\tDCS\tStep\tPower\tMode\tSkip\t"
            "Masked\tMark\tName\tComment\tPicture\tGroups");

  const RadioDataFile before = *table.wc;
  TableContext ctx = table.Ctx();
  const TablePasteResult same = PasteTableRows(ctx, 1, tsv);
  EXPECT_EQ(same.rows, 12);
  EXPECT_TRUE(same.refused.empty());
  EXPECT_TRUE(same.written.empty());
  EXPECT_TRUE(*table.wc == before);

  // Elsewhere the channels come back with every value the table shows.
  const TablePasteResult moved = PasteTableRows(ctx, 101, tsv);
  EXPECT_TRUE(moved.refused.empty());
  for (int n = 1; n <= 12; ++n) {
    TableRow a = TableRowTexts(*table.wc, n, false);
    TableRow b = TableRowTexts(*table.wc, n + 100, false);
    EXPECT_EQ(a, b) << n;
  }
}

TEST(ChannelTable, PasteOfASpreadsheetListReportsRefusedRowsAndWritesTheRest) {
  Table table;
  const std::string list =
      "Output Frequency\tInput Frequency\tCTCSS Tones\tCall Sign\tLocation\n"
      "147.1200\t147.7200\t100.0\tW1ABC\tHill\n"
      "146.5200\t146.5200\t\tCALL\tSimplex\n"
      "1000.000\t1000.600\t88.5\tBAD\tOut of band\n"
      "444.1000\t449.1000\t131.8\tK2XYZ\tTower, north\n"
      "145.3100\t144.7100\t89.0\tODD\tOdd tone\n";
  const RadioDataFile before = *table.wc;
  TableContext ctx = table.Ctx();
  const TablePasteResult r = PasteTableRows(ctx, 20, list);
  EXPECT_EQ(r.rows, 5);
  EXPECT_EQ(r.written, (std::vector<int>{20, 21, 23}));
  ASSERT_EQ(r.refused.size(), 2u);
  EXPECT_EQ(TableRefusalText(*table.wc, r.refused[0]),
            "Row 3 (channel 22), Frequency: A valid receive frequency is required");
  EXPECT_EQ(TableRefusalText(*table.wc, r.refused[1]),
            "Row 5 (channel 24), CTCSS: Choose one of the values of the cell's list.");
  EXPECT_FALSE(IsChannelUsed(*table.wc, 22));
  EXPECT_FALSE(IsChannelUsed(*table.wc, 24));
  EXPECT_EQ(std::memcmp(GetChannelRecord(*table.wc, 24), GetChannelRecord(before, 24), 22), 0);

  EXPECT_EQ(TableRowTexts(*table.wc, 20, false),
            (TableRow{"147.1200", "+", "600 kHz", "Tone Encode", "100.0", "023", "5 kHz", "High",
                      "FM-Narrow", "No", "No", "No", "W1ABC", "Hill", "0", ""}));
  EXPECT_EQ(table.Cell(21, TableColumn::Duplex), "Simplex");
  EXPECT_EQ(table.Cell(21, TableColumn::ToneMode), "None");
  EXPECT_EQ(table.Cell(23, TableColumn::OffsetOrTransmit), "5 MHz");
  EXPECT_EQ(table.Cell(23, TableColumn::Step), "25 kHz");
  EXPECT_EQ(table.Cell(23, TableColumn::Comment), "Tower, north");
}

TEST(ChannelTable, PasteTakesTheExportLayoutAndRowsWithoutHeader) {
  Table table;
  table.Set(4, TableColumn::Duplex, "-");
  table.Set(4, TableColumn::ToneMode, "Tone Squelch");
  const std::string csv = TableCopyCsv(*table.wc, {4, 5, 40});
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "\"RX Frequency\",\"TX Frequency\",\"Offset\",\"Tone\",\"Skip\",\"Power\","
            "\"Enc Frequency\",\"Dec Frequency\",\"Name\",\"Comment\"");
  TableContext ctx = table.Ctx();
  const TablePasteResult r = PasteTableRows(ctx, 50, csv);
  EXPECT_EQ(r.rows, 2);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(table.Cell(50, TableColumn::Frequency), "145.1000");
  EXPECT_EQ(table.Cell(50, TableColumn::Duplex), "-");
  EXPECT_EQ(table.Cell(50, TableColumn::OffsetOrTransmit), "600 kHz");
  EXPECT_EQ(table.Cell(50, TableColumn::ToneMode), "Tone Squelch");
  EXPECT_EQ(table.Cell(50, TableColumn::Name), "CH4");
  EXPECT_EQ(table.Cell(51, TableColumn::Comment), "comment 5");

  const TablePasteResult plain = PasteTableRows(ctx, 60, "146.5200,+,600 kHz\n446.0000\n");
  EXPECT_TRUE(plain.refused.empty());
  EXPECT_EQ(table.Cell(60, TableColumn::Duplex), "+");
  EXPECT_EQ(table.Cell(61, TableColumn::Frequency), "446.0000");

  const TablePasteResult late = PasteTableRows(ctx, 240, "146.5200\n146.5500\n");
  ASSERT_EQ(late.refused.size(), 1u);
  EXPECT_EQ(late.refused[0].reason, kTableNoRoomText);
}

TEST(ChannelTable, PasteReadsAKnownLayoutAsTheImportDoes) {
  Table table;
  const std::string list =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"
      "1,RPT,146.9400,-,2,Tone,131.8,88.5,023,NN,023,Tone->Tone,FM,12.50,S,0.5W,Hill,,,,\n"
      ",Section,,,,,,,,,,,,,,,,,,,\n"
      "2,DSTAR,145.1500,-,0.6,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,5.0W,,,,,\n"
      "3,CODED,446.5000,split,441.5,DTCS,88.5,88.5,172,NN,172,Tone->Tone,AM,5.00,,2.0W,x,,,,\n";
  TableContext ctx = table.Ctx();
  const TablePasteResult r = PasteTableRows(ctx, 30, list);
  EXPECT_EQ(r.rows, 3);  // the section row takes no channel
  EXPECT_EQ(r.written, (std::vector<int>{30, 32}));
  ASSERT_EQ(r.refused.size(), 1u);
  EXPECT_EQ(TableRefusalText(*table.wc, r.refused[0]),
            "Row 2 (channel 31), Tone mode: the radio lacks the mode DV");
  EXPECT_EQ(TableRowTexts(*table.wc, 30, false),
            (TableRow{"146.9400", "-", "2 MHz", "Tone Encode", "131.8", "023", "12.5 kHz", "Low1",
                      "FM-Narrow", "Yes", "No", "No", "RPT", "Hill", "0", ""}));
  EXPECT_EQ(table.Cell(32, TableColumn::Duplex), "Split");
  EXPECT_EQ(table.Cell(32, TableColumn::OffsetOrTransmit), "441.5000");
  EXPECT_EQ(table.Cell(32, TableColumn::ToneMode), "DCS");
  EXPECT_EQ(table.Cell(32, TableColumn::Dcs), "172");
  EXPECT_EQ(table.Cell(32, TableColumn::Power), "Low3");
  EXPECT_EQ(table.Cell(32, TableColumn::Mode), "AM");
}

TEST(ChannelTable, PastedEmptyRowClearsItsChannelButNotChannelOne) {
  Table table;
  TableContext ctx = table.Ctx();
  const TablePasteResult r = PasteTableRows(ctx, 1, "\t\t\n\t\t\n146.0000\n");
  ASSERT_EQ(r.refused.size(), 1u);
  EXPECT_EQ(r.refused[0].reason, "Memory channel 1 must always be programmed");
  EXPECT_TRUE(IsChannelUsed(*table.wc, 1));
  EXPECT_FALSE(IsChannelUsed(*table.wc, 2));
  EXPECT_EQ(table.Cell(3, TableColumn::Frequency), "146.0000");
}

TEST(ChannelTable, FindMatchesLabelFrequencyNameAndComment) {
  Table table;
  Program(*table.wc, 221, ChannelValues{.receive = 1440000});
  struct Case {
    const char* needle;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"ch1", {1, 10}}, {"COMMENT 7", {7}}, {"145.0500", {2}}, {"L1", {221, 239}}, {"", {}}};
  for (const Case& c : cases) {
    std::vector<int> found;
    for (int n = 1; n <= 240; ++n)
      if (TableRowMatches(*table.wc, n, c.needle, false))
        found.push_back(n);
    if (std::string(c.needle).empty())
      EXPECT_EQ(found.size(), 240u);
    else
      EXPECT_EQ(found, c.rows) << c.needle;
  }
}

}  // namespace
}  // namespace zq4
