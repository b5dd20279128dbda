/*
 * Renders channels and their field values as text and reads typed frequencies back. The small
 * formatters each turn one value into a piece of text, and ListLine and GroupLine fetch a
 * channel's record and join such pieces into a row. Frequencies are integers in 100 Hz units, so
 * 10000 is one MHz and no floating point is involved.
 */
#include "core/model/channel_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/common/number_text.h"
#include "core/model/band_plan.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/code_tables.h"

namespace zq4 {

namespace {

template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char buf[64];
  const int len = std::snprintf(buf, sizeof buf, format, args...);
  // snprintf returns the length the full text would have had, or a negative value on error. The
  // clamp cuts the first to the 63 characters the buffer can hold and turns the second into an
  // empty text.
  return std::string(buf, static_cast<std::size_t>(std::clamp(len, 0, int(sizeof buf) - 1)));
}

}  // namespace

std::string ChannelLabel(const RadioDataFile& file, int n) {
  if (IsBandSlot(n))
    return std::string(BandName(SlotBand(n)));
  if (!IsMemoryChannel(file, n))
    return {};
  const int count = ChannelCount(file);
  if (n <= count - 20)
    return Printf("%2d", n);
  // With 240 channels the pairs start at 221: 221 gives k = 1 and "L1", 222 gives k = 2 and "U1",
  // 240 gives k = 20 and "U10".
  const int k = n - (count - 20);  // 1..20
  return Printf("%c%d", k % 2 == 1 ? 'L' : 'U', (k + 1) / 2);
}

std::string FormatFrequency(std::int32_t f) {
  return Printf("%3ld.%04ld", static_cast<long>(f / 10000), static_cast<long>(f % 10000));
}

std::int64_t ParseFrequencyUnbounded(std::string_view text) {
  std::string t(text.substr(0, text.find('\0')));
  for (char& c : t)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  bool khz = false;
  if (auto k = t.find('K'); k != std::string::npos)
    t.resize(k), khz = true;
  // Searched in what the K cut left over, so a K sets kHz even behind an M: "5MK" is read as 5
  // kHz.
  if (auto m = t.find('M'); m != std::string::npos)
    t.resize(m);
  std::int64_t whole = 0, fraction = 0;
  if (auto dot = t.find('.'); dot != std::string::npos) {
    whole = LeadingInteger(std::string_view(t).substr(0, dot));
    std::string_view after = std::string_view(t).substr(dot + 1);
    while (!after.empty() && IsCBlank(after.front())) after.remove_prefix(1);
    if (!after.empty() && (after[0] == '-' || after[0] == '+')) {
      fraction = -1;  // a signed fraction reads as unreadable
    } else {
      // Four digits reach down to 100 Hz. ".52" collects 52 and is padded to 5200; ".52005" stops
      // at 5200.
      int digits = 0;
      for (; digits < 4 && digits < static_cast<int>(after.size()) && IsDecimalDigit(after[digits]);
           ++digits)
        fraction = fraction * 10 + (after[digits] - '0');
      for (; digits < 4; ++digits) fraction *= 10;
    }
  } else {
    whole = LeadingInteger(t);
  }
  // One unreadable half discards both, so the result below is 0 in either unit.
  if (whole < 0 || fraction < 0)
    whole = fraction = 0;
  // One kHz is 10 units, one MHz 10000. The limit makes "9999" read as MHz, 99990000, and "10000"
  // as kHz, 100000. A fraction of zeros counts as none, and a kHz text uses its whole part alone.
  return (khz || (fraction == 0 && whole > 9999)) ? whole * 10 : whole * 10000 + fraction;
}

std::int32_t ParseFrequency(std::string_view text) {
  // The bound is applied while the value is still 64 bits wide, since narrowing first could wrap.
  // "300000.5" reads as 3000005000 and becomes 2147483647.
  return static_cast<std::int32_t>(std::min<std::int64_t>(
      ParseFrequencyUnbounded(text.substr(0, 20)), std::numeric_limits<std::int32_t>::max()));
}

