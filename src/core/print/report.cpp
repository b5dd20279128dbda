/*
 * Turns a radio data file into the text of its printed report. BuildReport starts the report text,
 * adds the title and then the memory, Home and autodial sections, and closes it. Both channel
 * sections hand each slot number to PrintLine, which fills one reused string or returns false for
 * a slot to leave out. The appends are not checked one by one, because the report text remembers a
 * failure until the end.
 */
#include "core/print/report.h"

#include <cstdio>

#include "core/common/radio_text.h"
#include "core/editors/phone_number.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/channel_text.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

constexpr std::string_view kBlankFrequency = "        ";
constexpr std::string_view kBlankToneField = "      ";

// Tone modes 0 to 2 show the CTCSS tone (whatever the mode), DCS its code; six blanks when the
// index is outside its table or the mode has no meaning.
std::string ToneField(const ChannelRecord& record) {
  std::string text;
  int mode = record.ToneMode();
  if (mode <= kToneSquelch) {
    text = CtcssValueText(record.CtcssIndex());
  } else if (mode == kToneDcs) {
    text = DcsValueText(record.DcsIndex());
  }
  return text.empty() ? std::string(kBlankToneField) : text;
}

}  // namespace

std::string ReportTitleText(std::string_view fileName) {
  return "ZQ-4M Programmer file: " + std::string(fileName);
}

std::string ReportTitleLine(std::string_view title) {
  std::string line(kReportTitleWidth, '-');
  // Overwrites as many dashes as the title has characters, so the width stays 71 for titles up to
  // 44 characters: "Memories" takes positions 27 to 34 and leaves 36 dashes behind it.
  line.replace(kReportTitleColumn, title.size(), title);
  return line;
}

bool PrintLine(const RadioDataFile& file, int n, std::string& out) {
  // Cleared before any check, so a false return leaves no text of the previous slot.
  out.clear();
  auto record = ReadChannelRecord(file, n);
  if (!record)
    return false;
  bool memory = n >= 1;
  if (memory && !IsChannelUsed(file, n))
    return false;

  char label[8];
  std::snprintf(label, sizeof label, "%3.3s", ChannelLabel(file, n).c_str());
  out += label;
  out += ' ';
  out += FormatFrequency(DisplayFrequency(record->Receive()));
  out += DuplexReportChar(record->Duplex());
  // For split the offset field holds the transmit frequency itself. Otherwise eight blanks keep
  // the tone field at position 22.
  if (record->Duplex() == kSplit) {
    out += FormatFrequency(DisplayFrequency(record->OffsetField()));
  } else {
    out += kBlankFrequency;
  }
  out += ' ';
  out += ToneField(*record);
  out += ToneModeText(record->ToneMode());
  out += ' ';
  out += PowerReportText(record->Power());
  out += ' ';
  out += SkipText(IsChannelSkipped(file, n));
  out += ' ';
  out += MaskedText(IsChannelMasked(file, n));
  if (memory) {
    char name[16];
    // Ten characters whatever the name's length, so the comment starts at position 48.
    std::snprintf(name, sizeof name, " %-8.8s ", record->Name().c_str());
    out += name;
    out += GetChannelComment(file, n);
  }
  return true;
}

Outcome BuildReport(const RadioDataFile& file, std::string_view fileName, ReportText& report) {
  const std::string separator(kReportTitleWidth, '-');
  std::string line;

  ReportStart(report);
  // Set after ReportStart, which replaces the whole struct and would erase it.
  report.title = ReportTitleText(fileName);
  ReportAdd(report, Utf8ToRadioText(report.title));
  ReportAdd(report, "");

  ReportAdd(report, ReportTitleLine("Memories"));
  ReportAdd(report, kReportColumnHeader);
  ReportAdd(report, separator);
  for (int n = 1; n <= ChannelCount(file); ++n) {
    if (PrintLine(file, n, line))
      ReportAdd(report, line);
  }

  ReportAdd(report, "");
  ReportAdd(report, ReportTitleLine("Home Memories"));
  ReportAdd(report, kReportColumnHeader);
  ReportAdd(report, separator);
  // Home slots in band order, MW .. Act2.
  for (int n = kFirstHome; n > kFirstHome - kBandSlotsPerKind; --n) {
    if (PrintLine(file, n, line))
      ReportAdd(report, line);
  }

  ReportAdd(report, "");
  ReportAdd(report, ReportTitleLine("Autodial Memories"));
  auto image = file.Image();
  for (int i = 1; i <= img::kAutodialCount; ++i) {
    auto memory = image.subspan(
        img::kAutodial + img::kAutodialSize * static_cast<std::size_t>(i - 1), img::kAutodialSize);
    std::string number = FormatPhoneNumber(AutodialDigits(memory));
    if (number.empty()) {
      // An empty autodial entry still takes a line, so a line's place tells its number.
      ReportAdd(report, "");
    } else {
      ReportAddFormat(report, "Ch %d -- %s", i, number.c_str());
    }
  }

  ReportFinish(report);
  // One look is enough: after a failed append the later ones and ReportFinish do nothing, so the
  // report is not complete.
  if (!ReportComplete(report)) {
    FreeReport(report);
    return Outcome::Failure(StopMessage("Out of memory"));
  }
  return Outcome::Success();
}

}  // namespace zq4
