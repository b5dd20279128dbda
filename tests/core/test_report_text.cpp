#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/print/report_text.h"

namespace zq4 {

namespace {

std::vector<std::string> Lines(const ReportText& text) {
  std::vector<std::string> lines;
  for (std::string_view line : ReportLines(text)) lines.emplace_back(line);
  return lines;
}

// A report of `count` lines of `length` bytes each, not finished.
ReportText Filled(int count, std::size_t length) {
  ReportText text;
  ReportStart(text);
  for (int i = 0; i < count; ++i) ReportAdd(text, std::string(length, 'x'));
  return text;
}

}  // namespace

TEST(ReportText, StoresLengthPrefixedLinesWithNulAndEndMarker) {
  ReportText text;
  ReportStart(text);
  ReportAdd(text, "AB");
  ReportAdd(text, "");
  ReportAddFormat(text, "Ch %d -- %s", 3, "555-1234");
  ReportFinish(text);
  ASSERT_TRUE(ReportComplete(text));

  std::vector<std::uint8_t> expected = {2, 0, 'A', 'B', 0, 0, 0, 0, 16, 0};
  for (char c : std::string("Ch 3 -- 555-1234")) expected.push_back(static_cast<std::uint8_t>(c));
  expected.insert(expected.end(), {0, 0xFF, 0xFF});
  // Far more than 100 bytes were left over, so the buffer holds exactly what was written.
  EXPECT_EQ(text.buffer, expected);
  EXPECT_EQ(Lines(text), (std::vector<std::string>{"AB", "", "Ch 3 -- 555-1234"}));
}

TEST(ReportText, KeepsEveryByteOfALine) {
  std::string line("A\0\xB1\xFF", 4);
  ReportText text;
  ReportStart(text);
  ReportAdd(text, line);
  ReportFinish(text);
  EXPECT_EQ(Lines(text), std::vector<std::string>{line});
}

TEST(ReportText, GrowsInStepsUntilTheLimit) {
  // Lines of 997 bytes take 1000 bytes each; the end marker keeps 2 bytes free.
  struct Case {
    int lines;
    std::size_t size;
    bool failed;
  } cases[] = {
      {0, 5000, false},  {4, 5000, false},   {5, 7500, false}, {7, 7500, false},
      {8, 10000, false}, {57, 57500, false}, {58, 0, true},    {90, 0, true},
  };
  for (const auto& c : cases) {
    ReportText text = Filled(c.lines, 997);
    EXPECT_EQ(text.buffer.size(), c.size) << c.lines << " lines";
    EXPECT_EQ(text.failed, c.failed) << c.lines << " lines";
  }
}

TEST(ReportText, LineLengthLimit) {
  struct Case {
    std::size_t length;
    bool ok;
  } cases[] = {{2496, true}, {2497, false}, {5000, false}};
  for (const auto& c : cases) {
    // Start from a nearly full buffer, so the longest line needs the one step that is allowed.
    ReportText text = Filled(4, 997);
    ReportAdd(text, std::string(c.length, 'y'));
    ReportFinish(text);
    EXPECT_EQ(ReportComplete(text), c.ok) << c.length;
    if (c.ok) {
      auto lines = Lines(text);
      ASSERT_EQ(lines.size(), 5u);
      EXPECT_EQ(lines.back(), std::string(c.length, 'y'));
    } else {
      EXPECT_TRUE(text.buffer.empty()) << "a failed report releases its buffer";
    }
  }
}

TEST(ReportText, AfterAFailureEveryAdditionIsIgnored) {
  ReportText text;
  ReportStart(text);
  ReportAdd(text, "first");
  ReportAdd(text, std::string(2497, 'z'));
  ReportAdd(text, "later");
  ReportAddFormat(text, "%s", "later too");
  ReportFinish(text);
  EXPECT_TRUE(text.failed);
  EXPECT_FALSE(ReportComplete(text));
  EXPECT_TRUE(text.buffer.empty());
  EXPECT_TRUE(Lines(text).empty());
}

TEST(ReportText, ShrinksOnlyWhenAHundredBytesOrMoreAreLeft) {
  struct Case {
    std::size_t lastLine;  // length of a line after four lines taking 1000 bytes each
    std::size_t size;      // buffer size after finishing
  } cases[] = {
      {0, 4005},    // 995 bytes left: shrunk to the bytes used
      {896, 5000},  // 99 bytes left: kept
      {895, 4900},  // exactly 100 bytes left: shrunk
      {995, 5000},  // full up to the end marker: kept
  };
  for (const auto& c : cases) {
    ReportText text = Filled(4, 997);
    ReportAdd(text, std::string(c.lastLine, 'q'));
    ReportFinish(text);
    ASSERT_TRUE(ReportComplete(text)) << c.lastLine;
    EXPECT_EQ(text.buffer.size(), c.size) << c.lastLine;
    auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), std::string(c.lastLine, 'q'));
  }
}

TEST(ReportText, FreeReportReleasesAndAllowsAnEmptyText) {
  ReportText text = Filled(3, 10);
  ReportFinish(text);
  FreeReport(text);
  EXPECT_TRUE(text.buffer.empty());
  EXPECT_FALSE(ReportComplete(text));
  ReportText none;
  FreeReport(none);
  EXPECT_TRUE(Lines(none).empty());
}

TEST(ReportText, AnUnfinishedReportHasNoLines) {
  ReportText text = Filled(2, 5);
  EXPECT_TRUE(Lines(text).empty());
}

}  // namespace zq4
