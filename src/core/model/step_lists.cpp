/*
 * Decides which tuning steps to offer, by the frequency when there is one and otherwise by the
 * slot's band. Both routes end in the same two lists, built anew on each call. The 9 kHz mode
 * counts twice for a frequency: in the band tests and as an extra entry of the long list.
 */
#include "core/model/step_lists.h"

#include "core/model/band_plan.h"

namespace zq4 {

namespace {

// The code is also the index into kSteps, so that table must stay in code order.
StepChoice Choice(StepCode code) {
  return {kSteps[code].text, code};
}

}  // namespace

std::vector<StepChoice> LongStepList(bool nineKhzMode) {
  std::vector<StepChoice> list{Choice(kStep5kHz)};
  // Added at this point to keep the list ascending: 5, 9, 10 kHz.
  if (nineKhzMode)
    list.push_back(Choice(kStep9kHz));
  for (StepCode c :
       {kStep10kHz, kStep12_5kHz, kStep15kHz, kStep20kHz, kStep25kHz, kStep50kHz, kStep100kHz})
    list.push_back(Choice(c));
  return list;
}

std::vector<StepChoice> ShortStepList() {
  std::vector<StepChoice> list;
  for (StepCode c : {kStep10kHz, kStep12_5kHz, kStep20kHz, kStep25kHz, kStep50kHz, kStep100kHz})
    list.push_back(Choice(c));
  return list;
}

bool UsesShortStepList(std::int32_t f, bool nineKhzMode) {
  // Upper ends are exclusive: 2999999 takes the short list, 3000000 only if a band test claims it.
  return IsInBand(f, kBand6m, nineKhzMode) || IsInBand(f, kBandFM, nineKhzMode) ||
         IsInBand(f, kBandAct2, nineKhzMode) || (f >= 480000 && f < 760000) ||
         (f >= 2500000 && f < 3000000) || (f >= 5800000 && f < 9990000);
}

bool SlotUsesShortStepList(int n) {
  const int b = SlotBand(n);
  return b == kBandFM || b == kBand6m || b == kBandAct2;
}

std::vector<StepChoice> StepListForFrequency(std::int32_t f, bool nineKhzMode) {
  return UsesShortStepList(f, nineKhzMode) ? ShortStepList() : LongStepList(nineKhzMode);
}

std::vector<StepChoice> StepListForSlot(int n, bool nineKhzMode) {
  return SlotUsesShortStepList(n) ? ShortStepList() : LongStepList(nineKhzMode);
}

}  // namespace zq4
