/*
 * Reads and writes the name and comment texts kept for each memory channel beside the image. An
 * accessor checks the channel number, turns it into a byte offset and passes the field's text
 * limit to the shared bounded-text helpers. The offset functions make no such check themselves.
 */
#include "core/model/channel_tables.h"

#include <algorithm>

#include "core/common/bounded_text.h"
#include "core/model/channel_slots.h"

namespace zq4 {

namespace {

std::string BoundedText(const RadioDataFile& file, std::size_t off, std::size_t max) {
  // The qualified name reaches the helper from bounded_text.h; unqualified, it would find this
  // function instead.
  return std::string(zq4::BoundedText(file.data() + off, max));
}

void PutText(RadioDataFile& file, std::size_t off, std::size_t max, std::string_view text) {
  PutBoundedText(file.data() + off, max, text);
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
  // Without this test a VFO or Home number would overwrite channel 1's entry, because ChannelIndex
  // gives 0 for it.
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
