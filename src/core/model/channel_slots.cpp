/*
 * Turns a slot number into the image offsets of its record and flag byte. One private helper does
 * the arithmetic for all four accessors, so a record and its flags cannot disagree about which
 * slot they belong to. The memory range depends on the file's header count, so the same number may
 * address a slot in one file and give nullptr in another.
 */
#include "core/model/channel_slots.h"

#include <algorithm>

#include "core/model/image_map.h"

namespace zq4 {

int ChannelCount(const RadioDataFile& file) {
  return std::min<int>(file.ChannelCount(), kChannelCount);
}

bool IsMemoryChannel(const RadioDataFile& file, int n) {
  return n >= 1 && n <= ChannelCount(file);
}

bool IsBandSlot(int n) {
  return n <= -1 && n >= kLastBandSlot;
}

namespace {

// Image offsets of slot n's record and flag byte; false when n addresses no slot.
bool SlotOffsets(const RadioDataFile& file, int n, std::size_t& record, std::size_t& flags) {
  if (IsMemoryChannel(file, n)) {
    record = img::kMemoryRecords + img::kRecordSize * static_cast<std::size_t>(n - 1);
    flags = img::kMemoryFlags + static_cast<std::size_t>(n - 1);
    return true;
  }
  if (!IsBandSlot(n))
    return false;
  // Slot -15 gives 14 / 10 = 1, VFO B, and 14 % 10 = 4 as the band, so its record is at 6338 + 22
  // * 4 = 6426 and its flags at 558 + 4 = 562.
  const int kind = (-n - 1) / kBandSlotsPerKind;  // 0 VFO A, 1 VFO B, 2 Home
  const std::size_t band = static_cast<std::size_t>((-n - 1) % kBandSlotsPerKind);
  // Both arrays are in the order of kind; the image itself puts Home first.
  static constexpr std::size_t kRecords[] = {img::kVfoARecords, img::kVfoBRecords,
                                             img::kHomeRecords};
  static constexpr std::size_t kFlags[] = {img::kVfoAFlags, img::kVfoBFlags, img::kHomeFlags};
  record = kRecords[kind] + img::kRecordSize * band;
  flags = kFlags[kind] + band;
  return true;
}

}  // namespace

std::uint8_t* GetChannelRecord(RadioDataFile& file, int n) {
  std::size_t record = 0, flags = 0;
  return SlotOffsets(file, n, record, flags) ? &file.Img(record) : nullptr;
}

const std::uint8_t* GetChannelRecord(const RadioDataFile& file, int n) {
  std::size_t record = 0, flags = 0;
  return SlotOffsets(file, n, record, flags) ? file.Image().data() + record : nullptr;
}

std::uint8_t* GetChannelFlags(RadioDataFile& file, int n) {
  std::size_t record = 0, flags = 0;
  return SlotOffsets(file, n, record, flags) ? &file.Img(flags) : nullptr;
}

const std::uint8_t* GetChannelFlags(const RadioDataFile& file, int n) {
  std::size_t record = 0, flags = 0;
  return SlotOffsets(file, n, record, flags) ? file.Image().data() + flags : nullptr;
}

// The fallback 0 is also channel 1's index, so callers that must tell them apart test
// IsMemoryChannel first.
int ChannelIndex(const RadioDataFile& file, int n) {
  return IsMemoryChannel(file, n) ? n - 1 : 0;
}

}  // namespace zq4