std::string FormatShift(std::int32_t s) {
  // 10000 is a multiple of 100 as well, and only the upper limit sends it on to the MHz test. 6000
  // gives "600 kHz", while 6050 is no whole 10 kHz and ends as "0.605 MHz".
  if (s % 100 == 0 && s <= 9990)
    return Printf("%ld kHz", static_cast<long>(s / 10));
  if (s % 10000 == 0)
    return Printf("%ld MHz", static_cast<long>(s / 10000));
  return Printf("%ld.%03ld MHz", static_cast<long>(s / 10000), static_cast<long>((s % 10000) / 10));
}

std::string_view DuplexListText(int duplex) {
  static constexpr std::string_view kTexts[] = {" ", "-", "+", "\xB1"};
  // The mask keeps any int inside the four texts, so code 5 shows as code 1.
  return kTexts[duplex & 3];
}

char DuplexReportChar(int duplex) {
  static constexpr char kChars[] = {' ', '-', '+', '/'};
  return kChars[duplex & 3];
}

std::string_view ToneModeText(int toneMode) {
  static constexpr std::string_view kTexts[] = {"   ", "E  ", "ED ", "DCS"};
  // The record's field has four bits; codes above 3 have no meaning and show as none.
  return (toneMode >= 0 && toneMode <= 3) ? kTexts[toneMode] : kTexts[0];
}

std::string_view SkipText(bool skipped) {
  return skipped ? "S" : " ";
}
std::string_view MaskedText(bool masked) {
  return masked ? "M" : " ";
}
std::string_view PowerListText(int power) {
  return power == kHigh ? "H" : "L";
}
std::string_view PowerReportText(int power) {
  return power == kHigh ? "H " : "L ";
}

std::string CtcssValueText(int toneIndex) {
  if (toneIndex < 0 || toneIndex >= static_cast<int>(kCtcssTones.size()))
    return {};
  const int tone = kCtcssTones[static_cast<std::size_t>(toneIndex)];
  return Printf("%3d.%01d ", tone / 10, tone % 10);
}

std::string DcsValueText(int dcsIndex) {
  if (dcsIndex < 0 || dcsIndex >= static_cast<int>(kDcsCodes.size()))
    return {};
  return Printf("%03d   ", static_cast<int>(kDcsCodes[static_cast<std::size_t>(dcsIndex)]));
}

std::string ListLine(const RadioDataFile& file, int n) {
  const std::string label = ChannelLabel(file, n);
  const auto r = ReadChannelRecord(file, n);
  if (!r || !IsChannelUsed(file, n))
    return label;
  std::string line = Printf("%-3s", label.c_str());
  line += '\t';
  line += FormatFrequency(DisplayFrequency(r->Receive()));
  // No tab comes before the sign because it shares the Frequency column; each tab moves on to the
  // next stop of kMemoryListColumns, so their number and order must match.
  line += DuplexListText(r->Duplex());
  line += '\t';
  line += ToneModeText(r->ToneMode());
  line += '\t';
  line += SkipText(IsChannelSkipped(file, n));
  line += '\t';
  line += MaskedText(IsChannelMasked(file, n));
  line += '\t';
  line += PowerListText(r->Power());
  line += '\t';
  line += r->Name();
  return line;
}

std::string GroupLine(const RadioDataFile& file, int n) {
  const std::string label = ChannelLabel(file, n);
  const auto r = ReadChannelRecord(file, n);
  if (!r || !IsChannelUsed(file, n) || IsChannelMasked(file, n))
    return label;
  // The name is appended outside Printf because "%s" would stop at a zero byte within it.
  return Printf("%-3s %8s ", label.c_str(),
                FormatFrequency(DisplayFrequency(r->Receive())).c_str()) +
         r->Name();
}

}  // namespace zq4
