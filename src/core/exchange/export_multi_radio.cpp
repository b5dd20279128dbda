/*
 * Writes the used memory channels as rows of 21 columns under a fixed header. ExportMultiRadioText
 * picks the used channels; MultiRadioLine decodes each one and appends its values through
 * AppendField, which sets the commas and quotes a field where needed. The header text and the
 * order of the AppendField calls must change together, since nothing else ties a value to its
 * column.
 */
#include "core/exchange/export_multi_radio.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/common/radio_text.h"
#include "core/exchange/exchange_text.h"
#include "core/exchange/export_csv.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/code_tables.h"
#include "core/model/memory_channel.h"

namespace zq4 {

namespace {

constexpr const char* kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// MHz with six decimals from 100 Hz units: 1465200 is "146.520000".
std::string MegahertzSix(std::int32_t f) {
  if (f < 0)
    f = 0;
  // For 1450125 the remainder 125 becomes 12500, and one leading zero makes it 012500, giving
  // 145.012500.
  std::string fraction = std::to_string(f % 10000 * 100);
  return std::to_string(f / 10000) + "." + std::string(6 - fraction.size(), '0') + fraction;
}

void AppendField(std::string& line, std::string_view text) {
  // The comma depends on the line already having text, so the first field of a row must not be
  // empty; the channel number meets that.
  if (!line.empty())
    line += ',';
  if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
    line += text;
    return;
  }
  AppendQuoted(line, text);
}

}  // namespace

std::string MultiRadioLine(const RadioDataFile& file, int n) {
  const auto channel = DecodeChannel(file, n);
  if (!channel)
    return {};
  const MemoryChannel& c = *channel;
  static const std::array<const char*, 4> kDuplex = {"", "-", "+", "split"};
  static const std::array<const char*, 4> kToneMode = {"", "Tone", "TSQL", "DTCS"};
  static const std::array<const char*, 4> kWatts = {"0.5W", "1.0W", "2.0W", "5.0W"};
  // An index outside the tone table falls back to 88.5 Hz, and a DCS index outside its table to
  // code 023, so these columns are filled in any case.
  const std::uint16_t tone = c.toneIndex >= 0 && c.toneIndex < static_cast<int>(kCtcssTones.size())
                                 ? kCtcssTones[static_cast<std::size_t>(c.toneIndex)]
                                 : 885;
  const std::uint16_t dcs = c.dcsIndex >= 0 && c.dcsIndex < static_cast<int>(kDcsCodes.size())
                                ? kDcsCodes[static_cast<std::size_t>(c.dcsIndex)]
                                : 23;
  std::string dcsText = std::to_string(dcs);
  dcsText.insert(0, 3 - dcsText.size(), '0');
  std::string step;
  // A size of 125 gives 12.50; an index outside the table leaves the column empty.
  if (c.step >= 0 && c.step < static_cast<int>(kSteps.size())) {
    const int size = kSteps[static_cast<std::size_t>(c.step)].size;  // 100 Hz units
    step = std::to_string(size / 10) + "." + std::to_string(size % 10) + "0";
  }
  const char* mode = c.mode == kAm ? "AM" : c.mode == kFmWide ? "WFM" : "FM";
  // Simplex writes zero whatever offset the channel holds.
  std::string offset = c.duplex == kSplit     ? MegahertzSix(c.transmit)
                       : c.duplex == kSimplex ? MegahertzSix(0)
                                              : MegahertzSix(c.offset);

  std::string line;
  AppendField(line, std::to_string(n));
  AppendField(line, RadioTextToUtf8(c.name));
  AppendField(line, MegahertzSix(c.receive));
  AppendField(line, kDuplex[static_cast<std::size_t>(c.duplex & 3)]);
  AppendField(line, offset);
  AppendField(line, kToneMode[static_cast<std::size_t>(c.toneMode & 3)]);
  AppendField(line, ToneText(tone));
  // The channel has one tone, so both tone columns get the same value, whatever the tone mode.
  AppendField(line, ToneText(tone));
  AppendField(line, dcsText);
  AppendField(line, "NN");
  AppendField(line, dcsText);
  AppendField(line, "Tone->Tone");
  AppendField(line, mode);
  AppendField(line, step);
  AppendField(line, c.skip ? "S" : "");
  AppendField(line, kWatts[static_cast<std::size_t>(c.power & 3)]);
  AppendField(line, RadioTextToUtf8(c.comment));
  // Seventeen fields are appended above; these four commas add the empty ones that make 21.
  line += ",,,,";  // URCALL, RPT1CALL, RPT2CALL, DVCODE: digital voice, which the radio lacks
  return line;
}

std::string ExportMultiRadioText(const RadioDataFile& file) {
  std::string text = kHeader;
  text += kTextLineEnd;
  const int count = ChannelCount(file);
  for (int n = 1; n <= count; ++n) {
    if (!IsChannelUsed(file, n))
      continue;
    text += MultiRadioLine(file, n);
    text += kTextLineEnd;
  }
  return text;
}

}  // namespace zq4
