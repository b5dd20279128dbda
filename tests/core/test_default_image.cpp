/*
 * Pins the factory contents of a new document byte by byte. Positions in the image tests count
 * from the start of the 8122-byte image, which begins at byte 3060 of the record. The image tests
 * together cover the whole image, so a change to any default value has to be made here too.
 * Further tests decode the band slots through the channel model, check that band repair finds
 * nothing to change, and compare the header and the tables around the image.
 */
#include <gtest/gtest.h>

#include "core/document/data_file_text.h"
#include "core/document/default_image.h"
#include "core/document/new_document.h"
#include "core/model/band_normalize.h"
#include "core/model/band_plan.h"
#include "core/model/memory_channel.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

using test::Hex;
using Bytes = std::vector<std::uint8_t>;

// The range is not checked, so at + n must not go beyond the image size of 8122.
Bytes ImageSlice(std::size_t at, std::size_t n) {
  return {DefaultImage().begin() + at, DefaultImage().begin() + at + n};
}

TEST(DefaultImage, CloneHeaderAndIdentification) {
  EXPECT_EQ(ImageSlice(0, 14), Hex("0A 01 02 06 09 24 C1 01 00 24 C1 01 01 01"));
}

// Empty entries hold 0xFF here, while unused channel flags and the gaps between the blocks hold 0.
TEST(DefaultImage, GroupsEmpty) {
  EXPECT_EQ(ImageSlice(42, 5), Bytes(5, 0xFF));
  EXPECT_EQ(ImageSlice(50, 240), Bytes(240, 0xFF));
}

TEST(DefaultImage, OnlyChannelOneIsUsed) {
  // The flags take one byte per channel, from 298 for channel 1 to 537 for channel 240.
  EXPECT_EQ(DefaultImage()[298], 0x03);
  EXPECT_EQ(ImageSlice(299, 239), Bytes(239, 0));
  // 144.000 MHz, step 5 kHz, FM narrow, picture 12, name of spaces, offset 600 kHz,
  // simplex, high power, no tone, tone index 12, DCS index 0.
  EXPECT_EQ(ImageSlice(618, 22),
            Hex("00 00 14 40 00 30 20 20 20 20 20 20 20 20 00 06 00 0C 0C 00 00 00"));
}

// VFO A, VFO B and Home records, band by band.
const char* const kBandRecords[10] = {
    "00 01 00 05 40 01 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // MW 540 kHz 10k AM
    "00 00 00 18 00 01 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // SW 1.8 MHz 5k AM
    "00 07 05 90 00 02 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // FM 59 MHz 100k wide
    "00 06 17 40 00 02 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // TV 174 MHz 50k wide
    "00 01 05 00 00 00 20 20 20 20 20 20 20 20 00 06 00 0C 0C 00 00 00",  // 6m 50 MHz 10k, 600k
    "00 00 14 40 00 00 20 20 20 20 20 20 20 20 00 06 00 0C 0C 00 00 00",  // V Ham 144 MHz 5k
    "00 05 43 00 00 00 20 20 20 20 20 20 20 20 00 50 00 0C 0C 00 00 00",  // U Ham 430 MHz, 5 MHz
    "00 05 10 80 00 01 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // Air 108 MHz 25k AM
    "00 02 38 00 00 00 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // Act1 380 MHz 12.5k
    "00 02 86 00 00 00 20 20 20 20 20 20 20 20 00 00 00 0C 0C 00 00 00",  // Act2 860 MHz 12.5k
};

TEST(DefaultImage, VfoAndHomeSlots) {
  // The Home slots of the first five bands are unused although their records are filled in; the
  // VFO slots are in use for all ten.
  const Bytes homeFlags = Hex("00 00 00 00 00 03 03 03 03 03");
  for (std::size_t b = 0; b < 10; ++b) {
    SCOPED_TRACE(b);
    // The three blocks of ten 22-byte records lie back to back: Home from 5898, VFO A from 6118,
    // VFO B from 6338 up to 6557.
    EXPECT_EQ(ImageSlice(6118 + 22 * b, 22), Hex(kBandRecords[b])) << "VFO A";
    EXPECT_EQ(ImageSlice(6338 + 22 * b, 22), Hex(kBandRecords[b])) << "VFO B";
    EXPECT_EQ(ImageSlice(5898 + 22 * b, 22), Hex(kBandRecords[b])) << "Home";
    EXPECT_EQ(DefaultImage()[548 + b], 0x03);
    EXPECT_EQ(DefaultImage()[558 + b], 0x03);
    EXPECT_EQ(DefaultImage()[538 + b], homeFlags[b]);
  }
}

