// Small channel fixtures built in code for the model tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/image_map.h"
#include "core/model/radio_data_file.h"

namespace zq4::test {

// A record with 240 memory channels, all unused, every group empty; image byte 8 = version.
inline std::unique_ptr<RadioDataFile> EmptyFile(std::uint8_t version = 0) {
  auto f = std::make_unique<RadioDataFile>();
  f->SetU16(hdr::kChannelCount, kChannelCount);
  f->Img(img::kVersionCode) = version;
  for (std::size_t i = 0; i < 5 * img::kGroupTableSize; ++i) f->Img(img::kGroupMembers + i) = 255;
  for (int g = 0; g < img::kGroupCount; ++g) f->Img(img::kGroupStatus + g) = 255;
  return f;
}

struct ChannelValues {
  std::int32_t receive = 1450000;
  int duplex = kSimplex;
  std::int32_t offsetField = 0;
  int toneMode = kToneNone;
  int power = kHigh;
  bool skip = false;
  bool masked = false;
  std::string_view name = "";
  int step = 0;
};

// Programs slot n (used; visible unless masked) from the given values.
inline void Program(RadioDataFile& f, int n, const ChannelValues& s) {
  ChannelRecord r;
  r.SetReceive(s.receive);
  r.SetRxGridClass(FrequencyGridClass(s.receive));
  r.SetStep(s.step);
  r.SetDuplex(s.duplex);
  r.SetOffsetField(s.offsetField);
  r.SetToneMode(s.toneMode);
  r.SetPower(s.power);
  r.SetName(s.name);
  r.SetCtcssIndex(12);
  WriteChannelRecord(f, n, r);
  std::uint8_t flags = kFlagUsed;
  if (!s.masked)
    flags |= kFlagVisible;
  if (s.skip)
    flags |= kFlagSkip;
  *GetChannelFlags(f, n) = flags;
}

}  // namespace zq4::test
