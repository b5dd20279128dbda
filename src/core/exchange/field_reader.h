// Reading an import file: whole lines of any length, and the fields of one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/exchange/import_definitions.h"

namespace zq4 {

// Cuts a line into fields. The field separator ends a field outside a quoted stretch; the text
// separator opens and closes a quoted stretch and is not copied; inside a quoted stretch a doubled
// text separator stands for one literal text separator (so our own export reads back). Two field
// separators in a row give an empty field; a separator at the very end of a line gives no empty
// last field; a line that ends inside a quoted stretch ends its last field there.
//
// Fields are cut on the line's own bytes and each field is then decoded on its own into radio
// text by Utf8ToRadioText (core/common/radio_text.h): strict UTF-8 through the program's one
// mapping, or, for a field that is not valid UTF-8, its bytes as Latin-1. A separator beyond
// ASCII matches its UTF-8 form as well as its single byte.
class FieldReader {
 public:
  explicit FieldReader(const ImportOptions& options);

  // Starts reading `line` (which must outlive the reading; one line feed, or a carriage return
  // and line feed, at its end are dropped) and returns its first field in `field`. False when
  // the line has no fields.
  bool NextField(std::string_view line, std::string& field);
  // Returns the following field of the same line; false when there are no more.
  bool NextField(std::string& field);
  // Whether the field separator stands anywhere in `line`.
  bool HasFieldSeparator(std::string_view line) const;

 private:
  // The length of `separator` (`utf8`: its UTF-8 form beyond ASCII) at the current position, 0
  // when it does not stand there.
  std::size_t SeparatorAt(int separator, const std::string& utf8) const;

  std::string_view line_;
  std::size_t position_ = 0;
  int fieldSeparator_;
  int textSeparator_;
  std::string fieldSeparatorUtf8_;
  std::string textSeparatorUtf8_;
};

// Walks the lines of a text held in memory. Lines end at a line feed; a carriage return before
// it is dropped, so files with either line end read alike. A last line without a line feed
// counts; a line feed at the very end of the text gives no empty last line.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line);
  void Rewind() { position_ = 0; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// The number of lines a LineCursor gives for `text`.
std::size_t CountLines(std::string_view text);

}  // namespace zq4
