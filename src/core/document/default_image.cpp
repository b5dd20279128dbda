// The default image is built once, at first use, from the tables below.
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

#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/code_tables.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

constexpr int kDefaultTone = 12;  // 100.0 Hz
constexpr int kChannelOnePicture = 12;

struct Slot {
  std::int32_t receive;  // 100 Hz units
  int step;
  int mode;
  std::int32_t offset;
};

// VFO A, VFO B and Home, band by band: MW, SW, FM, TV, 6m, V Ham, U Ham, Air, Act1, Act2.
constexpr Slot kBandSlots[10] = {
    {5400, kStep10kHz, kAm, 0},
    {18000, kStep5kHz, kAm, 0},
    {590000, kStep100kHz, kFmWide, 0},
    {1740000, kStep50kHz, kFmWide, 0},
    {500000, kStep10kHz, kFmNarrow, 6000},
    {1440000, kStep5kHz, kFmNarrow, 6000},
    {4300000, kStep25kHz, kFmNarrow, 50000},
    {1080000, kStep25kHz, kAm, 0},
    {3800000, kStep12_5kHz, kFmNarrow, 0},
    {8600000, kStep12_5kHz, kFmNarrow, 0},
};
constexpr Slot kChannelOne{1440000, kStep5kHz, kFmNarrow, 6000};

constexpr std::uint8_t kUsedVisible = kFlagUsed | kFlagVisible;
// Home slots MW..6m are unused; V Ham..Act2 used and visible.
constexpr std::uint8_t kHomeFlags[10] = {
    0, 0, 0, 0, 0, kUsedVisible, kUsedVisible, kUsedVisible, kUsedVisible, kUsedVisible};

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

// A blank record: name of spaces, the default tone, every other byte zero.
ChannelRecord BlankRecord() {
  ChannelRecord r;
  r.SetName("");
  r.SetCtcssIndex(kDefaultTone);
  return r;
}

// Simplex, high power, no tone; grid classes and the off-step flag as the frequency gives them.
ChannelRecord SlotRecord(const Slot& slot, int picture) {
  ChannelRecord r = BlankRecord();
  r.SetStep(slot.step);
  r.SetReceive(slot.receive);
  r.SetRxGridClass(FrequencyGridClass(slot.receive));
  r.SetTxGridClass(FrequencyGridClass(slot.receive));
  r.SetOffStep(OffStepFlag(slot.receive, slot.step));
  r.SetMode(slot.mode);
  r.SetPicture(picture);
  r.SetOffsetField(slot.offset);
  r.SetDuplex(kSimplex);
  r.SetPower(kHigh);
  r.SetToneMode(kToneNone);
  r.SetDcsIndex(0);
  return r;
}

void Put(RadioImageBytes& image, std::size_t at, const ChannelRecord& r) {
  std::copy(r.bytes.begin(), r.bytes.end(), image.begin() + at);
}

RadioImageBytes BuildDefaultImage() {
  RadioImageBytes image{};
  std::copy(std::begin(kClonePreamble), std::end(kClonePreamble), image.begin());

  // Groups: all five empty.
  std::fill_n(image.begin() + img::kGroupStatus, img::kGroupCount, 0xFF);
  std::fill_n(image.begin() + img::kGroupMembers, img::kGroupTableSize * img::kGroupCount, 0xFF);

  // Memory channels: a blank record everywhere, channel 1 programmed.
  for (std::size_t n = 0; n < kChannelCount; ++n)
    Put(image, img::kMemoryRecords + img::kRecordSize * n, BlankRecord());
  Put(image, img::kMemoryRecords, SlotRecord(kChannelOne, kChannelOnePicture));
  image[img::kMemoryFlags] = kUsedVisible;

  for (std::size_t b = 0; b < 10; ++b) {
    ChannelRecord r = SlotRecord(kBandSlots[b], 0);
    Put(image, img::kVfoARecords + img::kRecordSize * b, r);
    Put(image, img::kVfoBRecords + img::kRecordSize * b, r);
    Put(image, img::kHomeRecords + img::kRecordSize * b, r);
    image[img::kVfoAFlags + b] = kUsedVisible;
    image[img::kVfoBFlags + b] = kUsedVisible;
    image[img::kHomeFlags + b] = kHomeFlags[b];
  }

  std::fill_n(image.begin() + img::kTextEntries, kTextEntriesSize, ' ');
  std::fill_n(image.begin() + img::kWxNames, img::kWxNameSize * img::kWxNameCount, ' ');
  std::fill_n(image.begin() + img::kAutodial, img::kAutodialSize * img::kAutodialCount, 0xFF);

  std::copy(std::begin(kSettingsRun), std::end(kSettingsRun), image.begin() + kSettingsRunStart);
  std::copy(std::begin(kRegistersRun), std::end(kRegistersRun), image.begin() + kRegistersRunStart);
  return image;
}

static_assert(kSettingsRunStart + sizeof kSettingsRun == img::kAutodial);
static_assert(img::kAutodial + img::kAutodialSize * img::kAutodialCount == kRegistersRunStart);
static_assert(img::kTextEntries + kTextEntriesSize == img::kWxNames);

}  // namespace

const RadioImageBytes& DefaultImage() {
  static const RadioImageBytes image = BuildDefaultImage();
  return image;
}

void InitDefaultImage(std::span<std::uint8_t, kImageSize> image) {
  const RadioImageBytes& source = DefaultImage();
  std::copy(source.begin(), source.end(), image.begin());
}

}  // namespace zq4
