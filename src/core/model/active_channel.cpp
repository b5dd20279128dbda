/*
 * Copies the current channel's record into the radio's active-channel registers. SourceSlot first
 * turns the mode, memory and VFO registers into a slot number, then RefreshActiveChannel reads
 * that slot and writes its fields at fixed offsets; without a record it leaves the copy untouched.
 * Finding the slot can itself write to the image, when an unused memory index is reset to 0.
 */
#include "core/model/active_channel.h"

#include <algorithm>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

// The fourth BCD byte: the 500 Hz a last kHz digit of 2 or 7 stands for.
std::uint8_t HalfKhzByte(std::uint8_t lastBcdByte) {
  const int digit = lastBcdByte & 0x0F;
  return (digit == 2 || digit == 7) ? 0x50 : 0x00;
}

// The ChannelNumber the registers name, or 0 when they name none.
int SourceSlot(RadioDataFile& file) {
  const int mode = file.Img(img::kOperatingMode);
  if (mode == 0 || mode == 2 || mode == 3 || mode == 4) {
    // The register counts from 0 and channels from 1, so register 4 means channel 5.
    int c = file.Img(img::kActiveMemoryIndex);
    if (!IsChannelUsed(file, c + 1)) {
      c = 0;
      file.Img(img::kActiveMemoryIndex) = 0;
    }
    return c + 1;
  }
  if (mode != 1 && mode != 5)
    return 0;
  const bool vfoA = file.Img(img::kActiveVfo) == 0;
  const int band = file.Img(vfoA ? img::kVfoABand : img::kVfoBBand);
  if (band >= kBandSlotsPerKind)
    return 0;
  // Slots of a kind are numbered downwards: band 2 is the kind's first slot minus 2.
  if (mode == 5)
    return kFirstHome - band;
  return (vfoA ? kFirstVfoA : kFirstVfoB) - band;
}

}  // namespace

void RefreshActiveChannel(RadioDataFile& file) {
  const int n = SourceSlot(file);
  const auto r = ReadChannelRecord(file, n);
  if (!r)
    return;
  // With a VFO or Home source the flags register keeps its old value.
  if (IsMemoryChannel(file, n))
    file.Img(img::kActiveMemoryFlags) = *GetChannelFlags(file, n);
  const auto& b = r->bytes;
  auto reg = [&](std::size_t offset) -> std::uint8_t& {
    return file.Img(img::kActiveCopy + offset);
  };
  reg(0) = b[rec::kGrid];
  reg(1) = static_cast<std::uint8_t>(r->Power());
  reg(2) = b[rec::kStep];
  reg(3) = static_cast<std::uint8_t>(r->Duplex());
  reg(4) = static_cast<std::uint8_t>(r->ToneMode());
  reg(5) = b[rec::kCtcss];
  reg(6) = b[rec::kDcs];
  reg(7) = static_cast<std::uint8_t>(r->Mode());
  std::copy_n(b.data() + rec::kReceive, 3, &reg(8));
  // The record holds three BCD bytes, so the fourth comes from the last digit: 0x62 gives 0x50,
  // 0x65 gives 0x00.
  reg(11) = HalfKhzByte(b[rec::kReceive + 2]);
  std::copy_n(b.data() + rec::kOffset, 3, &reg(12));
  reg(15) = HalfKhzByte(b[rec::kOffset + 2]);
  std::copy_n(b.data() + rec::kName, rec::kNameSize, &reg(16));
}

}  // namespace zq4
