/*
 * Brings stored channels back within their band and onto the MW step. Each record is read into a
 * local copy, repaired there and written back whole. Band slots get range checks and the MW
 * repair; memory channels get the MW repair alone.
 */
#include "core/model/band_normalize.h"

#include "core/model/band_plan.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

void SetReceiveAndGrid(ChannelRecord& r, std::int32_t f) {
  r.SetReceive(f);
  r.SetRxGridClass(FrequencyGridClass(f));
  // Reads the record's step, so a new step must be set before this runs.
  r.SetOffStep(OffStepFlag(f, r.Step()));
}

void MakeSimplex(ChannelRecord& r) {
  r.SetDuplex(kSimplex);
  r.SetOffsetField(0);
  r.SetTxGridClass(r.RxGridClass());
}

// MW has one step, simplex: 10 kHz on whole 10 kHz frequencies, or while NineKhzMode is on
// 9 kHz on whole 9 kHz frequencies (the first of them in the band is 504 kHz).
void RepairMwStep(ChannelRecord& r, bool nineKhzMode) {
  const std::int32_t f = r.Receive();
  if (!IsInBand(f, kBandMW, false))
    return;
  const StepCode step = nineKhzMode ? kStep9kHz : kStep10kHz;
  const std::int32_t grid = nineKhzMode ? 90 : 100;
  // In 10 kHz mode a matching step is enough, and the frequency is not checked.
  if (r.Step() == step && (!nineKhzMode || f % grid == 0))
    return;
  // In 9 kHz mode 5000 rounds down to 4950, below the band, and so moves up to 5040.
  std::int32_t onGrid = f / grid * grid;
  if (!IsInBand(onGrid, kBandMW, false))
    onGrid += grid;
  r.SetStep(step);
  SetReceiveAndGrid(r, onGrid);
  if (r.Duplex() != kSimplex)
    MakeSimplex(r);
}

}  // namespace

void NormalizeBandChannels(RadioDataFile& file, bool nineKhzMode) {
  if (file.Img(img::kVersionCode) == 0)
    return;
  for (int n = kFirstVfoA; n >= kLastBandSlot; --n) {
    auto r = ReadChannelRecord(file, n);
    const int band = SlotBand(n);
    // Runs before the MW repair, which skips a frequency outside MW.
    if (!IsInBand(r->Receive(), band, nineKhzMode))
      SetReceiveAndGrid(*r, BandDefaultFrequency(n));
    if (r->Duplex() == kSplit && !IsInBand(r->OffsetField(), band, nineKhzMode))
      MakeSimplex(*r);
    RepairMwStep(*r, nineKhzMode);
    WriteChannelRecord(file, n, *r);
  }
  const int count = ChannelCount(file);
  for (int n = 1; n <= count; ++n) {
    if (!IsChannelUsed(file, n))
      continue;
    auto r = ReadChannelRecord(file, n);
    RepairMwStep(*r, nineKhzMode);
    WriteChannelRecord(file, n, *r);
  }
}

}  // namespace zq4