// The same slots as the channel model reads them.
TEST(DefaultImage, BandSlotsDecodeToTheBandValues) {
  // Frequencies and offsets are in units of 100 Hz: the record digits 00 05 40 mean 540 kHz and
  // decode to 5400, and an offset of 600 kHz decodes to 6000.
  struct Expected {
    std::int32_t receive;
    int step, mode;
    std::int32_t offset;
  };
  const Expected bands[10] = {
      {5400, 1, 1, 0},      {18000, 0, 1, 0},      {590000, 7, 2, 0},      {1740000, 6, 2, 0},
      {500000, 1, 0, 6000}, {1440000, 0, 0, 6000}, {4300000, 5, 0, 50000}, {1080000, 5, 1, 0},
      {3800000, 2, 0, 0},   {8600000, 2, 0, 0},
  };
  RadioDataFile f;
  InitNewDocument(f);
  for (int n = -1; n >= -30; --n) {
    SCOPED_TRACE(n);
    // Slots are numbered downwards from -1 in three runs of ten bands: -17 gives 16 % 10 = 6, the
    // 430 MHz band.
    int band = (-n - 1) % 10;
    auto c = DecodeChannel(f, n);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->receive, bands[band].receive);
    EXPECT_EQ(c->step, bands[band].step);
    EXPECT_EQ(c->mode, bands[band].mode);
    EXPECT_EQ(c->offset, bands[band].offset);
    EXPECT_EQ(c->transmit, c->receive) << "simplex";
    EXPECT_EQ(c->power, 3);
    EXPECT_EQ(c->toneMode, 0);
    EXPECT_EQ(c->toneIndex, 12);
    // The stored name is eight spaces, which decode to an empty text.
    EXPECT_EQ(c->name, "");
    EXPECT_FALSE(c->offStep);
    EXPECT_TRUE(IsInBand(c->receive, band, false)) << "108 MHz is FM first, but inside Air too";
    // Slots -21 to -30 are the Home ones, where the first five bands are unused: -25 is band 4 and
    // unused, -26 is band 5 and used.
    EXPECT_EQ(c->used, n > -21 || band >= 5);
  }
}

// Opening a new document from a radio of another version repairs nothing in it.
TEST(DefaultImage, NeedsNoBandRepair) {
  for (int version : {1, 2}) {
    RadioDataFile f;
    InitNewDocument(f);
    // Image byte 8 is 0 by default, so both versions tried here differ from it. The copy is taken
    // after this change, which leaves the repair as the one thing that could make the records
    // differ.
    f.Img(8) = static_cast<std::uint8_t>(version);
    RadioDataFile before = f;
    NormalizeBandChannels(f, false);
    EXPECT_EQ(f, before) << "version " << version;
  }
}

TEST(DefaultImage, TextsAndAutodial) {
  EXPECT_EQ(ImageSlice(6558, 496), Bytes(496, ' ')) << "62 text entries";
  EXPECT_EQ(ImageSlice(7054, 80), Bytes(80, ' ')) << "WX names";
  EXPECT_EQ(ImageSlice(7192, 144), Bytes(144, 0xFF)) << "autodial memories";
}

// The two settings blocks lie on either side of the autodial memories, 7134 to 7191 and 7336 to
// 7446.
TEST(DefaultImage, SettingsBytes) {
  EXPECT_EQ(ImageSlice(7134, 58),
            Hex("0A 01 00 00 00 00 00 00 01 01 00 01 00 00 FF FF FF FF FF FF FF FF FF FF FF FF "
                "FF FF FF FF 00 00 01 02 03 04 05 06 07 08 09 0B 0C 0E 0F 10 00 02 00 00 95 95 "
                "96 96 96 97 97 97"));
  EXPECT_EQ(ImageSlice(7336, 111),
            Hex("00 00 00 01 49 00 00 00 00 4F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                "00 00 00 00 00 00 00 00 3F 00 3F 3F 3F 3F 3F 3F 00 3F 3F 3F 3F 3F 3F 00 3F 3F "
                "3F 3F 01 01 00 00 00 05 00 03 00 00 00 0C 00 00 14 40 00 00 00 06 00 00 20 20 "
                "20 20 20 20 20 20 00 00 00 00 03 00 00 FF 00 00 00 00 00 00 05 06 00 00 00 00 "
                "00 00 01 02 EC 84 8A"));
}

