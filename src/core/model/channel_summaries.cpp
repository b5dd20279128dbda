/*
 * Derives the file's summary and name tables from the channel records and flags. The rebuild
 * starts from a wiped summary table and packs one entry for each used channel, while the name
 * refresh touches names alone.
 */
#include "core/model/channel_summaries.h"

#include <algorithm>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/code_tables.h"

namespace zq4 {

void RebuildChannelSummaries(RadioDataFile& file) {
  // Written before ChannelCount is read: the loop and the offset helpers are bounded by that
  // count, and a smaller one from a loaded file would leave later channels without a summary.
  file.SetU16(hdr::kChannelCount, kChannelCount);
  std::fill_n(file.data() + body::kSummaryTable, body::kSummaryEntry * kChannelCount, 0);
  const int count = ChannelCount(file);
  for (int n = 1; n <= count; ++n) {
    if (!IsChannelUsed(file, n))
      continue;
    const ChannelRecord r = *ReadChannelRecord(file, n);
    const int tone = r.ToneMode();
    // Tone squelch, duplex 2, DCS index 5 and mode 1 without skip give 0x0007 + 0x0020 + 0x0280 +
    // 0x4000 = 0x42A7.
    std::uint16_t bits = 0x0001;
    if (tone == kToneEncode || tone == kToneSquelch)
      bits |= 0x0002;
    if (tone == kToneSquelch)
      bits |= 0x0004;
    if (IsChannelSkipped(file, n))
      bits |= 0x0008;
    bits |= static_cast<std::uint16_t>(r.Duplex() << 4);
    if (tone == kToneDcs)
      bits |= 0x0040;
    // The mask keeps a large index out of the mode bits above it.
    bits |= static_cast<std::uint16_t>((r.DcsIndex() & 0x7F) << 7);
    bits |= static_cast<std::uint16_t>(r.Mode() << 14);

    // 10 Hz units; the arithmetic is done wide and stored as the u32 the format holds.
    const std::int64_t rx = static_cast<std::int64_t>(r.Receive()) * 10;
    // The field is a distance for minus and plus but the transmit frequency itself for split.
    // Receive 1450125 with offset 6000 and minus gives 14501250 - 60000 = 14441250.
    const std::int64_t o = static_cast<std::int64_t>(r.OffsetField()) * 10;
    std::int64_t tx = rx;
    switch (r.Duplex()) {
      case kMinus:
        tx = rx - o;
        break;
      case kPlus:
        tx = rx + o;
        break;
      case kSplit:
        tx = o;
        break;
      default:
        break;
    }
    const int index = r.CtcssIndex();
    const std::uint16_t ctcss =
        index < static_cast<int>(kCtcssTones.size()) ? kCtcssTones[index] : 1000;

    const std::size_t at = SummaryOffset(file, n);
    file.SetU16(at, bits);
    file.SetU32(at + 2, static_cast<std::uint32_t>(rx));
    file.SetU32(at + 6, static_cast<std::uint32_t>(tx));
    file.SetU16(at + 10, ctcss);

    const std::size_t name = NameEntryOffset(file, n);
    std::copy_n(r.bytes.data() + rec::kName, rec::kNameSize, file.data() + name);
    file.SetU8(name + rec::kNameSize, 0);
  }
}

void RefreshChannelNameTable(RadioDataFile& file) {
  const int count = ChannelCount(file);
  // Overwrites the entries of unused channels too, which RebuildChannelSummaries keeps.
  for (int n = 1; n <= count; ++n) SetChannelNameEntry(file, n, GetChannelName(file, n));
}

}  // namespace zq4
