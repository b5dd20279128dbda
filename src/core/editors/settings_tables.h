// The field tables and defaults shares of the five settings editors (Settings, PROX, Autodial,
// WX Names, Icon Select), and the editors' moves between fields, image and defaults buffer.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/editors/editor_defaults.h"
#include "core/editors/editor_fields.h"
#include "core/editors/settings_claims.h"

namespace zq4 {

struct EditorTables {
  FieldOwner owner;
  std::vector<FieldRow> fields;       // in the order OK stores them
  std::vector<CarriedBits> carried;   // what the defaults share moves beyond the fields' bits
  std::vector<DefaultsRow> defaults;  // the share: the bits of `fields` and `carried`
};

// Names `owner` in every field row and makes the defaults share from the rows.
EditorTables CompleteTables(FieldOwner owner, std::vector<FieldRow> fields,
                            std::vector<CarriedBits> carried = {});
// Every owner's claims on the settings bytes, the main view's and the five editors'.
std::vector<BitClaim> SettingsClaims();

const EditorTables& SettingTables();
const EditorTables& ProxTables();
const EditorTables& AutodialTables();
const EditorTables& WxNamesTables();
const EditorTables& IconTables();

namespace setting {
// The power-on symbol whose text is typed in the Settings dialog: the seventh entry, "Chr".
inline constexpr int kFreeTextSymbol = 6;
}  // namespace setting

// The row named `name`, or nullptr; its index in the table, or -1.
const FieldRow* FindField(const EditorTables& tables, std::string_view name);
int FieldIndex(const EditorTables& tables, std::string_view name);

// What the fields show for an image: its own values, or with `useDefaults` the defaults buffer's
// values for the editor's bytes.
std::vector<FieldValue> EditorValues(const EditorTables& tables,
                                     std::span<const std::uint8_t, kImageSize> image,
                                     const DefaultsBuffer& defaults, bool useDefaults,
                                     const ShowOptions& options = {});

// OK: the fields into the image, in table order, stopping at the first refusal.
FieldsStore StoreEditorValues(const EditorTables& tables, std::span<const FieldValue> values,
                              std::span<std::uint8_t, kImageSize> image);

// Save Defaults: the fields with the same conversions into the editor's bytes of the defaults
// buffer; a field that stores nothing (a radio group with no button checked) keeps its default,
// and a refusal keeps what the fields before it stored. The image is not changed.
FieldsStore SaveEditorDefaults(const EditorTables& tables, std::span<const FieldValue> values,
                               std::span<const std::uint8_t, kImageSize> image,
                               DefaultsBuffer& defaults);

}  // namespace zq4
