/*
 * Splits text into lines and lines into fields. LineCursor walks a text line by line; FieldReader
 * takes a line, keeps its position in it and returns one further field per call, so the call that
 * passes the line must come first.
 */
#include "core/exchange/field_reader.h"

#include <algorithm>

#include "core/common/radio_text.h"

namespace zq4 {

bool FieldReader::NextField(std::string_view line, std::string& field) {
  // The feed goes first, as a carriage return before it is at the end only once the feed is gone.
  if (!line.empty() && line.back() == '\n')
    line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  line_ = line;
  position_ = 0;
  return NextField(field);
}

bool FieldReader::NextField(std::string& field) {
  field.clear();
  // A field separator at the very end therefore yields no further empty field after it.
  if (position_ >= line_.size())
    return false;
  bool quoted = false;
  while (position_ < line_.size()) {
    int c = static_cast<unsigned char>(line_[position_]);
    if (c == textSeparator_) {
      // Inside quoted text a doubled text separator stands for one: with double quotes, "a""b"
      // reads as a"b.
      if (quoted && position_ + 1 < line_.size() &&
          static_cast<unsigned char>(line_[position_ + 1]) == textSeparator_) {
        field.push_back(line_[position_]);
        position_ += 2;
      } else {
        quoted = !quoted;
        ++position_;
      }
    } else if (c == fieldSeparator_ && !quoted) {
      ++position_;
      return true;
    } else {
      field.push_back(line_[position_]);
      ++position_;
    }
  }
  return true;
}

bool LineCursor::Next(std::string_view& line) {
  if (position_ >= text_.size())
    return false;
  std::size_t end = text_.find('\n', position_);
  std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
  if (end == std::string_view::npos)
    end = text_.size();
  line = text_.substr(position_, end - position_);
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  position_ = next;
  return true;
}

std::size_t CountLines(std::string_view text) {
  if (text.empty())
    return 0;
  std::size_t feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  // A last line without a feed still counts: one feed with text after it makes two lines.
  return text.back() == '\n' ? feeds : feeds + 1;
}

std::string_view RadioLine(std::string_view raw, std::string& scratch) {
  bool ascii = std::all_of(raw.begin(), raw.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii)
    return raw;
  scratch = Utf8ToRadioText(raw);
  // The result points into scratch, so the caller must keep scratch unchanged while using it.
  return scratch;
}

}  // namespace zq4
