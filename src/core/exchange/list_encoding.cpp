#include "core/exchange/list_encoding.h"

#include <algorithm>

#include "core/common/radio_text.h"

namespace zq4 {

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

void ListTextDecoder::Decide(std::string& out, bool atEnd) {
  std::string_view head = head_;
  if (head.starts_with(kUtf16LeMark) || head.starts_with(kUtf16BeMark)) {
    form_ = head.starts_with(kUtf16LeMark) ? Form::Utf16Le : Form::Utf16Be;
    std::string rest = head_.substr(2);
    head_.clear();
    FeedUtf16(rest, out);
    return;
  }
  if (head.starts_with(kUtf8Mark)) {
    form_ = Form::Bytes;
    out.append(head.substr(kUtf8Mark.size()));
    head_.clear();
    return;
  }
  // Undecided while the held bytes may still grow into a mark.
  if (!atEnd && kUtf8Mark.starts_with(head))
    return;
  if (!atEnd && (head == "\xFF" || head == "\xFE"))
    return;
  form_ = Form::Bytes;
  out += head_;
  head_.clear();
}

void ListTextDecoder::Feed(std::string_view bytes, std::string& out) {
  if (form_ == Form::Unknown) {
    const std::size_t take = std::min<std::size_t>(bytes.size(), 3 - head_.size());
    head_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    Decide(out, false);
    if (form_ == Form::Unknown)
      return;
  }
  if (form_ == Form::Bytes)
    out.append(bytes);
  else
    FeedUtf16(bytes, out);
}

void ListTextDecoder::FeedUtf16(std::string_view bytes, std::string& out) {
  std::size_t i = 0;
  while (true) {
    unsigned first, second;
    if (pendingByte_ >= 0) {
      if (i >= bytes.size())
        return;
      first = static_cast<unsigned>(pendingByte_);
      second = static_cast<unsigned char>(bytes[i]);
      pendingByte_ = -1;
      i += 1;
    } else if (i + 1 < bytes.size()) {
      first = static_cast<unsigned char>(bytes[i]);
      second = static_cast<unsigned char>(bytes[i + 1]);
      i += 2;
    } else {
      if (i < bytes.size())
        pendingByte_ = static_cast<unsigned char>(bytes[i]);
      return;
    }
    const char32_t unit = form_ == Form::Utf16Le ? (second << 8) | first : (first << 8) | second;
    if (highSurrogate_) {
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
        highSurrogate_ = 0;
        continue;
      }
      AppendUtf8(out, kReplacement);  // a high surrogate without its low one
      highSurrogate_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF)
      highSurrogate_ = unit;
    else if (unit >= 0xDC00 && unit <= 0xDFFF)
      AppendUtf8(out, kReplacement);  // a low surrogate on its own
    else
      AppendUtf8(out, unit);
  }
}

void ListTextDecoder::Finish(std::string& out) {
  if (form_ == Form::Unknown)
    Decide(out, true);
  if (highSurrogate_) {
    AppendUtf8(out, kReplacement);
    highSurrogate_ = 0;
  }
  if (pendingByte_ >= 0) {
    AppendUtf8(out, kReplacement);
    pendingByte_ = -1;
  }
}

void DecodeListText(std::string& text) {
  std::string_view view = text;
  if (view.starts_with(kUtf8Mark)) {
    text.erase(0, kUtf8Mark.size());  // no copy of a large list
    return;
  }
  if (!view.starts_with(kUtf16LeMark) && !view.starts_with(kUtf16BeMark))
    return;
  ListTextDecoder decoder;
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  decoder.Feed(text, out);
  decoder.Finish(out);
  text = std::move(out);
}

}  // namespace zq4
