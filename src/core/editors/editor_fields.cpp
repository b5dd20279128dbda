/*
 * Converts settings fields between their bytes in the radio image and the index or text a control
 * shows, steered by one table row per field. ShowField and StoreField switch on the row's kind and
 * work at its offset; ShowFields and StoreFields run them over a whole table, matching values to
 * rows by position. Nothing is kept between calls, so the image is the only state. Offsets and
 * sizes are taken from the row as they are, so a table must keep each field inside the image.
 */
#include "core/editors/editor_fields.h"

#include "core/editors/autodial_code.h"
#include "core/editors/icon_choice.h"
#include "core/editors/prox_code.h"
#include "core/editors/text_fields.h"

namespace zq4 {

namespace {

std::span<const std::uint8_t> Bytes(std::span<const std::uint8_t, kImageSize> image,
                                    const FieldRow& row) {
  return image.subspan(row.offset, static_cast<std::size_t>(row.size));
}

std::uint8_t SetBits(std::uint8_t byte, std::uint8_t mask, bool on) {
  return on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

}  // namespace

// Unnamed rows are skipped, so an empty name finds nothing; if a name occurs twice, the first row
// wins.
const FieldRow* FindFieldNamed(std::span<const FieldRow> rows, std::string_view name) {
  for (const FieldRow& row : rows)
    if (!row.name.empty() && row.name == name)
      return &row;
  return nullptr;
}

// Autodial rows must carry kAutodialMemorySize in `size`: this count comes from the row, while
// ShowField reads that constant's length whatever the row says.
std::size_t FieldBytes(const FieldRow& row) {
  switch (row.kind) {
    case FieldKind::Number16:
      return 2;
    case FieldKind::ZeroText:
    case FieldKind::BlankText:
    case FieldKind::ProxText:
    case FieldKind::Autodial:
      return static_cast<std::size_t>(row.size);
    default:
      return 1;
  }
}

FieldValue ShowField(const FieldRow& row, std::span<const std::uint8_t, kImageSize> image,
                     const ShowOptions& options) {
  FieldValue v;
  const std::uint8_t byte = image[row.offset];
  switch (row.kind) {
    case FieldKind::List: {
      int stored = byte;
      // The replacement comes before the bias is taken off: with a limit of 6 and bias 0, a byte
      // of 200 becomes 0 and shows entry 0.
      if (row.zeroAbove >= 0 && stored > row.zeroAbove)
        stored = 0;
      int index = stored - row.bias;
      // With bias 1 and three entries, bytes 1 to 3 give 0 to 2, while byte 0 or 4 selects
      // nothing.
      v.index = index >= 0 && index < row.count ? index : -1;
      break;
    }
    case FieldKind::CheckBit:
      v.index = (byte & row.mask) ? 1 : 0;
      break;
    case FieldKind::CheckByte:
      v.index = byte != 0 ? 1 : 0;
      break;
    case FieldKind::RadioByte:
      v.index = byte < row.count ? byte : -1;
      break;
    case FieldKind::RadioBit:
      v.index = (byte & row.mask) ? 1 : 0;
      break;
    case FieldKind::Number16:
      // High byte first: bytes 1 and 44 show as 300.
      v.text = std::to_string(256 * byte + image[row.offset + 1]);
      break;
    case FieldKind::ZeroText:
      v.text = ShowZeroFilledText(Bytes(image, row));
      break;
    case FieldKind::BlankText:
      v.text = ShowWxName(Bytes(image, row));
      break;
    case FieldKind::ProxText:
      v.text = DecodeProxId(image.subspan(row.offset).first<kProxIdSize>());
      break;
    case FieldKind::Autodial:
      v.text = FormatAutodial(image.subspan(row.offset).first<kAutodialMemorySize>(),
                              options.autodialSymbols);
      break;
    case FieldKind::IconTop:
      v.index = IconEntryOf(byte);
      break;
  }
  return v;
}

Outcome StoreField(const FieldRow& row, const FieldValue& value,
                   std::span<std::uint8_t, kImageSize> image) {
  std::uint8_t& byte = image[row.offset];
  switch (row.kind) {
    case FieldKind::List:
      // No selection (-1) with bias 0 wraps to 255, which ShowField shows as -1 again unless
      // zeroAbove turns it into 0 first.
      byte = static_cast<std::uint8_t>(value.index + row.bias);
      break;
    case FieldKind::CheckBit:
      byte = SetBits(byte, row.mask, value.index == 1);
      break;
    case FieldKind::CheckByte:
      byte = value.index == 1 ? 1 : 0;
      break;
    case FieldKind::RadioByte:
      // Without this test an unchecked group (-1) would be stored as 255 and overwrite the byte it
      // could not show.
      if (value.index >= 0 && value.index < row.count)
        byte = static_cast<std::uint8_t>(value.index);
      break;
    case FieldKind::RadioBit:
      if (value.index == 0 || value.index == 1)
        byte = SetBits(byte, row.mask, value.index == 1);
      break;
    case FieldKind::Number16: {
      // Nine digits still fit an int, and the cast keeps the low 16 bits: "70000" becomes 4464,
      // stored as 17 and 112.
      auto n = static_cast<std::uint16_t>(Atoi(std::string_view(value.text).substr(0, 9)));
      byte = static_cast<std::uint8_t>(n >> 8);
      image[row.offset + 1] = static_cast<std::uint8_t>(n);
      break;
    }
    case FieldKind::ZeroText:
      StoreFixedText(value.text, image.subspan(row.offset, row.size), 0);
      break;
    case FieldKind::BlankText:
      StoreFixedText(value.text, image.subspan(row.offset, row.size), ' ');
      break;
    case FieldKind::ProxText: {
      ProxId id = EncodeProxId(value.text);
      std::copy(id.begin(), id.end(), image.begin() + row.offset);
      break;
    }
    case FieldKind::Autodial: {
      AutodialMemory memory;
      // Parsed into a local first, so a refused text leaves the memory's bytes in the image
      // untouched.
      Outcome parsed = ParseAutodial(value.text, memory);
      if (!parsed.ok)
        return parsed;
      std::copy(memory.begin(), memory.end(), image.begin() + row.offset);
      break;
    }
    case FieldKind::IconTop:
      // No selection stores 0, so showing a byte of 30 and storing it back changes it to 0.
      byte = IconValueOf(value.index);
      break;
  }
  return Outcome::Success();
}

std::vector<FieldValue> ShowFields(std::span<const FieldRow> rows,
                                   std::span<const std::uint8_t, kImageSize> image,
                                   const ShowOptions& options) {
  std::vector<FieldValue> values;
  values.reserve(rows.size());
  for (const FieldRow& row : rows) values.push_back(ShowField(row, image, options));
  return values;
}

FieldsStore StoreFields(std::span<const FieldRow> rows, std::span<const FieldValue> values,
                        std::span<std::uint8_t, kImageSize> image) {
  FieldsStore result;
  // Stops at the shorter list. Rows stored before a refusal are not undone, so a caller that needs
  // all or nothing must pass a copy of the image.
  for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i) {
    Outcome stored = StoreField(rows[i], values[i], image);
    if (!stored.ok) {
      result.failedRow = static_cast<int>(i);
      result.outcome = std::move(stored);
      break;
    }
  }
  return result;
}

}  // namespace zq4
