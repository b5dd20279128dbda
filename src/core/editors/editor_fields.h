// The fields of the settings editors as a table: for every field its name, its kind, its list
// of entries and its place in the image. One generic show and one generic store over the table
// hold every conversion rule of these fields, so the dialogs only move values to and from their
// widgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/common/number_text.h"  // Atoi, the conversion of the number fields
#include "core/model/radio_data_file.h"

namespace zq4 {

enum class FieldKind {
  List,       // index of the selected entry + bias as one byte; no selection stores 255 + bias
  CheckBit,   // check box on the bits of `mask`; the other bits of the byte are left alone
  CheckByte,  // check box on the whole byte: 1 checked, 0 not (shown checked for any non-zero)
  RadioByte,  // `count` buttons: the group's buttons in order store 0 .. count - 1; none
              // checked: unchanged
  RadioBit,   // two buttons: the first clears the bits of `mask`, the second sets them
  Number16,   // decimal edit: atoi of at most 9 characters, modulo 65536, high byte first
  ZeroText,   // text of `size` bytes, zero filled; shown up to the first zero
  BlankText,  // text of `size` bytes, blank padded and never terminated; shown without trailing
              // blanks
  ProxText,   // the PROX identifier in its 44-character code
  Autodial,   // one autodial memory; storing can fail with an input error
  IconTop,    // picture column: the top visible picture; values above 26 select nothing
};

// Who shows a settings field: the main view or one of the editors.
enum class FieldOwner { MainView, Settings, Prox, Autodial, WxNames, Icons };

inline constexpr std::size_t kNoDefaultsByte = static_cast<std::size_t>(-1);

struct FieldRow {
  FieldKind kind;
  std::size_t offset;  // image offset of the field's (first) byte
  std::uint8_t mask = 0xFF;
  int count = 0;                       // list entries or radio buttons
  int bias = 0;                        // stored value = index + bias
  int size = 0;                        // text bytes, or the most characters the edit accepts
  std::vector<std::string> entries{};  // list texts in order (radio bytes)
  int zeroAbove = -1;  // List: a stored value above this is shown as 0 (-1: no such rule)
  FieldOwner owner = FieldOwner::MainView;
  std::size_t defaults = kNoDefaultsByte;  // the defaults byte of the field's first byte
  // The field's name, by which the row is found, unique in its table; the desktop program gives
  // the field's control (a radio group: the box of its buttons) this object name (lowerCamelCase:
  // "squelch", "symbolText").
  std::string_view name{};
};

// How many image bytes a field stores: one for lists, buttons and check boxes, two for a number,
// `size` for a text or an autodial memory.
std::size_t FieldBytes(const FieldRow& row);
// The row named `name`, or nullptr.
const FieldRow* FindFieldNamed(std::span<const FieldRow> rows, std::string_view name);

// What a control shows: `index` for lists, check boxes (0/1), radio groups (the checked button,
// -1 none) and picture columns; `text` (radio bytes) for edits.
struct FieldValue {
  int index = -1;
  std::string text;
  bool operator==(const FieldValue&) const = default;
};

// How the autodial memories are shown ("*"/"#" or "E"/"F").
struct ShowOptions {
  bool autodialSymbols = true;
};

FieldValue ShowField(const FieldRow& row, std::span<const std::uint8_t, kImageSize> image,
                     const ShowOptions& options = {});

// Stores one value; only an autodial memory can refuse, with its input error.
Outcome StoreField(const FieldRow& row, const FieldValue& value,
                   std::span<std::uint8_t, kImageSize> image);

std::vector<FieldValue> ShowFields(std::span<const FieldRow> rows,
                                   std::span<const std::uint8_t, kImageSize> image,
                                   const ShowOptions& options = {});

struct FieldsStore {
  int failedRow = -1;  // the row that stopped the store (its control takes the focus), or -1
  Outcome outcome;
};

// Stores the values in table order and stops at the first refusal; rows before it are stored.
FieldsStore StoreFields(std::span<const FieldRow> rows, std::span<const FieldValue> values,
                        std::span<std::uint8_t, kImageSize> image);

}  // namespace zq4
