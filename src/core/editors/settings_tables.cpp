/*
 * Builds one table per settings editor, with each field's image offset, defaults offset and
 * conversion kind, and moves values between fields, image and defaults buffer through it. Each
 * table is made once, on first use, and CompleteTables derives its defaults share from the rows,
 * so a new field needs no separate defaults entry. Showing or saving defaults works on a scratch
 * copy of the image, where the share's bits are laid over the image's own. Row order matters,
 * because storing follows it and stops at the first refusal.
 */
#include "core/editors/settings_tables.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/editors/autodial_code.h"
#include "core/editors/icon_choice.h"
#include "core/editors/prox_code.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

// Image bytes of the settings area these editors own, with the defaults byte of each.
constexpr std::size_t kContrastByte = 7134, kContrastDefault = 576;
constexpr std::size_t kAltimeterByte = 7136, kAltimeterDefault = 578;  // and 7137
constexpr std::size_t kBarometerByte = 7138, kBarometerDefault = 580;  // and 7139
constexpr std::size_t kProxLevelByte = 7145, kProxLevelDefault = 587;
constexpr std::size_t kProxEnabledByte = 7147, kProxEnabledDefault = 589;
// Sixteen bytes, 7148 to 7163, ending right before the sensor byte.
constexpr std::size_t kProxIdByte = 7148, kProxIdDefaults = 590;
constexpr std::size_t kSensorByte = 7164, kSensorDefault = 606;
// One byte per icon: fifteen bytes, 7165 to 7179.
constexpr std::size_t kIconBytes = 7165, kIconDefaults = 607;
constexpr std::size_t kTimerByte = 7182, kTimerDefault = 624;
constexpr std::size_t kSymbolByte = 7183, kSymbolDefault = 625;
constexpr std::size_t kSymbolTextBytes = 7184, kSymbolTextDefaults = 626;  // 7184..7191
constexpr std::size_t kSymbolTextSize = 8;
constexpr std::size_t kAutodialDefaults = 634;
constexpr std::size_t kWxNameDefaults = 496;
// From here on the defaults byte lies 6648 below the image byte, not 6558 as for the bytes from
// 7134 to 7191, so no single distance converts one offset into the other.
constexpr std::size_t kSquelchByte = 7442, kSquelchDefault = 794;
constexpr std::size_t kSmeterByte = 7443, kSmeterDefault = 795;
constexpr std::size_t kFlags1 = 7444, kFlags1Default = 796;  // bit 0: autodial active
constexpr std::size_t kFlags2 = 7445, kFlags2Default = 797;  // bit 6: imperial units
constexpr std::size_t kFlags3 = 7446, kFlags3Default = 798;  // bit 3: PROX answering station
constexpr std::uint8_t kAutodialBit = 0x01, kUnitsBit = 0x40, kProxRoleBit = 0x08;

// The names of the repeated fields: as the user counts them, from 1.
constexpr std::string_view kMemoryNames[] = {
    "autodialMemory1", "autodialMemory2", "autodialMemory3", "autodialMemory4", "autodialMemory5",
    "autodialMemory6", "autodialMemory7", "autodialMemory8", "autodialMemory9"};
constexpr std::string_view kWxNameNames[] = {"wxName1", "wxName2", "wxName3", "wxName4",
                                             "wxName5", "wxName6", "wxName7", "wxName8",
                                             "wxName9", "wxName10"};
constexpr std::string_view kIconNames[] = {"icon1",  "icon2",  "icon3",  "icon4",  "icon5",
                                           "icon6",  "icon7",  "icon8",  "icon9",  "icon10",
                                           "icon11", "icon12", "icon13", "icon14", "icon15"};
// The builders below index these name arrays up to counts defined elsewhere. A changed count has
// to stop the build here, or the loops would read past the end of an array or leave names unused.
static_assert(std::size(kMemoryNames) == img::kAutodialCount);
static_assert(std::size(kWxNameNames) == img::kWxNameCount);
static_assert(std::size(kIconNames) == kIconChoiceCount);

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> v;
  for (int n = from; n <= to; ++n) v.push_back(std::to_string(n));
  return v;
}

// The 145 entries run in ten-minute steps from " 00:00" to " 24:00". Entry 9 gives 9 / 6 = 1 and
// (9 % 6) * 10 = 30, so " 01:30".
std::vector<std::string> TimerEntries() {
  std::vector<std::string> v;
  for (int k = 0; k <= 144; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", k / 6, (k % 6) * 10);
    v.push_back(text);
  }
  return v;
}

