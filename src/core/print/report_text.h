// The report as one growable byte buffer of length-prefixed lines, the form in which the report
// travels from its builder to the print job and the command-line tool.
//
// Each line is a 16-bit little-endian length, the line's bytes (radio text, single bytes) and a
// NUL; the length 0xFFFF after the last line ends the report. The buffer starts at 5000 bytes and
// grows in steps of 2500 whenever the next line does not fit; a step that would make it 60000
// bytes or more fails, and so does a line longer than 2496 bytes. On a failure the whole buffer
// is released and every later addition is ignored, so the builder can add all its lines and look
// once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zq4 {

inline constexpr std::size_t kReportInitialSize = 5000;
inline constexpr std::size_t kReportGrowStep = 2500;
inline constexpr std::size_t kReportSizeLimit = 60000;  // a buffer never reaches this size
inline constexpr std::size_t kReportMaxLine = 2496;
inline constexpr std::size_t kReportShrinkSlack = 100;
inline constexpr std::uint16_t kReportEndMarker = 0xFFFF;

struct ReportText {
  std::vector<std::uint8_t> buffer;  // buffer.size() is the allocated size
  std::size_t used = 0;              // bytes of lines written (the end marker not counted)
  bool started = false;
  bool failed = false;  // a line could not be added; the buffer is released
  bool finished = false;
  // The first line as UTF-8, when the builder gave one: the report's title names the file as it
  // was given, which radio text cannot hold outside Latin-1.
  std::string title;
};

// Allocates the first buffer; fails (and leaves the text failed) when it cannot.
void ReportStart(ReportText& text);
// Appends one line; ignored once the text has failed.
void ReportAdd(ReportText& text, std::string_view line);
// Appends one printf-formatted line.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((format(printf, 2, 3)))
#endif
void ReportAddFormat(ReportText& text, const char* format, ...);
// Writes the end marker and gives back the unused end of the buffer when 100 bytes or more are
// left over.
void ReportFinish(ReportText& text);
// Releases the buffer; a text that holds none is allowed.
void FreeReport(ReportText& text);

// Whether the text holds a complete report (started, finished, not failed).
inline bool ReportComplete(const ReportText& text) {
  return text.started && text.finished && !text.failed;
}

// The lines of a finished report, front to back, up to the end marker.
class ReportLines {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    iterator() = default;
    iterator(const ReportText* text, std::size_t pos);
    std::string_view operator*() const { return line_; }
    iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(const iterator& other) const { return pos_ == other.pos_; }

   private:
    void Read();
    const ReportText* text_ = nullptr;
    std::size_t pos_ = kAtEnd;
    std::string_view line_;
    static constexpr std::size_t kAtEnd = static_cast<std::size_t>(-1);
  };

  explicit ReportLines(const ReportText& text) : text_(&text) {}
  iterator begin() const { return iterator(text_, 0); }
  iterator end() const { return iterator(); }

 private:
  const ReportText* text_;
};

// The lines of a finished report as UTF-8 text, for the printer and the command-line tool: the
// first line is the title when the text carries one, every other line goes through the radio
// mapping (RadioTextToUtf8, core/common/radio_text.h).
std::vector<std::string> ReportUtf8Lines(const ReportText& text);

}  // namespace zq4
