// The lines of a channel list, read as a stream: only the line at hand and one block of the file
// are held, so a long list costs no more memory than what is taken from it. A file's blocks pass
// through ListTextDecoder (a byte-order mark dropped, UTF-16 made UTF-8) on their way; lines are
// then cut as LineCursor cuts them (core/exchange/field_reader.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/document/file_read.h"
#include "core/exchange/field_reader.h"
#include "core/exchange/list_encoding.h"

namespace zq4 {

// A list larger than this is refused before it is read: 64 MiB hold more than a million
// channels, far beyond any list a radio takes from.
inline constexpr std::uint64_t kMaxListFileSize = 64u * 1024 * 1024;

// Where a list's lines come from: the file chosen for the import, open for the whole import, or
// a text held in memory (a list the program made itself).
struct ListSource {
  std::shared_ptr<const ReadableFile> file;
  std::string text;  // when there is no file
};

class ListLines {
 public:
  // From the first line of `source`, which must outlive the reading.
  explicit ListLines(const ListSource& source);
  // The next line, without its line end; the view holds until the next call. False at the end.
  bool Next(std::string_view& line);

 private:
  bool ReadBlock();

  const ReadableFile* file_;
  LineCursor memory_;
  ListTextDecoder decoder_;
  std::string block_;
  std::uint64_t offset_ = 0;  // of the file's next unread byte
  bool atEnd_ = false;
  std::string buffer_;
  std::size_t position_ = 0;  // of the next line in buffer_
};

// The number of lines ListLines gives for `source`.
std::size_t CountListLines(const ListSource& source);

}  // namespace zq4