TEST(DefaultImage, UnusedRegionsHoldTheFactoryContents) {
  EXPECT_EQ(ImageSlice(14, 28), Bytes(28, 0));
  EXPECT_EQ(ImageSlice(47, 3), Bytes(3, 0));
  EXPECT_EQ(ImageSlice(290, 8), Bytes(8, 0));
  EXPECT_EQ(ImageSlice(568, 50), Bytes(50, 0));
  EXPECT_EQ(ImageSlice(7447, 675), Bytes(675, 0));
  // A blank channel is not all zero: it has eight spaces as its name and 0x0C at byte 18.
  const Bytes blank = Hex("00 00 00 00 00 00 20 20 20 20 20 20 20 20 00 00 00 00 0C 00 00 00");
  // Runs from 640 for channel 2 to 5876 for channel 240, whose record ends just before the Home
  // block at 5898.
  for (std::size_t n = 2; n <= 240; ++n) EXPECT_EQ(ImageSlice(618 + 22 * (n - 1), 22), blank) << n;
}

TEST(DefaultImage, InitCopiesEveryByte) {
  RadioDataFile f;
  // A marker value: the bytes directly before and after the image are checked below to show that
  // the copy stays inside it.
  f.bytes.fill(0x5A);
  InitDefaultImage(f.Image());
  EXPECT_TRUE(std::equal(DefaultImage().begin(), DefaultImage().end(), f.Image().begin()));
  EXPECT_EQ(f.U8(body::kImage - 1), 0x5A);
  EXPECT_EQ(f.U8(body::kImage + kImageSize), 0x5A);
}

TEST(NewDocument, HeaderTablesAndImage) {
  RadioDataFile f;
  // Filled with a value other than 0, so that bytes InitNewDocument failed to set would not pass
  // for zeros.
  f.bytes.fill(0xA5);
  InitNewDocument(f);
  // Numbers are stored low byte first: 22 53 00 00 is 0x5322, the file size of 21282.
  EXPECT_EQ(test::Slice(f, 0, 16), Hex("52 44 46 00 5A 51 34 4D 02 00 00 00 22 53 00 00"));
  EXPECT_EQ(RadioNameText(f), "Orvik ZQ-4M");
  // Compares the whole 40-byte field, since reading the text alone would not show leftovers behind
  // its terminator.
  EXPECT_EQ(test::Slice(f, 16, 40), [] {
    Bytes name(40, 0);
    std::string text = "Orvik ZQ-4M";
    std::copy(text.begin(), text.end(), name.begin());
    return name;
  }());
  // In order: 240 channels, entry sizes of 12, 10 and 32 bytes, then the table offsets 180, 11202
  // and 13602 and the image offset 3060.
  EXPECT_EQ(test::Slice(f, 56, 24),
            Hex("F0 00 0C 00 0A 00 20 00 B4 00 00 00 C2 2B 00 00 22 35 00 00 F4 0B 00 00"));
  // The checksums stay 0 in a new document; PrepareRadioDataFile fills them in.
  EXPECT_EQ(test::Slice(f, 80, 100), Bytes(100, 0)) << "checksums, filler, description";
  EXPECT_EQ(test::Slice(f, 180, 2880), Bytes(2880, 0)) << "summaries";
  EXPECT_EQ(test::Slice(f, 11182, 20), Bytes(20, 0)) << "reserved";
  EXPECT_EQ(test::Slice(f, 11202, 2400 + 7680), Bytes(2400 + 7680, 0)) << "names, comments";
  EXPECT_TRUE(std::equal(DefaultImage().begin(), DefaultImage().end(), f.Image().begin()));
}

}  // namespace
}  // namespace zq4
