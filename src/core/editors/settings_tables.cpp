/*
 * Describes five settings editors as data: for each, rows that tie controls to image bytes, and
 * rows that pair the editor's own bytes or bits with the defaults buffer. The tables are built on
 * first use and then shared as constants. Three functions move values through them: showing reads
 * the image, or a scratch copy overlaid with the defaults; storing writes the fields into the
 * image; saving defaults stores into such a scratch copy and moves the editor's share back. Row
 * order matters, because storing follows it and stops at the first refusal.
 */
#include "core/editors/settings_tables.h"

#include <array>
#include <cstdio>

#include "core/editors/autodial_code.h"
#include "core/editors/icon_choice.h"
#include "core/editors/prox_code.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

// Image bytes of the settings area these editors own, with the defaults byte of each.
constexpr std::size_t kContrastByte = 7134, kContrastDefault = 576;
constexpr std::size_t kAltimeterByte = 7136, kAltimeterDefault = 578;  // and 7137
// No defaults constant is needed: the four-byte range from the altimeter byte also covers these
// two, with defaults at 580 and 581.
constexpr std::size_t kBarometerByte = 7138;                           // and 7139
constexpr std::size_t kProxLevelByte = 7145, kProxLevelDefault = 587;
constexpr std::size_t kProxEnabledByte = 7147, kProxEnabledDefault = 589;
constexpr std::size_t kProxIdByte = 7148;
constexpr std::size_t kSensorByte = 7164, kSensorDefault = 606;
constexpr std::size_t kIconBytes = 7165, kIconDefaults = 607;
constexpr std::size_t kTimerByte = 7182, kTimerDefault = 624;
constexpr std::size_t kSymbolByte = 7183, kSymbolTextBytes = 7184;  // 7184..7191
constexpr std::size_t kSymbolTextSize = 8;
constexpr std::size_t kAutodialDefaults = 634;
constexpr std::size_t kWxNameDefaults = 496;
constexpr std::size_t kSquelchByte = 7442, kSquelchDefault = 794;
constexpr std::size_t kSmeterByte = 7443;
constexpr std::size_t kFlags1 = 7444, kFlags1Default = 796;  // bit 0: autodial active
constexpr std::size_t kFlags2 = 7445, kFlags2Default = 797;  // bit 6: imperial units
constexpr std::size_t kFlags3 = 7446, kFlags3Default = 798;  // bit 3: PROX answering station
constexpr std::uint8_t kAutodialBit = 0x01, kUnitsBit = 0x40, kProxRoleBit = 0x08;

// Both ends are included, so Numbers(0, 15) gives sixteen entries.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> v;
  for (int n = from; n <= to; ++n) v.push_back(std::to_string(n));
  return v;
}

std::vector<std::string> TimerEntries() {
  std::vector<std::string> v;
  // Gives 145 entries in ten-minute steps from 00:00 to 24:00; k = 13 gives 13 / 6 = 2 hours and 1
  // * 10 minutes, " 02:10".
  for (int k = 0; k <= 144; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", k / 6, (k % 6) * 10);
    v.push_back(text);
  }
  return v;
}

FieldRow List(int control, std::size_t offset, std::vector<std::string> entries, int bias = 0) {
  FieldRow r{control, FieldKind::List, offset};
  r.count = static_cast<int>(entries.size());
  r.bias = bias;
  r.entries = std::move(entries);
  return r;
}

// The size is not always a count of image bytes: the Number16 rows pass 3 although each value
// takes two bytes.
FieldRow Edit(int control, FieldKind kind, std::size_t offset, int size) {
  FieldRow r{control, kind, offset};
  r.size = size;
  return r;
}

EditorTables MakeSettingTables() {
  using namespace setting;
  EditorTables t;
  t.fields = {
      List(kSquelch, kSquelchByte, Numbers(0, 15)),
      List(kSmeterSquelch, kSmeterByte, Numbers(0, 8)),
      List(kTimer, kTimerByte, TimerEntries()),
      List(kSensorDisplay, kSensorByte,
           {"None", "Temp", "Baro", "Alti", "Temp+Baro", "Temp+Alti", "All"}),
      // The item texts are the radio display font's codes of the symbols; the list draws pictures.
      List(kSymbol, kSymbolByte, {" \x9A", " \x97", " \x16", " =", " \x10", " -", "Chr"}),
      List(kContrast, kContrastByte, Numbers(1, 10), 6),
      Edit(kAltimeterOffset, FieldKind::Number16, kAltimeterByte, 3),
      Edit(kBarometerOffset, FieldKind::Number16, kBarometerByte, 3),
      FieldRow{kMetric, FieldKind::RadioBit, kFlags2, kUnitsBit, 2},
      Edit(kSymbolText, FieldKind::ZeroText, kSymbolTextBytes, kSymbolTextSize),
  };
  AddDefaultsRange(t.defaults, kContrastByte, kContrastDefault, 1);
  AddDefaultsRange(t.defaults, kAltimeterByte, kAltimeterDefault, 4);
  AddDefaultsRange(t.defaults, kSensorByte, kSensorDefault, 1);
  // Ten bytes, 7182 to 7191: the timer, the symbol and the eight bytes of symbol text.
  AddDefaultsRange(t.defaults, kTimerByte, kTimerDefault, 10);
  AddDefaultsRange(t.defaults, kSquelchByte, kSquelchDefault, 2);
  // Bit 6 alone; the main view's mask for this byte, 0xBF, leaves out the same bit, so neither
  // editor claims the other's settings.
  t.defaults.push_back({kFlags2, kFlags2Default, kUnitsBit});
  return t;
}

