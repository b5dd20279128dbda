#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/exchange/field_reader.h"
#include "core/exchange/import_definitions.h"

namespace zq4 {

namespace {
std::vector<std::string> Fields(std::string_view line, int fieldSep = ',', int textSep = '"') {
  ImportOptions options;
  options.fieldSeparator = fieldSep;
  options.textSeparator = textSep;
  FieldReader reader(options);
  std::vector<std::string> out;
  std::string f;
  for (bool more = reader.NextField(line, f); more; more = reader.NextField(f)) out.push_back(f);
  return out;
}
using V = std::vector<std::string>;
}  // namespace

TEST(FieldReader, CutsLinesIntoFields) {
  struct Case {
    const char* line;
    V fields;
  } cases[] = {
      {"146.520,0.600,-", {"146.520", "0.600", "-"}},
      {"a,,b", {"a", "", "b"}},  // two separators give an empty field
      {"a,b,", {"a", "b"}},      // no empty last field after a final separator
      {",a", {"", "a"}},
      {"", {}},                 // an empty line has no fields
      {"a,b\n", {"a", "b"}},    // one line feed at the end is dropped
      {"a,b\r\n", {"a", "b"}},  // and a carriage return before it
      {"\"Main St, North\",x", {"Main St, North", "x"}},
      {"ab\"c,d\"ef,g", {"abc,def", "g"}},            // a quoted part in the middle is concatenated
      {"\"say \"\"hi\"\"\",z", {"say \"hi\"", "z"}},  // doubled quote inside quotes
      {"\"\",x", {"", "x"}},                          // an empty quoted field
      {"\"open, to the end", {"open, to the end"}},   // a line ending inside quotes
      {"\"N 32\xB0 34' 50\"\" W\",150", {"N 32\xB0 34' 50\" W", "150"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.line), c.fields) << c.line;
}

TEST(FieldReader, SeparatorChoices) {
  EXPECT_EQ(Fields("a\tb\t\"c\"", '\t'), (V{"a", "b", "c"}));
  // Without a text separator quotes are ordinary characters.
  EXPECT_EQ(Fields("\"a,b\"", ',', kNoSeparator), (V{"\"a", "b\""}));
  // Without a field separator the whole line is one field.
  EXPECT_EQ(Fields("a,b", kNoSeparator), (V{"a,b"}));
  // A field separator equal to the text separator never splits the line.
  EXPECT_EQ(Fields("a'b'c", '\'', '\''), (V{"abc"}));
}

TEST(FieldReader, ANewLineRestartsTheReader) {
  ImportOptions options;
  FieldReader reader(options);
  std::string f;
  ASSERT_TRUE(reader.NextField("a,b,c", f));
  ASSERT_TRUE(reader.NextField("x", f));
  EXPECT_EQ(f, "x");
  EXPECT_FALSE(reader.NextField(f));  // the shorter line yields nothing beyond its own fields
}

TEST(LineCursor, ReadsWholeLinesOfAnyLengthAndEitherEnding) {
  std::string longLine(1000, 'x');
  struct Case {
    std::string text;
    V lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {longLine + "\nz", {longLine, "z"}},
  };
  for (const auto& c : cases) {
    LineCursor cursor(c.text);
    V got;
    std::string_view line;
    while (cursor.Next(line)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines) << c.text;
    EXPECT_EQ(CountLines(c.text), c.lines.size()) << c.text;
  }
}

TEST(LineCursor, CountsFarBeyondSixteenBits) {
  std::string text;
  for (int i = 0; i < 70000; ++i) text += "1\n";
  EXPECT_EQ(CountLines(text), 70000u);
}

TEST(FieldReader, EachFieldIsCutFromTheBytesThenDecodedOnItsOwn) {
  struct Case {
    const char* line;
    V fields;
  } cases[] = {
      // An overlong double quote (C0 A2) neither quotes nor splits: the field is not UTF-8 and
      // keeps its bytes, the next fields are untouched.
      {"146.540,Q\xC0\xA2UOTE,Other, comment", {"146.540", "Q\xC0\xA2UOTE", "Other", " comment"}},
      {"\"a\xC0\xA2,b\",c", {"a\xC0\xA2,b", "c"}},
      {"x,\xE0\x80\xAC,y", {"x", "\xE0\x80\xAC", "y"}},  // a three-byte overlong comma
      // UTF-8 characters become their radio bytes.
      {"\xC2\xB1", {"\xB1"}},
      {"N 32\xC2\xB0,CAF\xC3\xA9", {"N 32\xB0", "CAF\xE9"}},
      {"\xEE\x80\x96\xEE\x82\x9F", {"\x16\x9F"}},     // the display codes' private-use points
      {"\xC2\x85\x01", {"\x85\x01"}},                 // control characters written as themselves
      {"\xE2\x82\xAC,\xF0\x9F\x98\x80", {"?", "?"}},  // one '?' for each character without a byte
      // Latin-1, field by field and whole: a field that is not UTF-8 keeps every byte, even
      // where part of it would read as UTF-8; its neighbours are decoded on their own.
      {"a,\xB1,b", {"a", "\xB1", "b"}},
      {"CAF\xC3\xA9 \xE9,CAF\xC3\xA9", {"CAF\xC3\xA9 \xE9", "CAF\xE9"}},
      {"\xED\xA0\x80,\xF4\x90\x80\x80,\xF8\x88\x80\x80\x80",
       {"\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}},  // surrogate, > U+10FFFF
      {"ab\xC3,\xA9", {"ab\xC3", "\xA9"}},  // a sequence cut by the separator stays two bytes
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.line), c.fields) << c.line;
}

TEST(FieldReader, SeparatorsBeyondAsciiMatchTheirUtf8FormAndTheirByte) {
  // "§" (0xA7) as the field separator, in a UTF-8 line and in a Latin-1 line.
  EXPECT_EQ(Fields("a\xC2\xA7"
                   "b\xC3\xA9\xC2\xA7"
                   "c",
                   0xA7),
            (V{"a", "b\xE9", "c"}));
  EXPECT_EQ(Fields("a\xA7"
                   "b\xE9\xA7"
                   "c",
                   0xA7),
            (V{"a", "b\xE9", "c"}));
  // "«" (0xAB) as text separator around a comma.
  EXPECT_EQ(Fields("\xC2\xAB"
                   "a,b\xC2\xAB,c",
                   ',', 0xAB),
            (V{"a,b", "c"}));
  ImportOptions options;
  options.fieldSeparator = 0xA7;
  FieldReader reader(options);
  EXPECT_TRUE(reader.HasFieldSeparator("x\xC2\xA7y"));
  EXPECT_TRUE(reader.HasFieldSeparator("x\xA7y"));
  EXPECT_FALSE(reader.HasFieldSeparator("x,y"));
}

TEST(HeaderMatching, NamesAndAlternateNamesInAnyCase) {
  struct Case {
    const char* header;
    std::vector<std::pair<int, int>> assigned;  // definition, field
  } cases[] = {
      {"RX Frequency,Call Sign,Location", {{kDefRxFrequency, 1}, {kDefName, 2}, {kDefComment, 3}}},
      {"rx frequency,CALL SIGN,location", {{kDefRxFrequency, 1}, {kDefName, 2}, {kDefComment, 3}}},
      {"Output Frequency,,Input Frequency", {{kDefRxFrequency, 1}, {kDefTxFrequency, 3}}},
      {"Name,Comment,Name", {{kDefName, 3}, {kDefComment, 2}}},  // the later field wins
      {"CTCSS Tones,Dec Frequency,Tone,Skip,Power,Offset",
       {{kDefEncFrequency, 1},
        {kDefDecFrequency, 2},
        {kDefTone, 3},
        {kDefSkip, 4},
        {kDefPower, 5},
        {kDefOffset, 6}}},
      {"\"RX Frequency\",\"TX Frequency\"", {{kDefRxFrequency, 1}, {kDefTxFrequency, 2}}},
      {"Frequency,Output Freq,rToneFreq", {}},
  };
  for (const auto& c : cases) {
    FieldMap expected;
    for (auto [d, f] : c.assigned) expected[d] = f;
    FieldMap map;
    MatchHeaderLine(c.header, ImportOptions{}, map);
    EXPECT_EQ(map, expected) << c.header;
  }
}

TEST(HeaderMatching, TheCliReferenceListsExactlyTheNamesRecognised) {
  // docs/cli.md's table of header names, row by row: "| `Definition` | Name, Other |".
  std::ifstream doc(ZQ4M_SOURCE_DIR "/docs/cli.md");
  ASSERT_TRUE(doc.is_open());
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(doc, line);) {
    if (line == "| definition | header names recognised |") {
      inTable = true;
    } else if (inTable && line.empty()) {
      break;
    } else if (inTable && line.starts_with("| `")) {
      rows.push_back(line);
    }
  }
  std::vector<std::string> wanted;
  for (const auto& d : kImportDefinitions) {
    std::string names = d.name;
    if (d.alternate)
      names += std::string(", ") + d.alternate;
    wanted.push_back("| `" + std::string(d.name) + "` | " + names + " |");
  }
  EXPECT_EQ(rows, wanted);
}

TEST(FieldMapRules, AFieldCarriesOneDefinition) {
  FieldMap map;
  AssignField(map, kDefName, 2);
  AssignField(map, kDefComment, 2);  // takes field 2 away from Name
  EXPECT_EQ(map[kDefName], 0);
  EXPECT_EQ(map[kDefComment], 2);
  EXPECT_EQ(DefinitionOfField(map, 2), kDefComment);
  EXPECT_EQ(DefinitionOfField(map, 0), 0);
  EXPECT_EQ(DefinitionOfName("enc frequency"), kDefEncFrequency);
  EXPECT_EQ(DefinitionOfName("CTCSS Tones"), 0);  // names only, not the header alternates
}

}  // namespace zq4