FieldRow List(std::string_view name, std::size_t offset, std::size_t defaults,
              std::vector<std::string> entries, int bias = 0) {
  FieldRow r{FieldKind::List, offset};
  // Read before the entries are moved into the row, since the moved-from vector cannot be relied
  // on for its size.
  r.count = static_cast<int>(entries.size());
  r.bias = bias;
  r.entries = std::move(entries);
  r.defaults = defaults;
  r.name = name;
  return r;
}

// Sets no mask, so the row keeps the one FieldRow starts with. ClaimsOf looks at a row's mask only
// when the field takes a single byte.
FieldRow Edit(std::string_view name, FieldKind kind, std::size_t offset, std::size_t defaults,
              int size) {
  FieldRow r{kind, offset};
  r.size = size;
  r.defaults = defaults;
  r.name = name;
  return r;
}

// The mask given here is also what the field claims of its byte. For a flag byte it must name just
// the field's own bit, or the defaults share would move bits belonging to another owner.
FieldRow Bits(std::string_view name, FieldKind kind, std::size_t offset, std::size_t defaults,
              std::uint8_t mask, int count = 0) {
  FieldRow r{kind, offset, mask, count};
  r.defaults = defaults;
  r.name = name;
  return r;
}

// Of flag byte 7445 this table claims bit 6 alone, through the units row, so loading or saving
// these defaults leaves the other seven bits as they are.
EditorTables MakeSettingTables() {
  return CompleteTables(
      FieldOwner::Settings,
      {
          List("squelch", kSquelchByte, kSquelchDefault, Numbers(0, 15)),
          List("smeterSquelch", kSmeterByte, kSmeterDefault, Numbers(0, 8)),
          List("timer", kTimerByte, kTimerDefault, TimerEntries()),
          List("sensorDisplay", kSensorByte, kSensorDefault,
               {"None", "Temp", "Baro", "Alti", "Temp+Baro", "Temp+Alti", "All"}),
          // The item texts are the radio display font's codes of the symbols; the list draws
          // pictures.
          List("symbol", kSymbolByte, kSymbolDefault,
               {" \x9A", " \x97", " \x16", " =", " \x10", " -", "Chr"}),
          List("contrast", kContrastByte, kContrastDefault, Numbers(1, 10), 6),
          Edit("altimeterOffset", FieldKind::Number16, kAltimeterByte, kAltimeterDefault, 3),
          Edit("barometerOffset", FieldKind::Number16, kBarometerByte, kBarometerDefault, 3),
          Bits("units", FieldKind::RadioBit, kFlags2, kFlags2Default, kUnitsBit, 2),
          Edit("symbolText", FieldKind::ZeroText, kSymbolTextBytes, kSymbolTextDefaults,
               kSymbolTextSize),
      });
}

EditorTables MakeProxTables() {
  return CompleteTables(
      FieldOwner::Prox,
      {
          Bits("proxOn", FieldKind::CheckByte, kProxEnabledByte, kProxEnabledDefault, 0xFF),
          Edit("proxIdentifier", FieldKind::ProxText, kProxIdByte, kProxIdDefaults, kProxIdSize),
          Bits("proxLevel", FieldKind::RadioByte, kProxLevelByte, kProxLevelDefault, 0xFF, 3),
          Bits("proxRole", FieldKind::RadioBit, kFlags3, kFlags3Default, kProxRoleBit, 2),
      });
}

// Image and defaults hold the memories in the same order and spacing, so one distance serves both.
// With 16-byte memories, i = 2 gives 32 and the defaults offset 634 + 32 = 666.
EditorTables MakeAutodialTables() {
  std::vector<FieldRow> fields;
  for (int i = 0; i < img::kAutodialCount; ++i) {
    const std::size_t at = img::kAutodialSize * static_cast<std::size_t>(i);
    fields.push_back(Edit(kMemoryNames[i], FieldKind::Autodial, img::kAutodial + at,
                          kAutodialDefaults + at, kAutodialMemorySize));
  }
  // Comes after the memories, so a refused memory also keeps the on/off bit from being stored.
  fields.push_back(Bits("autodialOn", FieldKind::CheckBit, kFlags1, kFlags1Default, kAutodialBit));
  return CompleteTables(FieldOwner::Autodial, std::move(fields));
}

