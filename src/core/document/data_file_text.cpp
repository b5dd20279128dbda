/*
 * Reads and writes the channel names and comments kept in fixed tables of the record. An index is
 * turned into a TextField, giving offset, entry size and longest text, and the two field functions
 * work on any such field. The channel functions check the index first, because the field builders
 * do not.
 */
#include "core/document/data_file_text.h"

#include <algorithm>
#include <cstring>

namespace zq4 {

namespace {
bool IsChannelIndex(int index) {
  return index >= 0 && index < kChannelCount;
}
}  // namespace

TextField ChannelNameField(int index) {
  return {body::kNameTable + body::kNameEntry * static_cast<std::size_t>(index), body::kNameEntry,
          8};
}

TextField ChannelCommentField(int index) {
  // One byte of the entry is kept back for the terminating zero.
  return {body::kCommentTable + body::kCommentEntry * static_cast<std::size_t>(index),
          body::kCommentEntry, body::kCommentEntry - 1};
}

// The view points into the record itself: it must not outlive the file, and later writes to the
// field show through it. A field without a zero gives maxLength bytes.
std::string_view FieldText(const RadioDataFile& file, const TextField& field) {
  const char* start = reinterpret_cast<const char*>(file.data() + field.offset);
  const void* nul = std::memchr(start, 0, field.maxLength);
  std::size_t length =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - start) : field.maxLength;
  return {start, length};
}

void SetFieldText(RadioDataFile& file, const TextField& field, std::string_view text) {
  std::size_t length = std::min(text.size(), field.maxLength);
  std::copy_n(text.begin(), length, file.bytes.begin() + field.offset);
  // With text of full length this writes at offset + maxLength, so the entry must be longer than
  // maxLength.
  file.bytes[field.offset + length] = 0;
}

std::string_view ChannelNameEntryText(const RadioDataFile& file, int index) {
  return IsChannelIndex(index) ? FieldText(file, ChannelNameField(index)) : std::string_view{};
}

std::string_view ChannelCommentText(const RadioDataFile& file, int index) {
  return IsChannelIndex(index) ? FieldText(file, ChannelCommentField(index)) : std::string_view{};
}

void SetChannelNameEntryText(RadioDataFile& file, int index, std::string_view text) {
  // An index outside the table is ignored, leaving the record unchanged.
  if (IsChannelIndex(index))
    SetFieldText(file, ChannelNameField(index), text);
}

void SetChannelCommentText(RadioDataFile& file, int index, std::string_view text) {
  if (IsChannelIndex(index))
    SetFieldText(file, ChannelCommentField(index), text);
}

}  // namespace zq4
