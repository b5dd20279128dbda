/*
 * Stores the report as length-prefixed lines in one byte buffer and reads them back. The calls go
 * ReportStart, the appends, then ReportFinish; the started, failed and finished flags turn an
 * append or a finish outside that order into a no-op. Failures go through Fail, which drops the
 * buffer. The iterator yields lines only from a complete report, so a failed or unfinished one
 * reads as empty.
 */
#include "core/print/report_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/common/radio_text.h"

namespace zq4 {

namespace {

// Bytes one line takes: its length, its bytes and the NUL.
constexpr std::size_t LineBytes(std::size_t length) {
  return 2 + length + 1;
}
constexpr std::size_t kMarkerBytes = 2;

void Fail(ReportText& text) {
  // Swapping with an empty vector gives the memory back, which clear() would not.
  std::vector<std::uint8_t>().swap(text.buffer);
  text.used = 0;
  text.failed = true;
}

void PutU16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

void ReportStart(ReportText& text) {
  text = ReportText{};
  text.started = true;
  try {
    text.buffer.resize(kReportInitialSize);
  } catch (const std::bad_alloc&) {
    Fail(text);
  }
}

void ReportAdd(ReportText& text, std::string_view line) {
  if (!text.started || text.failed || text.finished)
    return;
  // A line of 2496 bytes takes 2499 with its length and NUL, just under one growth step of 2500,
  // and its length can never equal the 0xFFFF end marker.
  if (line.size() > kReportMaxLine) {
    Fail(text);
    return;
  }
  // The end marker always keeps its room, so one step is enough for any line that is allowed.
  if (text.used + LineBytes(line.size()) + kMarkerBytes > text.buffer.size()) {
    std::size_t grown = text.buffer.size() + kReportGrowStep;
    // Sizes run 5000, 7500 and so on; 57500 is the last one accepted.
    if (grown >= kReportSizeLimit) {
      Fail(text);
      return;
    }
    try {
      text.buffer.resize(grown);
    } catch (const std::bad_alloc&) {
      Fail(text);
      return;
    }
  }
  // Taken only now, since growing may have moved the buffer.
  std::uint8_t* at = text.buffer.data() + text.used;
  PutU16(at, static_cast<std::uint16_t>(line.size()));
  if (!line.empty())
    std::memcpy(at + 2, line.data(), line.size());
  at[2 + line.size()] = 0;
  text.used += LineBytes(line.size());
}

void ReportAddFormat(ReportText& text, const char* format, ...) {
  if (!text.started || text.failed || text.finished)
    return;
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    Fail(text);
    return;
  }
  std::string line(static_cast<std::size_t>(length), '\0');
  std::vsnprintf(line.data(), line.size() + 1, format, again);
  va_end(again);
  ReportAdd(text, line);
}

void ReportFinish(ReportText& text) {
  if (!text.started || text.failed || text.finished)
    return;
  // ReportAdd keeps these two bytes free after each line, so no growth is needed here.
  PutU16(text.buffer.data() + text.used, kReportEndMarker);
  text.finished = true;
  std::size_t size = text.used + kMarkerBytes;
  if (text.buffer.size() - size >= kReportShrinkSlack) {
    text.buffer.resize(size);
    text.buffer.shrink_to_fit();
  }
}

void FreeReport(ReportText& text) {
  text = ReportText{};
}

ReportLines::iterator::iterator(const ReportText* text, std::size_t pos) : text_(text), pos_(pos) {
  Read();
}

ReportLines::iterator& ReportLines::iterator::operator++() {
  // Uses the length of the line just read, so it must come before Read replaces it.
  pos_ += LineBytes(line_.size());
  Read();
  return *this;
}

// Takes the line at pos_, or moves to the end at the end marker or at anything that does not fit
// the buffer.
void ReportLines::iterator::Read() {
  if (text_ == nullptr || !ReportComplete(*text_)) {
    pos_ = kAtEnd;
    return;
  }
  const auto& b = text_->buffer;
  if (pos_ + 2 > b.size()) {
    pos_ = kAtEnd;
    return;
  }
  std::size_t length = b[pos_] | (b[pos_ + 1] << 8);
  if (length == kReportEndMarker || pos_ + LineBytes(length) > b.size()) {
    pos_ = kAtEnd;
    return;
  }
  // The view points into the report's buffer and is valid only as long as that buffer stays in
  // place.
  line_ = std::string_view(reinterpret_cast<const char*>(b.data() + pos_ + 2), length);
}

std::vector<std::string> ReportUtf8Lines(const ReportText& text) {
  std::vector<std::string> lines;
  for (std::string_view line : ReportLines(text)) {
    lines.push_back(lines.empty() && !text.title.empty() ? text.title : RadioTextToUtf8(line));
  }
  return lines;
}

}  // namespace zq4