EditorTables MakeWxNamesTables() {
  std::vector<FieldRow> fields;
  for (int i = 0; i < img::kWxNameCount; ++i) {
    const std::size_t at = img::kWxNameSize * static_cast<std::size_t>(i);
    fields.push_back(Edit(kWxNameNames[i], FieldKind::BlankText, img::kWxNames + at,
                          kWxNameDefaults + at, img::kWxNameSize));
  }
  return CompleteTables(FieldOwner::WxNames, std::move(fields));
}

// Each icon is a whole-byte choice among kPictureCount pictures, hence the mask 0xFF.
EditorTables MakeIconTables() {
  std::vector<FieldRow> fields;
  for (int i = 0; i < kIconChoiceCount; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    fields.push_back(Bits(kIconNames[i], FieldKind::IconTop, kIconBytes + at, kIconDefaults + at,
                          0xFF, kPictureCount));
  }
  return CompleteTables(FieldOwner::Icons, std::move(fields));
}

}  // namespace

EditorTables CompleteTables(FieldOwner owner, std::vector<FieldRow> fields,
                            std::vector<CarriedBits> carried) {
  // The parameters are moved from here, so everything below must read t.fields and t.carried. The
  // share is left empty until the rows are in place.
  EditorTables t{owner, std::move(fields), std::move(carried), {}};
  for (FieldRow& row : t.fields) row.owner = owner;
  t.defaults = DefaultsRowsOf(ClaimsOf(owner, t.fields, t.carried));
  return t;
}

// The table is built on the first call and lives until the program ends, so references to it and
// row pointers from FindField stay valid. The four functions below work the same way.
const EditorTables& SettingTables() {
  static const EditorTables t = MakeSettingTables();
  return t;
}
const EditorTables& ProxTables() {
  static const EditorTables t = MakeProxTables();
  return t;
}
const EditorTables& AutodialTables() {
  static const EditorTables t = MakeAutodialTables();
  return t;
}
const EditorTables& WxNamesTables() {
  static const EditorTables t = MakeWxNamesTables();
  return t;
}
const EditorTables& IconTables() {
  static const EditorTables t = MakeIconTables();
  return t;
}

const FieldRow* FindField(const EditorTables& tables, std::string_view name) {
  return FindFieldNamed(tables.fields, name);
}

int FieldIndex(const EditorTables& tables, std::string_view name) {
  // The subtraction below is valid because the row found is an element of tables.fields itself,
  // not a copy.
  const FieldRow* row = FindField(tables, name);
  return row ? static_cast<int>(row - tables.fields.data()) : -1;
}

std::vector<FieldValue> EditorValues(const EditorTables& tables,
                                     std::span<const std::uint8_t, kImageSize> image,
                                     const DefaultsBuffer& defaults, bool useDefaults,
                                     const ShowOptions& options) {
  if (!useDefaults)
    return ShowFields(tables.fields, image, options);
  // The defaults are laid over a copy, so looking at them does not change the caller's image. Bits
  // outside the share keep the image's values.
  std::array<std::uint8_t, kImageSize> scratch;
  std::copy(image.begin(), image.end(), scratch.begin());
  ApplyDefaultsRows(tables.defaults, defaults, scratch);
  return ShowFields(tables.fields, scratch, options);
}

// Writes straight into the caller's image, so fields stored before a refusal are already in it
// when this returns.
FieldsStore StoreEditorValues(const EditorTables& tables, std::span<const FieldValue> values,
                              std::span<std::uint8_t, kImageSize> image) {
  return StoreFields(tables.fields, values, image);
}

FieldsStore SaveEditorDefaults(const EditorTables& tables, std::span<const FieldValue> values,
                               std::span<const std::uint8_t, kImageSize> image,
                               DefaultsBuffer& defaults) {
  // The fields are stored into a copy of the image that already carries the defaults, so that a
  // field which stores nothing leaves its default as it was.
  std::array<std::uint8_t, kImageSize> scratch;
  std::copy(image.begin(), image.end(), scratch.begin());
  ApplyDefaultsRows(tables.defaults, defaults, scratch);
  FieldsStore stored = StoreFields(tables.fields, values, scratch);
  // Runs even after a refusal, which is how the fields stored before it reach the defaults. Only
  // the share's bits are moved: for the units row that is bit 6 of defaults byte 797, whatever the
  // rest of the scratch byte holds.
  SaveDefaultsRows(tables.defaults, scratch, defaults);
  return stored;
}

}  // namespace zq4
