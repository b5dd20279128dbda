/*
 * Checks the editors' field tables by running the core's store and show functions on images of
 * random bytes and on hand-picked values. Helpers make typed values from a row's kind and collect,
 * from the defaults rows, the bits an editor may change; several tests hold images and defaults
 * buffers against those masks. StoreEditorValues puts values into an image and ShowFields reads
 * them back, while ApplyDefaultsRows and SaveEditorDefaults work between fields, image and
 * defaults buffer. A value vector runs parallel to the table's fields, so its order must follow
 * the table. The closing tests cover the bit claims from which defaults rows are made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/editors/autodial_code.h"
#include "core/editors/main_view_tables.h"
#include "core/editors/prox_code.h"
#include "core/editors/settings_tables.h"

namespace zq4 {

namespace {

using Image = std::array<std::uint8_t, kImageSize>;

// Keeps a getter instead of a table reference, so the tables are asked for when a test runs and
// not while the array below is initialised. The name appears in failure messages.
struct Editor {
  const char* name;
  const EditorTables& (*tables)();
};
// The order matters: EachDefaultsShareIsTheOneItsEditorOwns pairs this array with its own list of
// shares by index, so a new editor needs an entry at the same place there.
const Editor kEditors[] = {{"Settings", SettingTables},
                           {"PROX", ProxTables},
                           {"Autodial", AutodialTables},
                           {"WX Names", WxNamesTables},
                           {"Icon Select", IconTables}};

// Keeps the low eight bits of each draw. The tests seed the generator with constants, and
// std::mt19937 yields the same sequence everywhere, so a failing round can be repeated.
Image RandomImage(std::mt19937& rng) {
  Image image;
  for (auto& b : image) b = static_cast<std::uint8_t>(rng());
  return image;
}

DefaultsBuffer RandomDefaults(std::mt19937& rng) {
  DefaultsBuffer d;
  for (auto& b : d) b = static_cast<std::uint8_t>(rng());
  return d;
}

// Gives 0 to n - 1, so callers pass one more than the largest value they want. n must be above
// zero, since the remainder by zero is undefined.
int Pick(std::mt19937& rng, int n) {
  return static_cast<int>(rng() % static_cast<unsigned>(n));
}

// A value the row's control can show exactly as it is.
FieldValue ShowableValue(const FieldRow& row, std::mt19937& rng) {
  // The field the kind does not use keeps its initial value, which matters where whole FieldValues
  // are compared with what the core shows.
  FieldValue v;
  switch (row.kind) {
    case FieldKind::List:
    case FieldKind::RadioByte:
    case FieldKind::IconTop:
      // Indexes start at 0, so -1 for no selection is left out here. An icon row takes its 27
      // pictures, 0 to 26, from the literal and not from row.count.
      v.index = Pick(rng, row.kind == FieldKind::IconTop ? 27 : row.count);
      break;
    case FieldKind::CheckBit:
    case FieldKind::CheckByte:
    case FieldKind::RadioBit:
      v.index = Pick(rng, 2);
      break;
    case FieldKind::Number16:
      // Covers the whole unsigned 16-bit range, 0 to 65535, in plain decimal without sign or
      // blanks, which is how the number is shown again.
      v.text = std::to_string(Pick(rng, 65536));
      break;
    case FieldKind::ZeroText:
      // The length runs from 0 to row.size inclusive, so a text that fills the field and leaves no
      // room for a final zero is tried too. Characters start at 1 because a zero byte would end
      // the text early.
      for (int n = Pick(rng, row.size + 1); n > 0; --n)
        v.text += static_cast<char>(1 + Pick(rng, 255));
      break;
    case FieldKind::BlankText:
      // Trailing blanks are cut because the field is padded with blanks and they cannot be told
      // from the padding: a typed "AB  " would come back as "AB". Blanks at the front or in the
      // middle stay.
      for (int n = Pick(rng, row.size + 1); n > 0; --n)
        v.text += static_cast<char>(1 + Pick(rng, 255));
      while (!v.text.empty() && v.text.back() == ' ') v.text.pop_back();
      break;
    case FieldKind::ProxText:
      // Draws up to 16 characters, the length of the identifier, from the 44 of the set, so each
      // one has a code to be stored as.
      for (int n = Pick(rng, 17); n > 0; --n) v.text += kProxCharacterSet[Pick(rng, 44)];
      break;
    case FieldKind::Autodial: {
      // Builds the codes first and lets FormatAutodial spell them, so the text is one the core
      // itself would show. Up to 16 codes from 0 to 15 are set and the places behind them stay
      // 0xFF, the mark of an unused place.
      AutodialMemory m;
      m.fill(0xFF);
      for (int i = 0, n = Pick(rng, 17); i < n; ++i)
        m[i] = static_cast<std::uint8_t>(Pick(rng, 16));
      v.text = FormatAutodial(m, Pick(rng, 2) == 1);
      break;
    }
  }
  return v;
}

// Any value at all: half of them showable, the rest what no control would give (no selection,
// out of range, junk text).
FieldValue AnyValue(const FieldRow& row, std::mt19937& rng) {
  // The even split keeps both paths busy: with junk alone, an editor that stops at a bad row would
  // seldom get as far as its last fields.
  if (Pick(rng, 2))
    return ShowableValue(row, rng);
  FieldValue v;
  // Runs from -2 to 37, which takes in no selection, a value below it, and indexes past the end of
  // the shorter lists.
  v.index = Pick(rng, 40) - 2;
  // Up to 29 characters of any byte value, zero included, so texts may be too long for the field
  // or hold characters it has no code for.
  for (int n = Pick(rng, 30); n > 0; --n) v.text += static_cast<char>(rng());
  return v;
}

// The image bits an editor owns, by its defaults share.
Image OwnedMask(const EditorTables& t) {
  // Rows may name the same image byte with different bits, so the masks are joined with OR; a
  // plain assignment would lose the earlier ones. Bytes no row names stay 0, meaning that nothing
  // in them may change.
  Image mask{};
  for (const DefaultsRow& r : t.defaults) mask[r.image] |= r.mask;
  return mask;
}

DefaultsBuffer OwnedDefaultsMask(const EditorTables& t) {
  // The same union as OwnedMask, but indexed by the row's place in the defaults buffer instead of
  // the image.
  DefaultsBuffer mask{};
  for (const DefaultsRow& r : t.defaults) mask[r.defaults] |= r.mask;
  return mask;
}

}  // namespace

TEST(SettingsTables, EachDefaultsShareIsTheOneItsEditorOwns) {
  // (defaults byte, mask) of every editor, as the defaults file assigns them.
  struct Share {
    const char* editor;
    std::vector<std::pair<int, int>> bytes;  // first..last defaults byte, whole bytes
    std::vector<std::pair<int, int>> bits;   // defaults byte and mask of its flag bits
  } shares[] = {
      {"Settings", {{576, 576}, {578, 581}, {606, 606}, {624, 633}, {794, 795}}, {{797, 0x40}}},
      {"PROX", {{587, 587}, {589, 605}}, {{798, 0x08}}},
      {"Autodial", {{634, 777}}, {{796, 0x01}}},
      {"WX Names", {{496, 575}}, {}},
      {"Icon Select", {{607, 621}}, {}},
  };
  // Index e selects both the editor and its share, so the two lists must have equal length and
  // order.
  for (std::size_t e = 0; e < std::size(kEditors); ++e) {
    DefaultsBuffer want{};
    // Both ends of a range count: {578, 581} marks four bytes, two for each of the two 16-bit
    // offsets.
    for (auto [first, last] : shares[e].bytes)
      for (int k = first; k <= last; ++k) want[k] = 0xFF;
    for (auto [byte, mask] : shares[e].bits)
      want[byte] = static_cast<std::uint8_t>(want[byte] | mask);
    // Comparing whole buffers catches both errors, a byte the editor should own but has no row for
    // and a row that reaches into another editor's share.
    const DefaultsBuffer owned = OwnedDefaultsMask(kEditors[e].tables());
    for (std::size_t k = 0; k < kDefaultsSize; ++k)
      EXPECT_EQ(int(owned[k]), int(want[k])) << shares[e].editor << ": defaults byte " << k;
    // Every row pairs the defaults byte with the image byte it mirrors.
    for (const DefaultsRow& r : kEditors[e].tables().defaults) {
      // The defaults buffer mirrors the image in two straight runs. Up to 788 the distance is
      // 6558, so contrast at 576 belongs to image byte 7134; from 794 on it counts from 7442, so
      // 797 belongs to 7445.
      std::size_t image = r.defaults <= 788 ? 6558 + r.defaults : 7442 + (r.defaults - 794);
      EXPECT_EQ(r.image, image) << shares[e].editor << " " << r.defaults;
    }
  }
}

// The desktop program finds each field's control by the row's name, so every row of an editor
// (and of the main view) has a name of its own, in the lowerCamelCase of object names.
TEST(SettingsTables, EveryFieldHasANameOfItsOwn) {
  // Works on a copy because the main view is wanted for the names but is not in kEditors, whose
  // other loops check editors alone.
  std::vector<Editor> named(std::begin(kEditors), std::end(kEditors));
  named.push_back({"main view", MainViewTables});
  for (const Editor& e : named) {
    std::set<std::string_view> seen;
    for (const FieldRow& row : e.tables().fields) {
      const std::string_view name = row.name;
      // Has to be an ASSERT: front() on an empty name below would be undefined.
      ASSERT_FALSE(name.empty()) << e.name << ": the row of image byte " << row.offset;
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(name.front()))) << e.name << " " << name;
      EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
          << e.name << " " << name;
      EXPECT_TRUE(seen.insert(name).second) << e.name << ": two rows named " << name;
      // Compares addresses, not contents, so the lookup must return this very row. That also
      // requires the getter to hand out the same table on each call.
      EXPECT_EQ(FindField(e.tables(), name), &row) << e.name << " " << name;
    }
  }
}

// Stores random and often invalid values over random images and checks that the bits outside the
// editor's mask survive. The outcome is not looked at, because a refused value may stop a store
// halfway and even then foreign bits must be intact.
TEST(SettingsTables, FieldsChangeOnlyTheEditorsOwnBits) {
  std::mt19937 rng(7);
  for (const Editor& e : kEditors) {
    const EditorTables& t = e.tables();
    Image mask = OwnedMask(t);
    for (int round = 0; round < 200; ++round) {
      Image before = RandomImage(rng);
      Image after = before;
      std::vector<FieldValue> values;
      for (const FieldRow& row : t.fields) values.push_back(AnyValue(row, rng));
      StoreEditorValues(t, values, after);
      for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_EQ(after[i] & ~mask[i], before[i] & ~mask[i]) << e.name << " byte " << i;
    }
  }
}

// Showing an image and storing what was shown must give the same image, or pressing OK without a
// change would alter data.
TEST(SettingsTables, UnchangedFieldsStoreBackTheSameImage) {
  std::mt19937 rng(11);
  for (const Editor& e : kEditors) {
    const EditorTables& t = e.tables();
    for (int round = 0; round < 200; ++round) {
      // A random image can hold bytes no control can show, and those may legitimately change on a
      // store. The first store of showable values removes them before the round trip is judged.
      Image image = RandomImage(rng);
      std::vector<FieldValue> typed;
      for (const FieldRow& row : t.fields) typed.push_back(ShowableValue(row, rng));
      ASSERT_TRUE(StoreEditorValues(t, typed, image).outcome.ok) << e.name;
      // The display option is drawn at random, so the fields must store back the same bytes under
      // either setting.
      bool symbols = Pick(rng, 2) == 1;
      std::vector<FieldValue> shown = ShowFields(t.fields, image, {symbols});
      Image again = image;
      ASSERT_TRUE(StoreEditorValues(t, shown, again).outcome.ok) << e.name;
      ASSERT_EQ(again, image) << e.name << " round " << round;
    }
  }
}

// Pins what happens to bytes outside a field's range when the editor is opened and confirmed.
// Contrast entry i is stored as i + 6, so no selection, -1, gives 5 whether the byte was 5 or 200;
// squelch has no such offset, so -1 becomes 255. A PROX level with no button checked is left
// alone.
TEST(SettingsTables, ValuesNoControlCanShowAreStoredBackAsTheEditorsDo) {
  struct Case {
    const char* what;
    const EditorTables& (*tables)();
    std::size_t offset;
    std::uint8_t stored;
    std::uint8_t afterOk;
  } cases[] = {
      {"contrast 5 is no entry and stores 5 again", SettingTables, 7134, 5, 5},
      {"contrast 200 is no entry and stores 5", SettingTables, 7134, 200, 5},
      {"contrast 6 is entry 1", SettingTables, 7134, 6, 6},
      {"squelch 16 is no entry and stores 255", SettingTables, 7442, 16, 255},
      {"timer 145 is no entry and stores 255", SettingTables, 7182, 145, 255},
      {"symbol 7 is no entry and stores 255", SettingTables, 7183, 7, 255},
      {"PROX level 3 checks no button and stays", ProxTables, 7145, 3, 3},
      {"PROX level 255 checks no button and stays", ProxTables, 7145, 255, 255},
      {"PROX on as 2 shows checked and stores 1", ProxTables, 7147, 2, 1},
      {"PROX code 0x50 shows a blank and stores 36", ProxTables, 7149, 0x50, 36},
      {"icon 27 selects nothing and stores 0", IconTables, 7165, 27, 0},
      {"icon 255 selects nothing and stores 0", IconTables, 7179, 255, 0},
      {"icon 26 is the last picture", IconTables, 7170, 26, 26},
      {"autodial code 0x1A shows A and stores 10", AutodialTables, 7192 + 16 * 3, 0x1A, 10},
  };
  for (const auto& c : cases) {
    const EditorTables& t = c.tables();
    // The fixed seed gives the cases of one editor the same surroundings, so a difference comes
    // from the one byte under test.
    Image image{};
    // A valid neighbourhood: every field of the editor holds a value it can show.
    std::mt19937 rng(3);
    std::vector<FieldValue> typed;
    for (const FieldRow& row : t.fields) typed.push_back(ShowableValue(row, rng));
    StoreEditorValues(t, typed, image);
    image[7148] = 1;  // a PROX identifier long enough to reach byte 7149
    image[7149] = 2;
    std::fill_n(image.begin() + 7192 + 48, 16, 0xFF);  // autodial memory 4: one code
    image[c.offset] = c.stored;
    // Taken after the odd byte is planted and then changed at that place alone, so the comparison
    // also fails if the store touches any other byte.
    Image want = image;
    want[c.offset] = c.afterOk;
    // The fields are read completely before the store begins, as function arguments are evaluated
    // first, so using one image as source and target is sound here.
    StoreEditorValues(t, ShowFields(t.fields, image), image);
    EXPECT_EQ(image, want) << c.what;
  }
}

// Numbers are stored high byte first and wrap at 16 bits: 999 is 0x03E7, -5 becomes 65531, and
// 65537 becomes 1. Reading stops at the first character that does not fit, so " +12x" is 12 and
// "abc" is 0. The ten-digit case matches its first nine digits: 123456789 is 0x75BCD15, whose low
// half 0xCD15 is 52501.
TEST(SettingsTables, SettingConversions) {
  const EditorTables& t = SettingTables();
  struct Case {
    const char* name;
    FieldValue typed;
    std::vector<std::pair<std::size_t, std::uint8_t>> stored;
    FieldValue shown;
  } cases[] = {
      {"altimeterOffset", {-1, "999"}, {{7136, 0x03}, {7137, 0xE7}}, {-1, "999"}},
      {"altimeterOffset", {-1, "abc"}, {{7136, 0}, {7137, 0}}, {-1, "0"}},
      {"barometerOffset", {-1, "-5"}, {{7138, 0xFF}, {7139, 0xFB}}, {-1, "65531"}},
      {"barometerOffset", {-1, " +12x"}, {{7138, 0}, {7139, 12}}, {-1, "12"}},
      {"barometerOffset", {-1, "65537"}, {{7138, 0}, {7139, 1}}, {-1, "1"}},
      {"barometerOffset", {-1, "1234567890"}, {{7138, 0xCD}, {7139, 0x15}}, {-1, "52501"}},
      {"contrast", {0, ""}, {{7134, 6}}, {0, ""}},
      {"contrast", {9, ""}, {{7134, 15}}, {9, ""}},
      {"squelch", {-1, ""}, {{7442, 255}}, {-1, ""}},
      {"symbolText", {-1, "CQ"}, {{7184, 'C'}, {7185, 'Q'}, {7186, 0}, {7191, 0}}, {-1, "CQ"}},
      {"symbolText", {-1, "ABCDEFGHIJ"}, {{7184, 'A'}, {7191, 'H'}}, {-1, "ABCDEFGH"}},
      {"units", {0, ""}, {{7445, 0xBF}}, {0, ""}},
      {"units", {1, ""}, {{7445, 0xFF}}, {1, ""}},
      {"units", {-1, ""}, {{7445, 0xBF}}, {0, ""}},
  };
  for (const auto& c : cases) {
    const FieldRow* row = FindField(t, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    Image image;
    // A filler other than 0 or 0xFF shows that expected zeros, such as those padding "CQ" up to
    // byte 7191, were really written. A text of eight or more characters fills the field and
    // leaves no closing zero.
    image.fill(0xAA);
    // 0xBF has just bit 0x40 clear, so the units cases show that this bit alone moves: 0xBF for
    // entry 0 and 0xFF for entry 1.
    image[7445] = 0xBF;
    ASSERT_TRUE(StoreField(*row, c.typed, image).ok);
    for (auto [offset, byte] : c.stored) EXPECT_EQ(image[offset], byte) << c.typed.text << offset;
    EXPECT_EQ(ShowField(*row, image), c.shown) << c.name << " " << c.typed.text;
  }
}

TEST(SettingsTables, SettingListEntries) {
  const EditorTables& t = SettingTables();
  const auto& timer = FindField(t, "timer")->entries;
  // Entries are ten minutes apart from 0 to 24 hours, both ends included, hence 145. Entry 7 is 70
  // minutes, " 01:10". The size is asserted first because the lines below index up to 144.
  ASSERT_EQ(timer.size(), 145u);
  EXPECT_EQ(timer[0], " 00:00");
  EXPECT_EQ(timer[1], " 00:10");
  EXPECT_EQ(timer[7], " 01:10");
  EXPECT_EQ(timer[144], " 24:00");
  EXPECT_EQ(FindField(t, "contrast")->entries.front(), "1");
  EXPECT_EQ(FindField(t, "contrast")->entries.back(), "10");
  EXPECT_EQ(FindField(t, "squelch")->entries.back(), "15");
  EXPECT_EQ(FindField(t, "smeterSquelch")->entries.back(), "8");
  EXPECT_EQ(
      FindField(t, "sensorDisplay")->entries,
      (std::vector<std::string>{"None", "Temp", "Baro", "Alti", "Temp+Baro", "Temp+Alti", "All"}));
  // Seven entries, indexes 0 to 6, which is why a stored 7 counts as no entry in the test of
  // values no control can show.
  EXPECT_EQ(FindField(t, "symbol")->entries,
            (std::vector<std::string>{" \x9A", " \x97", " \x16", " =", " \x10", " -", "Chr"}));
}

TEST(SettingsTables, ProxStoresItsFieldsAndLeavesOtherBits) {
  const EditorTables& t = ProxTables();
  Image image;
  image.fill(0x00);
  // Bit 0x08 is the one PROX owns here and starts clear with its neighbours set, so storing entry
  // 1 must give 0xFF and entry 0 must bring back 0xF7.
  image[7446] = 0xF7;
  // In table order: on, identifier, level, role. A value put in the wrong place would be read by
  // another kind of field.
  std::vector<FieldValue> values{{1, ""}, {-1, "abc"}, {2, ""}, {1, ""}};
  ASSERT_TRUE(StoreEditorValues(t, values, image).outcome.ok);
  EXPECT_EQ(image[7147], 1);
  // Digits take codes 0 to 9 and letters follow from 10 whatever their case, so "abc" is stored as
  // 10, 11, 12. The remaining 13 of the 16 places get 0xFF.
  EXPECT_EQ(image[7148], 10);
  EXPECT_EQ(image[7149], 11);
  EXPECT_EQ(image[7150], 12);
  for (std::size_t i = 7151; i <= 7163; ++i) EXPECT_EQ(image[i], 0xFF) << i;
  EXPECT_EQ(image[7145], 2);
  EXPECT_EQ(image[7446], 0xFF);
  // Stores over the first result on purpose. The shorter "XY" must clear the old third code at
  // 7150, and a level of -1 must keep the 2 that is already there.
  values = {{0, ""}, {-1, "XY"}, {-1, ""}, {0, ""}};
  StoreEditorValues(t, values, image);
  EXPECT_EQ(image[7147], 0);
  EXPECT_EQ(image[7145], 2);  // no level button checked
  EXPECT_EQ(image[7446], 0xF7);
  EXPECT_EQ(ShowField(t.fields[1], image).text, "XY");
  for (std::size_t i = 7150; i <= 7163; ++i) EXPECT_EQ(image[i], 0xFF) << i;
}

// Image and defaults hold different data, so each field tells which of the two it was read from.
TEST(SettingsTables, OpeningWithDefaultsShowsTheDefaultsBuffer) {
  Image image;
  image.fill(0);
  DefaultsBuffer defaults;
  defaults.fill(0);
  defaults[576] = 8;     // contrast "3"
  // The offset occupies bytes 578 and 579, high byte first, so 0x2A in the second one is 42.
  defaults[579] = 0x2A;  // altimeter offset 42
  defaults[797] = 0x40;  // imperial units
  defaults[589] = 1;
  // The 0xFF ends the identifier after "AB". Without it the zero bytes that follow would show as
  // further "0" characters, as they do in the image column below.
  defaults[590] = 10, defaults[591] = 11, defaults[592] = 0xFF;
  defaults[798] = 0x08;
  // Memories are 16 bytes long and begin at 634, so this is the first place of memory 2; the 0xFF
  // behind it keeps the text to "7".
  defaults[634 + 16] = 7, defaults[635 + 16] = 0xFF;
  defaults[796] = 0x01;
  // Names are eight bytes each, padded with blanks, and the third starts at 496 + 16. The padding
  // must be gone when the name is shown.
  std::copy_n("NOAA    ", 8, defaults.begin() + 496 + 8 * 2);
  defaults[607 + 14] = 26;
  struct Case {
    const EditorTables& (*tables)();
    const char* name;
    FieldValue fromDefaults;
    FieldValue fromImage;
  } cases[] = {
      {SettingTables, "contrast", {2, ""}, {-1, ""}},
      {SettingTables, "altimeterOffset", {-1, "42"}, {-1, "0"}},
      {SettingTables, "units", {1, ""}, {0, ""}},
      {ProxTables, "proxOn", {1, ""}, {0, ""}},
      {ProxTables, "proxIdentifier", {-1, "AB"}, {-1, "0000000000000000"}},
      {ProxTables, "proxRole", {1, ""}, {0, ""}},
      {AutodialTables, "autodialMemory2", {-1, "7"}, {-1, "0000000000000000"}},
      {AutodialTables, "autodialOn", {1, ""}, {0, ""}},
      {WxNamesTables, "wxName3", {-1, "NOAA"}, {-1, ""}},
      {IconTables, "icon15", {26, ""}, {0, ""}},
  };
  for (const auto& c : cases) {
    const EditorTables& t = c.tables();
    int i = FieldIndex(t, c.name);
    ASSERT_GE(i, 0) << c.name;
    // The same image is passed both times and the last argument alone decides the source. Rows are
    // looked up by name, so a case does not depend on the field order.
    EXPECT_EQ(EditorValues(t, image, defaults, true)[i], c.fromDefaults) << c.name;
    EXPECT_EQ(EditorValues(t, image, defaults, false)[i], c.fromImage) << c.name;
  }
}

// Covers both directions: applying defaults may change just the owned image bits, and saving may
// change just the owned defaults bits.
TEST(SettingsTables, DefaultsApplyAndSaveExactlyTheirOwnBytes) {
  std::mt19937 rng(13);
  for (const Editor& e : kEditors) {
    const EditorTables& t = e.tables();
    Image imageMask = OwnedMask(t);
    DefaultsBuffer defaultsMask = OwnedDefaultsMask(t);
    for (int round = 0; round < 50; ++round) {
      Image image = RandomImage(rng);
      DefaultsBuffer defaults = RandomDefaults(rng);
      Image applied = image;
      ApplyDefaultsRows(t.defaults, defaults, applied);
      for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_EQ(applied[i] & ~imageMask[i], image[i] & ~imageMask[i]) << e.name << i;
      // Compared under the mask because a row may own a single flag bit while its neighbours in
      // the byte keep the image's value.
      for (const DefaultsRow& r : t.defaults)
        ASSERT_EQ(applied[r.image] & r.mask, defaults[r.defaults] & r.mask) << e.name;

      std::vector<FieldValue> values;
      for (const FieldRow& row : t.fields) values.push_back(AnyValue(row, rng));
      DefaultsBuffer saved = defaults;
      // Saving defaults is given the image too, but the open document must not change by it, so
      // the image is compared with a copy taken before.
      Image imageBefore = image;
      SaveEditorDefaults(t, values, image, saved);
      ASSERT_EQ(image, imageBefore) << e.name;
      for (std::size_t k = 0; k < kDefaultsSize; ++k)
        ASSERT_EQ(saved[k] & ~defaultsMask[k], defaults[k] & ~defaultsMask[k]) << e.name << k;
    }
  }
}

// Takes two routes to the same fields, values saved to the defaults and shown from there, and
// values stored into an image and shown from that. Equal results mean that saving converts as
// storing does.
TEST(SettingsTables, SavedDefaultsTakeTheFieldsWithTheSameConversions) {
  std::mt19937 rng(17);
  for (const Editor& e : kEditors) {
    const EditorTables& t = e.tables();
    Image image = RandomImage(rng);
    DefaultsBuffer defaults = RandomDefaults(rng);
    std::vector<FieldValue> values;
    for (const FieldRow& row : t.fields) values.push_back(ShowableValue(row, rng));
    ASSERT_TRUE(SaveEditorDefaults(t, values, image, defaults).outcome.ok);
    // Shown from the defaults, the fields read back what was saved.
    Image stored = image;
    StoreEditorValues(t, values, stored);
    EXPECT_EQ(EditorValues(t, image, defaults, true), ShowFields(t.fields, stored)) << e.name;
  }
}

TEST(SettingsTables, SaveDefaultsKeepsWhatAFieldDoesNotStore) {
  Image image{};
  // Image and default hold different levels, 1 and 2, so the check on byte 587 tells whether the
  // old default was kept or the image's level was copied over it.
  image[7145] = 1;
  DefaultsBuffer defaults{};
  defaults[587] = 2;
  defaults[798] = 0x00;
  std::vector<FieldValue> values{{1, ""}, {-1, "w1aw"}, {-1, ""}, {1, ""}};
  SaveEditorDefaults(ProxTables(), values, image, defaults);
  EXPECT_EQ(defaults[587], 2);  // no level button checked: the default stays
  EXPECT_EQ(defaults[589], 1);
  EXPECT_EQ(defaults[590], 32);  // W1AW
  EXPECT_EQ(defaults[591], 1);
  EXPECT_EQ(defaults[592], 10);
  EXPECT_EQ(defaults[593], 32);
  EXPECT_EQ(defaults[594], 0xFF);
  EXPECT_EQ(defaults[798], 0x08);
}

// Memories are stored in row order until one is refused, and what was stored before it stays. Rows
// after the bad one are skipped even when valid, as with "1" in the fourth memory.
TEST(SettingsTables, AutodialStopsAtTheFirstBadMemory) {
  const EditorTables& t = AutodialTables();
  Image image;
  image.fill(0x33);
  // The flag bit starts clear and value 9 asks for it to be set, so it would show if the store
  // went on to the last row.
  image[7444] = 0x00;
  std::vector<FieldValue> values(10);
  values[0].text = "555-1234";
  values[1].text = "*#";
  values[2].text = "b";
  values[3].text = "1";
  values[9].index = 1;
  Image before = image;
  FieldsStore r = StoreEditorValues(t, values, image);
  EXPECT_EQ(r.failedRow, 2);
  EXPECT_EQ(t.fields[r.failedRow].name, "autodialMemory3");
  ASSERT_EQ(r.outcome.messages.size(), 1u);
  EXPECT_EQ(r.outcome.messages[0].text, kInvalidDigitText);
  EXPECT_EQ(r.outcome.messages[0].caption, "Input Error");
  EXPECT_EQ(image[7192], 5);
  // The dash takes no place: "555-1234" gives seven codes at 7192 to 7198, and the next place is
  // already 0xFF.
  EXPECT_EQ(image[7192 + 7], 0xFF);
  EXPECT_EQ(image[7208], 14);
  EXPECT_EQ(image[7209], 15);
  // 7224 is 7192 plus two memories of 16 bytes, the start of the refused one. Comparing up to the
  // end of the image takes in the flag at 7444.
  EXPECT_TRUE(std::equal(image.begin() + 7224, image.end(), before.begin() + 7224));

  DefaultsBuffer defaults;
  // Differs from the image's 0x33, so bytes copied from the image into the defaults by mistake
  // would be noticed.
  defaults.fill(0x44);
  DefaultsBuffer want = defaults;
  r = SaveEditorDefaults(t, values, image, defaults);
  EXPECT_EQ(r.failedRow, 2);
  // The memories before the bad one are in the buffer; the rest and the flag bit are not.
  std::fill_n(want.begin() + 634, 32, 0xFF);
  want[634] = 5, want[635] = 5, want[636] = 5, want[637] = 1, want[638] = 2, want[639] = 3,
  want[640] = 4;
  want[650] = 14, want[651] = 15;
  EXPECT_EQ(defaults, want);
}

}  // namespace zq4

namespace zq4 {
namespace {

// Used for failure texts. The switch has no default so that a compiler can warn about a new owner;
// the final return serves values outside the enumeration.
const char* OwnerName(FieldOwner owner) {
  switch (owner) {
    case FieldOwner::MainView:
      return "the main view";
    case FieldOwner::Settings:
      return "Settings";
    case FieldOwner::Prox:
      return "PROX";
    case FieldOwner::Autodial:
      return "Autodial";
    case FieldOwner::WxNames:
      return "WX Names";
    case FieldOwner::Icons:
      return "Icon Select";
  }
  return "?";
}

// Each clash is reported without stopping, so one run lists them all. The second loop guards the
// opposite error, a claim that names a partner which has no field on those bits.
TEST(SettingsClaims, NoTwoOwnersShareABitWithoutSayingSo) {
  const std::vector<BitClaim> claims = SettingsClaims();
  for (const UnsaidSharing& s : FindUnsaidSharing(claims)) {
    ADD_FAILURE() << "image byte " << s.first.image << ": bits 0x" << std::hex
                  << int(s.first.mask & s.second.mask) << std::dec << " claimed by "
                  << OwnerName(s.first.owner) << " and " << OwnerName(s.second.owner);
  }
  // The shares the main view says it carries are really shown by their owners' fields.
  for (const BitClaim& c : claims) {
    if (!c.sharedWith)
      continue;
    bool shown = false;
    // One common bit on the same image byte is enough; the two masks need not be equal.
    for (const BitClaim& other : claims)
      shown |= other.owner == *c.sharedWith && other.image == c.image && (other.mask & c.mask);
    EXPECT_TRUE(shown) << "byte " << c.image << " is said to be shared but no field shows it";
  }
}

TEST(SettingsClaims, TwoClaimsOnOneBitAreFoundUnlessOneNamesTheOther) {
  using O = FieldOwner;
  // Claims clash when image byte and mask overlap: 0x40 and 0x41 share 0x40, while 0xBF and 0x40
  // share nothing. Either side may excuse the overlap by naming the other's owner, but naming a
  // third owner or itself does not help.
  struct Case {
    const char* what;
    BitClaim a, b;
    bool found;
  } cases[] = {
      {"two owners, one bit",
       {O::MainView, 7445, 0x40, 797, {}},
       {O::Settings, 7445, 0x41, 797, {}},
       true},
      {"said by the first",
       {O::MainView, 7445, 0x40, 797, O::Settings},
       {O::Settings, 7445, 0x40, 797, {}},
       false},
      {"said by the second",
       {O::Prox, 7446, 0x08, 798, {}},
       {O::MainView, 7446, 0xFF, 798, O::Prox},
       false},
      {"said for another owner",
       {O::MainView, 7446, 0x08, 798, O::Settings},
       {O::Prox, 7446, 0x08, 798, {}},
       true},
      {"one owner twice",
       {O::Autodial, 7444, 0x01, 796, O::Autodial},
       {O::Autodial, 7444, 0x01, 796, {}},
       true},
      {"other bits of one byte",
       {O::MainView, 7445, 0xBF, 797, {}},
       {O::Settings, 7445, 0x40, 797, {}},
       false},
      {"other bytes",
       {O::MainView, 7445, 0xFF, 797, {}},
       {O::Settings, 7446, 0xFF, 798, {}},
       false},
  };
  for (const Case& c : cases) {
    const std::vector<BitClaim> claims = {c.a, c.b};
    EXPECT_EQ(FindUnsaidSharing(claims).size(), c.found ? 1u : 0u) << c.what;
  }
}

TEST(SettingsClaims, TheDefaultsShareIsMadeFromTheFieldRows) {
  // Bits of two fields of one byte join in one row; a field of several bytes gives a row per
  // byte with consecutive defaults bytes.
  FieldRow check{FieldKind::CheckBit, 7445, 0x01};
  check.defaults = 797;
  FieldRow pair{FieldKind::RadioBit, 7445, 0x80, 2};
  pair.defaults = 797;
  FieldRow number{FieldKind::Number16, 7136};
  number.defaults = 578;
  // The number stands between the two fields of byte 7445 so that joining them cannot rely on
  // their being neighbours. The rows come out by image byte, with 0x01 and 0x80 joined to 0x81.
  const FieldRow fields[] = {check, number, pair};
  const CarriedBits carried[] = {{7446, 0x04, 798, std::nullopt}};
  const std::vector<DefaultsRow> rows =
      DefaultsRowsOf(ClaimsOf(FieldOwner::MainView, fields, carried));
  // Asserted before the loop, which runs over rows.size() and would read past the four expected
  // rows if there were more.
  ASSERT_EQ(rows.size(), 4u);
  const DefaultsRow want[] = {
      {7136, 578, 0xFF}, {7137, 579, 0xFF}, {7445, 797, 0x81}, {7446, 798, 0x04}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].image, want[i].image) << i;
    EXPECT_EQ(rows[i].defaults, want[i].defaults) << i;
    EXPECT_EQ(int(rows[i].mask), int(want[i].mask)) << i;
  }
  for (const EditorTables* t : {&MainViewTables(), &SettingTables()}) {
    for (const FieldRow& row : t->fields) EXPECT_EQ(row.owner, t->owner) << row.name;
  }
}

}  // namespace
}  // namespace zq4
