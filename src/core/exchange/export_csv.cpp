/*
 * Writes the used memory channels as lines of ten quoted fields under a header row. ExportCsvText
 * takes the column names from the import definition table and calls ExportCsvLine for each used
 * channel. That line is built from the channel's summary, read by offset, while the power comes
 * from the channel's record. Frequencies in 10 Hz units are brought to 100 Hz units before they
 * are formatted.
 */
#include "core/exchange/export_csv.h"

#include "core/common/radio_text.h"
#include "core/exchange/exchange_text.h"
#include "core/exchange/import_definitions.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"

namespace zq4 {

std::string ExportCsvLine(const RadioDataFile& file, int n) {
  const std::size_t summary = SummaryOffset(file, n);
  const std::uint8_t flags = file.U8(summary);
  const std::uint32_t r = file.U32(summary + 2);  // 10 Hz units
  const std::uint32_t t = file.U32(summary + 6);
  const std::uint16_t tone = file.U16(summary + 10);
  const int duplex = (flags >> 4) & 3;

  auto display = [](std::uint32_t tenHz) {
    return static_cast<std::uint32_t>(DisplayFrequency(static_cast<std::int32_t>(tenHz / 10)));
  };
  std::uint32_t x = 0;  // column 2, 100 Hz units
  const char* sign = "";
  switch (duplex) {
    case 0:
      // A simplex channel still gets a shift value, 0.6000 below 280 MHz and 5.0000 from there up;
      // the empty sign tells it from a real shift.
      x = r < 28000000 ? 6000 : 50000;
      break;
    case 1:
      // Receive 14652000 and transmit 14592000 differ by 60000, so the field becomes 0.6000.
      x = (r - t) / 10;
      sign = "-";
      break;
    case 2:
      x = (t - r) / 10;
      sign = "+";
      break;
    default:
      x = display(t);
      sign = "\xC2\xB1";  // the split sign 0xB1, in UTF-8 like the rest of the file
      break;
  }
  // Bit 0x04 wins when both tone bits are set.
  const char* toneText = (flags & 0x04) ? "ED" : (flags & 0x02) ? "E" : "";
  static const char* const kPower[4] = {"Low1", "Low2", "Low3", "High"};
  // Stays at Low1 when the record cannot be read.
  int power = 0;
  if (auto record = ReadChannelRecord(file, n))
    power = record->Power();
  const std::string toneValue = ToneText(tone);

  std::string line;
  AppendQuoted(line, MegahertzText(display(r)));
  line += ',';
  AppendQuoted(line, MegahertzText(x));
  line += ',';
  AppendQuoted(line, sign);
  line += ',';
  AppendQuoted(line, toneText);
  line += ',';
  AppendQuoted(line, (flags & 0x08) ? "Skip" : "");
  line += ',';
  AppendQuoted(line, kPower[power & 3]);
  line += ',';
  AppendQuoted(line, toneValue);
  line += ',';
  AppendQuoted(line, toneValue);
  line += ',';
  // Names and comments as UTF-8 through the radio mapping (the display codes as their
  // private-use characters), so the import reads every byte back.
  AppendQuoted(line, RadioTextToUtf8(GetChannelNameEntry(file, n)));
  line += ',';
  AppendQuoted(line, RadioTextToUtf8(GetChannelComment(file, n)));
  return line;
}

std::string ExportCsvText(const RadioDataFile& file) {
  std::string text;
  for (int d = 0; d < kImportDefinitionCount; ++d) {
    if (d)
      text += ',';
    AppendQuoted(text, kImportDefinitions[d].name);
  }
  text += kTextLineEnd;
  const int count = ChannelCount(file);
  for (int n = 1; n <= count; ++n) {
    // No field holds the channel number, so gaps left by unused channels do not show in the file.
    if (!IsChannelUsed(file, n))
      continue;
    text += ExportCsvLine(file, n);
    text += kTextLineEnd;
  }
  return text;
}

}  // namespace zq4
