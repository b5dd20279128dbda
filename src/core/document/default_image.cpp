// The default image is built once from the tables below.
//
// Factory contents of the bytes the program does not use (the radio's own; carried unchanged
// and sent back to the radio with the rest of the image):
//
// | Image bytes                      | Factory contents                                        |
// |----------------------------------|---------------------------------------------------------|
// | 14..41, 47..49, 290..297         | 0x00                                                    |
// | 568..617                         | 0x00                                                    |
// | 7447..8121                       | 0x00                                                    |
// | records of memory channels 2..240| a blank channel: all 0x00 except the name (eight spaces)|
// |                                  | and the CTCSS index 12 (100.0 Hz, the default tone)     |
// | bytes 20..21 of every record     | 0x00                                                    |
//
// Memory channel 1 has the step 5 kHz (the default step of its band, V Ham); VFO and Home slots
// have picture 0.
#include "core/document/default_image.h"

#include <algorithm>

#include "core/model/image_map.h"

namespace zq4 {

namespace {

// Record bytes (see the channel codec): 0 grid classes and options, 1 step, 2..4 receive BCD
// kHz, 5 mode | picture << 2, 6..13 name, 14..16 offset BCD kHz, 17 duplex | power << 2 |
// tone mode << 4, 18 CTCSS index, 19 DCS index.
constexpr std::uint8_t kStep5 = 0, kStep10 = 1, kStep12_5 = 2, kStep25 = 5, kStep50 = 6,
                       kStep100 = 7;
constexpr std::uint8_t kFmNarrow = 0, kAm = 1, kFmWide = 2;
constexpr std::uint8_t kHighPower = 3;
constexpr std::uint8_t kDefaultTone = 12;

struct Slot {
  std::uint32_t receiveKhz;
  std::uint8_t step;
  std::uint8_t mode;
  std::uint32_t offsetKhz;
};

// VFO A, VFO B and Home, band by band: MW, SW, FM, TV, 6m, V Ham, U Ham, Air, Act1, Act2.
constexpr Slot kBandSlots[10] = {
    {540, kStep10, kAm, 0},
    {1800, kStep5, kAm, 0},
    {59000, kStep100, kFmWide, 0},
    {174000, kStep50, kFmWide, 0},
    {50000, kStep10, kFmNarrow, 600},
    {144000, kStep5, kFmNarrow, 600},
    {430000, kStep25, kFmNarrow, 5000},
    {108000, kStep25, kAm, 0},
    {380000, kStep12_5, kFmNarrow, 0},
    {860000, kStep12_5, kFmNarrow, 0},
};

constexpr std::uint8_t kUsedVisible = 0x03;
// Home slots MW..6m are unused; V Ham..Act2 used and visible.
constexpr std::uint8_t kHomeFlags[10] = {0, 0, 0, 0, 0, 3, 3, 3, 3, 3};

// Set-mode settings, PROX fields and the icon selection, image bytes 7134..7191.
constexpr std::uint8_t kSettingsRun[58] = {
    0x0A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0B, 0x0C, 0x0E, 0x0F,
    0x10, 0x00, 0x02, 0x00, 0x00, 0x95, 0x95, 0x96, 0x96, 0x96, 0x97, 0x97, 0x97,
};
constexpr std::size_t kSettingsRunStart = 7134;

// Settings carried with the defaults, the active-channel registers (on VFO A, V Ham) and the
// settings bytes after them, image bytes 7336..7446.
constexpr std::uint8_t kRegistersRun[111] = {
    0x00, 0x00, 0x00, 0x01, 0x49, 0x00, 0x00, 0x00, 0x00, 0x4F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x3F, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x01, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x00,
    0x00, 0x0C, 0x00, 0x00, 0x14, 0x40, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0xEC, 0x84, 0x8A,
};
constexpr std::size_t kRegistersRunStart = 7336;

constexpr std::uint8_t kClonePreamble[14] = {0x0A, 0x01, 0x02, 0x06, 0x09, 0x24, 0xC1,
                                             0x01, 0x00, 0x24, 0xC1, 0x01, 0x01, 0x01};

constexpr std::size_t kTextEntriesSize = 496;

// Six BCD digits of whole kHz, most significant first.
constexpr void PutBcdKhz(RadioImageBytes& image, std::size_t at, std::uint32_t khz) {
  for (int i = 2; i >= 0; --i) {
    std::uint32_t pair = khz % 100;
    khz /= 100;
    image[at + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>((pair / 10) << 4 | pair % 10);
  }
}

constexpr void PutRecord(RadioImageBytes& image, std::size_t at, const Slot& slot,
                         std::uint8_t picture) {
  image[at + 0] = 0;  // grid classes 0 (whole 5 kHz), on the step's grid, no options
  image[at + 1] = slot.step;
  PutBcdKhz(image, at + 2, slot.receiveKhz);
  image[at + 5] = static_cast<std::uint8_t>(slot.mode | picture << 2);
  for (std::size_t i = 6; i < 14; ++i) image[at + i] = ' ';
  PutBcdKhz(image, at + 14, slot.offsetKhz);
  image[at + 17] = kHighPower << 2;  // simplex, high power, no tone
  image[at + 18] = kDefaultTone;
  image[at + 19] = 0;
}

constexpr RadioImageBytes BuildDefaultImage() {
  RadioImageBytes image{};
  std::copy(std::begin(kClonePreamble), std::end(kClonePreamble), image.begin());

  // Groups: all five empty.
  for (int g = 0; g < img::kGroupCount; ++g) image[img::kGroupStatus + g] = 0xFF;
  for (std::size_t i = 0; i < img::kGroupTableSize * img::kGroupCount; ++i)
    image[img::kGroupMembers + i] = 0xFF;

  // Memory channels: a blank record everywhere, channel 1 programmed.
  for (int n = 0; n < kChannelCount; ++n) {
    std::size_t at = img::kMemoryRecords + img::kRecordSize * static_cast<std::size_t>(n);
    for (std::size_t i = 6; i < 14; ++i) image[at + i] = ' ';
    image[at + 18] = kDefaultTone;
  }
  PutRecord(image, img::kMemoryRecords, Slot{144000, kStep5, kFmNarrow, 600}, 12);
  image[img::kMemoryFlags] = kUsedVisible;

  for (std::size_t b = 0; b < 10; ++b) {
    PutRecord(image, img::kVfoARecords + img::kRecordSize * b, kBandSlots[b], 0);
    PutRecord(image, img::kVfoBRecords + img::kRecordSize * b, kBandSlots[b], 0);
    PutRecord(image, img::kHomeRecords + img::kRecordSize * b, kBandSlots[b], 0);
    image[img::kVfoAFlags + b] = kUsedVisible;
    image[img::kVfoBFlags + b] = kUsedVisible;
    image[img::kHomeFlags + b] = kHomeFlags[b];
  }

  for (std::size_t i = 0; i < kTextEntriesSize; ++i) image[img::kTextEntries + i] = ' ';
  for (std::size_t i = 0; i < img::kWxNameSize * img::kWxNameCount; ++i)
    image[img::kWxNames + i] = ' ';
  for (std::size_t i = 0; i < img::kAutodialSize * img::kAutodialCount; ++i)
    image[img::kAutodial + i] = 0xFF;

  std::copy(std::begin(kSettingsRun), std::end(kSettingsRun), image.begin() + kSettingsRunStart);
  std::copy(std::begin(kRegistersRun), std::end(kRegistersRun), image.begin() + kRegistersRunStart);
  return image;
}

constexpr RadioImageBytes kDefaultImage = BuildDefaultImage();

static_assert(kSettingsRunStart + sizeof kSettingsRun == img::kAutodial);
static_assert(img::kAutodial + img::kAutodialSize * img::kAutodialCount == kRegistersRunStart);
static_assert(img::kTextEntries + kTextEntriesSize == img::kWxNames);

}  // namespace

const RadioImageBytes& DefaultImage() {
  return kDefaultImage;
}

void InitDefaultImage(std::span<std::uint8_t, kImageSize> image) {
  std::copy(kDefaultImage.begin(), kDefaultImage.end(), image.begin());
}

}  // namespace zq4
