// The texts a radio data file keeps outside the image: the radio name and description of the
// header, the channel name entries and the channel comments. A file is outside input, so every
// text is read through one bounded accessor: it ends at the first zero byte or at the text's
// longest length inside its field, whichever comes first, and never reads past the field (the
// comment of channel 240 is the record's last 32 bytes). Texts are radio bytes; convert with
// RadioTextToUtf8 (core/common/radio_text.h) for display.
#pragma once

#include <cstddef>
#include <string_view>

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

// Field of channel index i (0..239) of the name or comment table; a name holds at most eight
// characters, a comment at most 31.
TextField ChannelNameField(int index);
TextField ChannelCommentField(int index);

// The text of a field: bytes up to the first zero byte or maxLength, whichever comes first.
std::string_view FieldText(const RadioDataFile& file, const TextField& field);
// Writes at most maxLength bytes of `text` followed by a zero byte; the bytes after the
// terminator are left as they were.
void SetFieldText(RadioDataFile& file, const TextField& field, std::string_view text);

inline std::string_view RadioNameText(const RadioDataFile& f) {
  return FieldText(f, kRadioNameField);
}
inline std::string_view DescriptionText(const RadioDataFile& f) {
  return FieldText(f, kDescriptionField);
}
// Channel index 0..239; any other index gives an empty text (and the setters do nothing).
std::string_view ChannelNameEntryText(const RadioDataFile& file, int index);
std::string_view ChannelCommentText(const RadioDataFile& file, int index);
void SetChannelNameEntryText(RadioDataFile& file, int index, std::string_view text);
void SetChannelCommentText(RadioDataFile& file, int index, std::string_view text);

}  // namespace zq4
