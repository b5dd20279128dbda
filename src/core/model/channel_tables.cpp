#include "core/model/channel_tables.h"

#include <algorithm>

#include "core/model/channel_slots.h"

namespace zq4 {

namespace {

std::string BoundedText(const RadioDataFile& file, std::size_t off, std::size_t max) {
  const auto* first = file.data() + off;
  const auto* last = std::find(first, first + max, 0);
  return std::string(first, last);
}

void PutText(RadioDataFile& file, std::size_t off, std::size_t max, std::string_view text) {
  std::size_t i = 0;
  for (; i < text.size() && i < max && text[i] != '\0'; ++i)
    file.SetU8(off + i, static_cast<std::uint8_t>(text[i]));
  file.SetU8(off + i, 0);
}

}  // namespace

std::size_t NameEntryOffset(const RadioDataFile& file, int n) {
  return body::kNameTable + body::kNameEntry * static_cast<std::size_t>(ChannelIndex(file, n));
}
std::size_t CommentOffset(const RadioDataFile& file, int n) {
  return body::kCommentTable +
         body::kCommentEntry * static_cast<std::size_t>(ChannelIndex(file, n));
}
std::size_t SummaryOffset(const RadioDataFile& file, int n) {
  return body::kSummaryTable +
         body::kSummaryEntry * static_cast<std::size_t>(ChannelIndex(file, n));
}

std::string GetChannelNameEntry(const RadioDataFile& file, int n) {
  if (!IsMemoryChannel(file, n))
    return {};
  return BoundedText(file, NameEntryOffset(file, n), kNameEntryTextMax);
}

void SetChannelNameEntry(RadioDataFile& file, int n, std::string_view text) {
  if (IsMemoryChannel(file, n))
    PutText(file, NameEntryOffset(file, n), kNameEntryTextMax, text);
}

std::string GetChannelComment(const RadioDataFile& file, int n) {
  if (!IsMemoryChannel(file, n))
    return {};
  return BoundedText(file, CommentOffset(file, n), kCommentTextMax);
}

void SetChannelComment(RadioDataFile& file, int n, std::string_view text) {
  if (IsMemoryChannel(file, n))
    PutText(file, CommentOffset(file, n), kCommentTextMax, text);
}

}  // namespace zq4
