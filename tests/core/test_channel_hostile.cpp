// A loaded file is outside input: every model operation must stay inside its own fields whatever
// the record holds, and leave the regions the program does not use exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/model/active_channel.h"
#include "core/model/band_normalize.h"
#include "core/model/channel_import.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_text.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"
#include "core/model/memory_channel.h"
#include "core/model/step_lists.h"

namespace zq4 {
namespace {

// Record byte ranges [first, last] no model operation may change.
const std::vector<std::pair<std::size_t, std::size_t>> kUntouched = {
    {0, hdr::kChannelCount - 1},                 // header before the count
    {hdr::kChannelCount + 2, kHeaderSize - 1},   // header after it
    {body::kImage + 0, body::kImage + 41},       // clone header, version and id bytes, unused
    {body::kImage + 47, body::kImage + 49},      // unused
    {body::kImage + 290, body::kImage + 297},    // unused
    {body::kImage + 568, body::kImage + 617},    // unused
    {body::kImage + 6558, body::kImage + 7390},  // texts, WX names, settings, autodial
    {body::kImage + 7391, body::kImage + 7395},  // mode and band registers
    {body::kImage + 7420, body::kImage + 7421},
    {body::kImage + 7423, body::kImage + 7423},
    {body::kImage + 7425, body::kImage + 8121},  // settings and the rest
    {body::kReserved, body::kReserved + body::kReservedSize - 1},
};

void ExpectUntouched(const RadioDataFile& before, const RadioDataFile& after, int seed) {
  for (auto [first, last] : kUntouched)
    for (std::size_t i = first; i <= last; ++i)
      ASSERT_EQ(before.U8(i), after.U8(i)) << "record byte " << i << ", seed " << seed;
}

TEST(HostileRecords, EveryOperationStaysInItsFields) {
  for (int seed = 0; seed < 40; ++seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    auto f = std::make_unique<RadioDataFile>();
    for (auto& b : f->bytes) b = static_cast<std::uint8_t>(rng());
    // Mostly small counts and the real one, sometimes anything.
    static constexpr std::uint16_t kCounts[] = {0, 1, 19, 20, 21, 240, 241, 0xFFFF};
    f->SetU16(hdr::kChannelCount, kCounts[seed % 8]);
    // Registers that reach real slots half of the time.
    if (seed % 2 == 0) {
      f->Img(img::kOperatingMode) = static_cast<std::uint8_t>(rng() % 6);
      f->Img(img::kVfoABand) = static_cast<std::uint8_t>(rng() % 10);
      f->Img(img::kVfoBBand) = static_cast<std::uint8_t>(rng() % 10);
    }
    const auto before = std::make_unique<RadioDataFile>(*f);

    // Reading any slot number stays within the 240 channels whatever the count says: labels are
    // at most a band name long, free runs end at channel 240.
    const int count = std::min<int>(f->ChannelCount(), 240);
    for (int n = -32; n <= 245; ++n) {
      ASSERT_LE(ChannelLabel(*f, n).size(), 5u) << n << ", seed " << seed;
      EXPECT_EQ(ChannelLabel(*f, n).empty(), !IsBandSlot(n) && !IsMemoryChannel(*f, n)) << n;
      ListLine(*f, n);
      GroupLine(*f, n);
      if (auto c = DecodeChannel(*f, n)) {
        EXPECT_LE(c->name.size(), 8u) << n;
        EXPECT_LE(c->comment.size(), 31u) << n;
      }
      StepListForSlot(n, seed % 3 == 0);
      const int run = FreeRunLength(*f, n, n % 2 == 0);
      EXPECT_GE(run, 0) << n;
      if (run > 0) {
        EXPECT_LE(n + run - 1, count) << "run from " << n << ", seed " << seed;
      }
    }
    int length = 0;
    const int start = FindLargestFreeRun(*f, &length);
    EXPECT_GE(start, 1) << seed;
    EXPECT_LE(start + length - 1, std::max(count - 20, 0)) << seed;

    NormalizeBandChannels(*f, seed % 3 == 0);
    RefreshActiveChannel(*f);
    GroupTable groups = LoadGroupTable(*f);
    for (int i = 0; i < 30; ++i) {
      const int a = static_cast<int>(rng() % 250) - 5, b = static_cast<int>(rng() % 250) - 5;
      switch (rng() % 4) {
        case 0:
          ClearChannel(*f, groups, a);
          break;
        case 1:
          CopyChannel(*f, groups, a, b);
          break;
        case 2:
          SwapChannels(*f, groups, a, b);
          break;
        default: {
          ImportRecord e;
          e.rx = static_cast<std::uint32_t>(rng());
          if (i % 2 == 0)
            e.rx %= 10000000;
          e.txOrOffset = static_cast<std::uint32_t>(rng());
          e.duplex = static_cast<std::uint8_t>(rng() % 4);
          e.power = static_cast<std::uint8_t>(rng() % 3);
          e.encTone = static_cast<std::uint16_t>(rng());
          e.name = std::string(static_cast<std::size_t>(rng() % 12), '\xB1');
          e.comment = std::string(static_cast<std::size_t>(rng() % 40), 'c');
          StoreImportedChannel(*f, e, a, seed % 3 == 0);
        }
      }
    }
    StoreGroupTable(*f, groups);
    // The count is set back to the real one only by the summary rebuild, which runs last.
    EXPECT_EQ(f->U16(hdr::kChannelCount), before->U16(hdr::kChannelCount));
    RebuildChannelSummaries(*f);
    EXPECT_EQ(f->ChannelCount(), kChannelCount);
    ExpectUntouched(*before, *f, seed);
  }
}

}  // namespace
}  // namespace zq4
