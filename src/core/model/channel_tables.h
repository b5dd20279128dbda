// The per-channel tables of the data file outside the image: the name entries and the comments.
// Entry i belongs to memory channel i + 1 (i = ChannelIndex). Texts read from them are bounded by
// their fields, whether or not a zero byte ends them.
#pragma once

#include <string>
#include <string_view>

#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr std::size_t kNameEntryTextMax = 8;
inline constexpr std::size_t kCommentTextMax = 31;

// The name entry of memory channel n (at most 8 bytes, up to the first zero byte); empty for a
// ChannelNumber that is no memory channel.
std::string GetChannelNameEntry(const RadioDataFile& file, int n);
// Stores at most 8 bytes of the text and a zero byte; the rest of the entry is left as it is.
void SetChannelNameEntry(RadioDataFile& file, int n, std::string_view text);

// The comment of memory channel n (at most 31 bytes, up to the first zero byte).
std::string GetChannelComment(const RadioDataFile& file, int n);
// Stores at most 31 bytes of the text and a zero byte.
void SetChannelComment(RadioDataFile& file, int n, std::string_view text);

// Byte offsets in the record of memory channel n's entries (n must be a memory channel).
std::size_t NameEntryOffset(const RadioDataFile& file, int n);
std::size_t CommentOffset(const RadioDataFile& file, int n);
std::size_t SummaryOffset(const RadioDataFile& file, int n);

}  // namespace zq4
