// The text form of a channel list before its lines are read. Spreadsheet programs save lists
// with a byte-order mark, some in UTF-16: a UTF-8 mark is dropped, and a list that starts with a
// UTF-16 mark (FF FE little-endian, FE FF big-endian) is turned into UTF-8. Every other list is
// passed on byte for byte; whether a field is UTF-8 or Latin-1 is decided field by field later
// (FieldReader).
#pragma once

#include <string>
#include <string_view>

namespace zq4 {

// Works on a list piece by piece, so a reader may feed it the file in blocks of any size.
class ListTextDecoder {
 public:
  // Appends what the next `bytes` of the file give to `out`.
  void Feed(std::string_view bytes, std::string& out);
  // The end of the file: appends what is still held (a list too short to carry a mark; a cut
  // UTF-16 unit or a lone surrogate, each as U+FFFD).
  void Finish(std::string& out);

 private:
  enum class Form { Unknown, Bytes, Utf16Le, Utf16Be };
  void Decide(std::string& out, bool atEnd);
  void FeedUtf16(std::string_view bytes, std::string& out);

  Form form_ = Form::Unknown;
  std::string head_;            // the first bytes, held until the form is known
  int pendingByte_ = -1;        // the first byte of a UTF-16 unit cut between two pieces
  char32_t highSurrogate_ = 0;  // a high surrogate waiting for its low one
};

// The whole list at once: `text` is replaced by the text the field reader reads.
void DecodeListText(std::string& text);

}  // namespace zq4
