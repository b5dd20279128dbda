/*
 * Turns one imported entry into a stored memory channel. The entry's small codes are packed into a
 * flags word, a ChannelRecord is built in a local copy, and the name entry, flag byte, comment and
 * record are then written to the file. Both refusals happen before the first write, so a rejected
 * entry leaves file and entry untouched.
 */
#include "core/model/channel_import.h"

#include <algorithm>
#include <limits>

#include "core/model/band_plan.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/code_tables.h"
#include "core/model/step_lists.h"

namespace zq4 {

namespace {

constexpr std::int32_t kHighBandStart = 2800000;  // 280 MHz

std::int32_t ToFrequency(std::uint32_t v) {
  // Clamped before the cast, since a value above the signed maximum would come out negative.
  return static_cast<std::int32_t>(
      std::min<std::uint32_t>(v, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t DefaultOffset(std::int32_t rx) {
  return rx < kHighBandStart ? 6000 : 50000;
}

}  // namespace

std::uint16_t ImportFlagsWord(const ImportRecord& entry) {
  // Duplex 3, tone mode 1, skip and power 2 give 3 + 4 + 16 + 64 = 87.
  return static_cast<std::uint16_t>((entry.duplex & 3) | ((entry.toneMode & 3) << 2) |
                                    ((entry.skip ? 1 : 0) << 4) | ((entry.power & 3) << 5));
}

bool StoreImportedChannel(RadioDataFile& file, ImportRecord& entry, int p, bool nineKhzMode) {
  const int n = p + 1;
  const std::int32_t rx = ToFrequency(entry.rx);
  // The dereferences of ReadChannelRecord and GetChannelFlags below rely on this slot check.
  if (!IsMemoryChannel(file, n) || !IsFrequencyCovered(file, rx))
    return false;
  const std::uint16_t flags = ImportFlagsWord(entry);

  // A fresh record, except for the bits the program never writes (byte 0 bit 7, bytes 20..21),
  // which keep what the radio put there.
  const ChannelRecord current = *ReadChannelRecord(file, n);
  ChannelRecord r;
  r.bytes[rec::kGrid] = current.bytes[rec::kGrid] & 0x80;
  r.bytes[20] = current.bytes[20];
  r.bytes[21] = current.bytes[21];
  r.SetReceive(rx);
  r.SetRxGridClass(FrequencyGridClass(rx));
  r.SetStep(DefaultStepForBand(rx, nineKhzMode));
  if (entry.step >= 0) {
    for (const StepChoice& choice : StepListForFrequency(rx, nineKhzMode)) {
      if (choice.code == entry.step)
        r.SetStep(choice.code);
    }
  }
  // Needs the final step, so it follows the step choice.
  r.SetOffStep(OffStepFlag(rx, r.Step()));
  r.SetDuplex(flags & 3);

  if (entry.txOrOffset == 0)
    entry.txOrOffset = static_cast<std::uint32_t>(DefaultOffset(rx));
  const std::int32_t offset = ToFrequency(entry.txOrOffset);
  r.SetOffsetField(offset / 50 * 50);

  if (r.Duplex() == kSplit) {
    std::int32_t t = offset;
    if (!IsFrequencyCovered(file, t))
      t = DefaultOffset(rx);
    // The second test accepts 12.5 kHz grid points cut to whole 100 Hz: 145.00625 MHz arrives as
    // 1450062, and 145006250 divides by 625.
    if (t % 5 == 0 || ((static_cast<std::int64_t>(t) * 10 + 5) * 10) % 625 == 0)
      r.SetOffsetField(t);
    r.SetTxGridClass(FrequencyGridClass(t));
  } else {
    r.SetTxGridClass(r.RxGridClass());
  }

  // The default -1 falls outside this range and leaves the choice to the flags word.
  if (entry.powerCode >= kLow1 && entry.powerCode <= kHigh)
    r.SetPower(entry.powerCode);
  else
    r.SetPower(((flags >> 5) & 3) != 0 ? kHigh : kLow3);
  r.SetToneMode((flags >> 2) & 3);
  r.SetName(entry.name);
  if (entry.encTone == 0) {
    r.SetCtcssIndex(kDefaultToneIndex);
  } else {
    const int tone = FindToneIndex(entry.encTone);
    r.SetCtcssIndex(tone < 0 ? kToneNotInTable : tone);
  }
  r.SetDcsIndex(0);
  // A code missing from the table keeps index 0.
  for (std::size_t i = 0; i < kDcsCodes.size(); ++i) {
    if (entry.dcsCode != 0 && kDcsCodes[i] == entry.dcsCode)
      r.SetDcsIndex(static_cast<int>(i));
  }
  r.SetMode(entry.mode == kAm || entry.mode == kFmWide ? int{entry.mode} : int{kFmNarrow});
  r.SetPicture(0);

  // Only the name entry is blanked for "----"; the record keeps the dashes.
  const std::string first8 = entry.name.substr(0, 8);
  SetChannelNameEntry(file, n, first8 == "----" ? std::string() : first8);
  std::uint8_t& f = *GetChannelFlags(file, n);
  f = static_cast<std::uint8_t>((f | kFlagUsed | kFlagVisible) & ~kFlagMark);
  f = static_cast<std::uint8_t>(((flags >> 4) & 1) ? (f | kFlagSkip) : (f & ~kFlagSkip));
  SetChannelComment(file, n, entry.comment);
  WriteChannelRecord(file, n, r);
  return true;
}

}  // namespace zq4
