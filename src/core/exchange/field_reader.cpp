/*
 * Splits imported text into lines and lines into fields. The two-argument NextField takes a new
 * line and returns its first field; the one-argument form then goes on from position_ until it
 * returns false. LineCursor walks a whole text line by line, and CountLines gives the number of
 * lines that walk yields.
 */
#include "core/exchange/field_reader.h"

#include <algorithm>

#include "core/common/radio_text.h"

namespace zq4 {

bool FieldReader::NextField(std::string_view line, std::string& field) {
  // The line feed must go first, or the carriage return of a CR LF pair would not be last and
  // would stay in the field.
  if (!line.empty() && line.back() == '\n')
    line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  line_ = line;
  position_ = 0;
  return NextField(field);
}

namespace {
// A separator beyond ASCII is a character: its UTF-8 form is matched as well as its single
// Latin-1 byte.
std::string Utf8Form(int separator) {
  std::string text;
  if (separator >= 0x80)
    AppendUtf8(text, static_cast<char32_t>(separator));
  return text;
}
}  // namespace

FieldReader::FieldReader(const ImportOptions& options)
    : fieldSeparator_(options.fieldSeparator),
      textSeparator_(options.textSeparator),
      fieldSeparatorUtf8_(Utf8Form(options.fieldSeparator)),
      textSeparatorUtf8_(Utf8Form(options.textSeparator)) {}

// Gives the length in bytes of the separator at the current position, or 0 for none: with
// separator 0xB1, the bytes C2 B1 give 2 and a lone B1 gives 1.
std::size_t FieldReader::SeparatorAt(int separator, const std::string& utf8) const {
  if (separator == kNoSeparator || position_ >= line_.size())
    return 0;
  if (!utf8.empty() && line_.substr(position_).starts_with(utf8))
    return utf8.size();
  return static_cast<unsigned char>(line_[position_]) == separator ? 1 : 0;
}

// Quoting is not considered, so a separator inside quoted text counts too.
bool FieldReader::HasFieldSeparator(std::string_view line) const {
  if (fieldSeparator_ == kNoSeparator)
    return false;
  if (!fieldSeparatorUtf8_.empty() && line.find(fieldSeparatorUtf8_) != std::string_view::npos)
    return true;
  return line.find(static_cast<char>(fieldSeparator_)) != std::string_view::npos;
}

bool FieldReader::NextField(std::string& field) {
  field.clear();
  // With a comma as separator, "a,,b" gives three fields but "a," only one, because nothing is
  // left after its comma.
  if (position_ >= line_.size())
    return false;
  // The field is cut out of the line's own bytes; only then is it decoded, so no byte sequence
  // can turn into a separator.
  bool quoted = false;
  bool ascii = true;
  while (position_ < line_.size()) {
    // A text separator switches quoting anywhere in a field, so with double quotes and commas
    // a"b,c"d reads as the single field ab,cd.
    if (std::size_t text = SeparatorAt(textSeparator_, textSeparatorUtf8_)) {
      position_ += text;
      if (quoted && SeparatorAt(textSeparator_, textSeparatorUtf8_)) {
        field.append(line_.substr(position_ - text, text));  // a doubled one stands for itself
        ascii = ascii && text == 1 && textSeparator_ < 0x80;
        position_ += text;
      } else {
        quoted = !quoted;
      }
    } else if (std::size_t sep = quoted ? 0 : SeparatorAt(fieldSeparator_, fieldSeparatorUtf8_)) {
      position_ += sep;
      break;
    } else {
      const char c = line_[position_];
      ascii = ascii && static_cast<unsigned char>(c) < 0x80;
      field.push_back(c);
      ++position_;
    }
  }
  if (!ascii)
    field = Utf8ToRadioText(field);
  return true;
}

bool LineCursor::Next(std::string_view& line) {
  if (position_ >= text_.size())
    return false;
  std::size_t end = text_.find('\n', position_);
  // Without a closing line feed the rest of the text is the last line; after a closing one no
  // empty line follows.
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
  // Text after the last line feed is one more line, so two lines count as 2 with or without a
  // closing feed.
  return text.back() == '\n' ? feeds : feeds + 1;
}

}  // namespace zq4
