// The texts of the data file header: the radio name and the description. Texts are radio bytes
// read through the one bounded accessor (core/common/bounded_text.h); convert with
// RadioTextToUtf8 (core/common/radio_text.h) for display. The channel name entries and comments
// have their accessors in core/model/channel_tables.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/common/bounded_text.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// A NUL-terminated text field of the record: where it lies and how long its text may be.
struct TextField {
  std::size_t offset;
  std::size_t size;       // bytes of the field
  std::size_t maxLength;  // longest text; always below size, so a terminator fits
};

inline constexpr TextField kRadioNameField{hdr::kRadioName, hdr::kRadioNameSize, 39};
inline constexpr TextField kDescriptionField{hdr::kDescription, hdr::kDescriptionSize, 79};

inline std::string_view FieldText(const RadioDataFile& file, const TextField& field) {
  return BoundedText(file.data() + field.offset, field.maxLength);
}
inline void SetFieldText(RadioDataFile& file, const TextField& field, std::string_view text) {
  PutBoundedText(file.data() + field.offset, field.maxLength, text);
}

inline std::string_view RadioNameText(const RadioDataFile& f) {
  return FieldText(f, kRadioNameField);
}
inline std::string_view DescriptionText(const RadioDataFile& f) {
  return FieldText(f, kDescriptionField);
}
inline void SetDescriptionText(RadioDataFile& f, std::string_view text) {
  SetFieldText(f, kDescriptionField, text);
}

}  // namespace zq4
