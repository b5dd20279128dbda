/*
 * Cuts a channel list into lines on demand, from a text in memory or from a file. For a file, Next
 * searches buffer_ for a line feed and calls ReadBlock, which drops used text and appends another
 * decoded block, until one is found or the file ends.
 */
#include "core/exchange/list_lines.h"

#include <algorithm>

namespace zq4 {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}  // namespace

ListLines::ListLines(const ListSource& source)
    : file_(source.file.get()), memory_(source.file ? std::string_view() : source.text) {}

bool ListLines::ReadBlock() {
  if (atEnd_)
    return false;
  // Drop the lines already given, keep the start of the line at hand.
  buffer_.erase(0, position_);
  position_ = 0;
  const std::size_t had = buffer_.size();
  block_.resize(kBlockSize);
  const std::size_t got = file_->ReadAt(offset_, block_.data(), kBlockSize);
  offset_ += got;
  if (got == 0) {
    atEnd_ = true;
    decoder_.Finish(buffer_);
  } else {
    decoder_.Feed(std::string_view(block_).substr(0, got), buffer_);
  }
  // A block may add no text because the decoder still holds it, so only an unchanged buffer at the
  // file's end stops the reading.
  return buffer_.size() > had || !atEnd_;
}

bool ListLines::Next(std::string_view& line) {
  if (!file_)
    return memory_.Next(line);
  std::size_t searchFrom = position_;
  std::size_t end;
  for (;;) {
    end = buffer_.find('\n', searchFrom);
    if (end != std::string::npos)
      break;
    searchFrom = buffer_.size() - position_;  // where the search goes on after ReadBlock
    if (!ReadBlock()) {
      if (position_ >= buffer_.size())
        return false;
      end = buffer_.size();  // a last line without a line feed
      break;
    }
    searchFrom += position_;
  }
  line = std::string_view(buffer_).substr(position_, end - position_);
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  // After a last line without a line feed, end + 1 would pass the buffer's end and the next call's
  // subtraction would wrap.
  position_ = std::min(end + 1, buffer_.size());
  return true;
}

std::size_t CountListLines(const ListSource& source) {
  if (!source.file)
    return CountLines(source.text);
  std::size_t lines = 0;
  std::string_view line;
  for (ListLines reader(source); reader.Next(line);) ++lines;
  return lines;
}

}  // namespace zq4