EditorTables MakeProxTables() {
  using namespace prox;
  EditorTables t;
  t.fields = {
      FieldRow{kEnabled, FieldKind::CheckByte, kProxEnabledByte},
      Edit(kIdentifier, FieldKind::ProxText, kProxIdByte, kProxIdSize),
      FieldRow{kLevel1, FieldKind::RadioByte, kProxLevelByte, 0xFF, 3},
      FieldRow{kCalling, FieldKind::RadioBit, kFlags3, kProxRoleBit, 2},
  };
  AddDefaultsRange(t.defaults, kProxLevelByte, kProxLevelDefault, 1);
  // 1 + 16 bytes, 7147 to 7163: the enabled byte and the identifier, ending just before the sensor
  // byte at 7164.
  AddDefaultsRange(t.defaults, kProxEnabledByte, kProxEnabledDefault, 1 + kProxIdSize);
  t.defaults.push_back({kFlags3, kFlags3Default, kProxRoleBit});
  return t;
}

EditorTables MakeAutodialTables() {
  using namespace autodial;
  EditorTables t;
  for (int i = 0; i < img::kAutodialCount; ++i) {
    t.fields.push_back(Edit(kFirstMemory + i, FieldKind::Autodial,
                            img::kAutodial + img::kAutodialSize * i, kAutodialMemorySize));
  }
  // Placed after the memories, so a refusal in one of them ends the store before the active bit is
  // written.
  t.fields.push_back(FieldRow{kActive, FieldKind::CheckBit, kFlags1, kAutodialBit});
  // One range suffices because the memories lie back to back, kAutodialSize bytes apart.
  AddDefaultsRange(t.defaults, img::kAutodial, kAutodialDefaults,
                   img::kAutodialSize * img::kAutodialCount);
  t.defaults.push_back({kFlags1, kFlags1Default, kAutodialBit});
  return t;
}

EditorTables MakeWxNamesTables() {
  EditorTables t;
  // Control ids run up from 101 and 111 is the Use Defaults button, so there is room for ten
  // names.
  for (int i = 0; i < img::kWxNameCount; ++i) {
    t.fields.push_back(Edit(wxnames::kFirstName + i, FieldKind::BlankText,
                            img::kWxNames + img::kWxNameSize * i, img::kWxNameSize));
  }
  AddDefaultsRange(t.defaults, img::kWxNames, kWxNameDefaults,
                   img::kWxNameSize * img::kWxNameCount);
  return t;
}

EditorTables MakeIconTables() {
  EditorTables t;
  // Fifteen columns take controls 300 to 314 and image bytes 7165 to 7179; one more would collide
  // with button 315 and with the main view's byte 7180.
  for (int i = 0; i < kIconChoiceCount; ++i) {
    FieldRow r{icons::kFirstColumn + i, FieldKind::IconTop, kIconBytes + i};
    r.count = kPictureCount;
    t.fields.push_back(r);
  }
  AddDefaultsRange(t.defaults, kIconBytes, kIconDefaults, kIconChoiceCount);
  return t;
}

}  // namespace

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

int FieldIndex(const EditorTables& tables, int control) {
  for (std::size_t i = 0; i < tables.fields.size(); ++i)
    if (tables.fields[i].control == control)
      return static_cast<int>(i);
  return -1;
}

const FieldRow* FindField(const EditorTables& tables, int control) {
  int i = FieldIndex(tables, control);
  // The pointer goes into the table's own vector and holds only as long as that vector is not
  // changed.
  return i < 0 ? nullptr : &tables.fields[i];
}

std::vector<FieldValue> EditorValues(const EditorTables& tables,
                                     std::span<const std::uint8_t, kImageSize> image,
                                     const DefaultsBuffer& defaults, bool useDefaults,
                                     const ShowOptions& options) {
  if (!useDefaults)
    return ShowFields(tables.fields, image, options);
  // The overlay goes into a scratch copy, leaving the image untouched; bytes outside the editor's
  // defaults rows still show the image's values.
  std::array<std::uint8_t, kImageSize> scratch;
  std::copy(image.begin(), image.end(), scratch.begin());
  ApplyDefaultsRows(tables.defaults, defaults, scratch);
  return ShowFields(tables.fields, scratch, options);
}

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
  // Runs whether or not a field was refused. The rows limit what comes back, so image bytes copied
  // into the scratch from outside the editor's share do not reach the defaults buffer.
  SaveDefaultsRows(tables.defaults, scratch, defaults);
  return stored;
}

}  // namespace zq4
