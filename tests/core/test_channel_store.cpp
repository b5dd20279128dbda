// Imported channels, the summary tables and the active-channel copy.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "channel_fixture.h"
#include "core/model/active_channel.h"
#include "core/model/channel_import.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/code_tables.h"

namespace zq4 {
namespace {

using test::EmptyFile;
using test::Program;

// Version 0 with coverage code 1: every band of the radio is accepted.
std::unique_ptr<RadioDataFile> WideCoverageFile() {
  auto f = EmptyFile(0);
  f->Img(img::kCoverageCode) = 1;
  return f;
}

// Duplex fills bits 0 and 1, the tone mode starts at bit 2, skip is bit 4 and power starts at bit
// 5. The last case adds up as 1 + 3 * 4 + 16 + 1 * 32 = 61 = 0x3D.
TEST(ImportStore, FlagsWord) {
  struct Case {
    int duplex, toneMode;
    bool skip;
    int power;
    std::uint16_t word;
  } cases[] = {{0, 0, false, 0, 0x00}, {3, 0, false, 0, 0x03}, {0, 2, false, 0, 0x08},
               {0, 0, true, 0, 0x10},  {0, 0, false, 2, 0x40}, {1, 3, true, 1, 0x3D}};
  for (const auto& c : cases) {
    ImportRecord r;
    r.duplex = static_cast<std::uint8_t>(c.duplex);
    r.toneMode = static_cast<std::uint8_t>(c.toneMode);
    r.skip = c.skip;
    r.power = static_cast<std::uint8_t>(c.power);
    EXPECT_EQ(ImportFlagsWord(r), c.word);
  }
}

// An offset of 0 is replaced by a default that depends on the receive frequency: 6000 (600 kHz) at
// 279.99 MHz and below, 50000 (5 MHz) at 435 MHz and above. Other offsets are rounded down to 5
// kHz, so 6049 becomes 6000. A split transmit frequency that is refused gives way to the same
// default.
TEST(ImportStore, FrequenciesOffsetsAndSplit) {
  struct Case {
    const char* what;
    // The second value is an offset, or the transmit frequency itself when duplex is split.
    std::uint32_t rx, txOrOffset;
    int duplex;
    std::int32_t field;  // decoded offset/transmit field
    int rxGrid, txGrid, step;
    bool offStep;
    // The import also writes to the entry it was given: a default offset is put back into it,
    // while a rounded or refused value stays there as it came in.
    std::uint32_t entryOffsetAfter;
  } cases[] = {
      {"145 MHz no offset", 1465200, 0, kSimplex, 6000, 0, 0, kStep5kHz, false, 6000},
      {"435 MHz no offset", 4460000, 0, kPlus, 50000, 0, 0, kStep25kHz, false, 50000},
      {"279.99 MHz is below the line", 2799900, 0, kMinus, 6000, 0, 0, kStep12_5kHz, true, 6000},
      {"12.5 kHz grid minus", 1450125, 6000, kMinus, 6000, 1, 1, kStep5kHz, true, 6000},
      {"offset rounded to 5 kHz", 1465200, 6049, kPlus, 6000, 0, 0, kStep5kHz, false, 6049},
      {"split", 1450000, 4350000, kSplit, 4350000, 0, 0, kStep5kHz, false, 4350000},
      {"split on the 12.5 kHz grid", 1450000, 4350125, kSplit, 4350120, 0, 1, kStep5kHz, false,
       4350125},
      {"split tx on 500 Hz", 1450000, 4350120, kSplit, 4350120, 0, 1, kStep5kHz, false, 4350120},
      {"split tx off every grid keeps the rounded offset", 1450000, 4350123, kSplit, 4350100, 0, 1,
       kStep5kHz, false, 4350123},
      {"split tx the radio refuses", 1450000, 300000, kSplit, 6000, 0, 0, kStep5kHz, false, 300000},
      {"split tx refused at 435 MHz", 4350000, 7500000, kSplit, 50000, 0, 0, kStep25kHz, false,
       7500000},
      {"MW", 5400, 0, kSimplex, 6000, 0, 0, kStep10kHz, false, 6000},
  };
  for (const auto& c : cases) {
    // A fresh file per case, so no record from an earlier case can satisfy the checks.
    auto f = WideCoverageFile();
    ImportRecord e;
    e.rx = c.rx;
    e.txOrOffset = c.txOrOffset;
    e.duplex = static_cast<std::uint8_t>(c.duplex);
    // The import takes an index from 0, so 9 is channel 10.
    ASSERT_TRUE(StoreImportedChannel(*f, e, 9, false)) << c.what;
    const auto r = ReadChannelRecord(*f, 10);
    // The record holds whole kHz, and the division drops the rest: 1450125 becomes 1450120. The
    // missing 500 Hz are expressed by the grid class, which is 1 in that case.
    EXPECT_EQ(r->Receive(), static_cast<std::int32_t>(c.rx) / 10 * 10) << c.what;
    EXPECT_EQ(r->Duplex(), c.duplex) << c.what;
    EXPECT_EQ(r->OffsetField(), c.field) << c.what;
    EXPECT_EQ(r->RxGridClass(), c.rxGrid) << c.what;
    EXPECT_EQ(r->TxGridClass(), c.txGrid) << c.what;
    EXPECT_EQ(r->Step(), c.step) << c.what;
    EXPECT_EQ(r->OffStep(), c.offStep) << c.what;
    EXPECT_EQ(e.txOrOffset, c.entryOffsetAfter) << c.what;
  }
}

// The last argument picks the step for medium wave. The same 540 kHz gets the 10 kHz step in the
// table above, where it is false.
TEST(ImportStore, NineKhzModeGivesMwTheNineKhzStep) {
  auto f = WideCoverageFile();
  ImportRecord e;
  e.rx = 5400;
  ASSERT_TRUE(StoreImportedChannel(*f, e, 0, true));
  EXPECT_EQ(ReadChannelRecord(*f, 1)->Step(), kStep9kHz);
}

TEST(ImportStore, CodesNameCommentAndFlags) {
  struct Case {
    int power;
    int expectPower;
    // In tenths of a hertz: 885 is 88.5 Hz and has index 8. A tone of 0 gives index 12, and 1005,
    // which matches no tone, gives 255.
    std::uint16_t tone;
    int expectTone;
  } cases[] = {{0, kLow3, 885, 8}, {1, kHigh, 0, 12}, {2, kHigh, 1005, 255}, {2, kHigh, 2503, 38}};
  for (const auto& c : cases) {
    auto f = WideCoverageFile();
    *GetChannelFlags(*f, 3) = 0xF0 | kFlagMark;
    auto old = *ReadChannelRecord(*f, 3);
    old.bytes.fill(0xEE);  // stale option bits, picture, DCS ... and the kept bytes
    WriteChannelRecord(*f, 3, old);
    ImportRecord e;
    e.rx = 1465200;
    e.power = static_cast<std::uint8_t>(c.power);
    e.encTone = c.tone;
    e.decTone = 1000;
    e.toneMode = kToneSquelch;
    e.skip = true;
    // Nine letters for a field of eight, so the last one must be cut off in the record and in the
    // name entry.
    e.name = "LONGNAME9";
    e.comment = "club repeater";
    ASSERT_TRUE(StoreImportedChannel(*f, e, 2, false));
    const auto r = ReadChannelRecord(*f, 3);
    EXPECT_EQ(r->Power(), c.expectPower);
    EXPECT_EQ(r->CtcssIndex(), c.expectTone);
    EXPECT_EQ(r->ToneMode(), kToneSquelch);
    EXPECT_EQ(r->DcsIndex(), 0);
    EXPECT_EQ(r->Mode(), kFmNarrow);
    EXPECT_EQ(r->Picture(), 0);
    EXPECT_EQ(r->Name(), "LONGNAME");
    EXPECT_FALSE(r->Option1() || r->Option2());
    // The top bit of byte 0 and the bytes 20 and 21 keep their old 0xEE content. The import must
    // not write them, although it resets the settings around them.
    EXPECT_EQ(r->bytes[0] & 0x80, 0x80);
    EXPECT_EQ(r->bytes[20], 0xEE);
    EXPECT_EQ(r->bytes[21], 0xEE);
    EXPECT_EQ(GetChannelNameEntry(*f, 3), "LONGNAME");
    EXPECT_EQ(GetChannelComment(*f, 3), "club repeater");
    // The upper four bits stay, the old mark flag goes, and skip comes from the entry.
    EXPECT_EQ(*GetChannelFlags(*f, 3), 0xF0 | kFlagUsed | kFlagVisible | kFlagSkip);
  }
  // A name of "----" stores the dashes but leaves the name entry empty.
  auto f = WideCoverageFile();
  // An old entry, so that an import which merely skipped the name table would leave "OLD" behind.
  SetChannelNameEntry(*f, 1, "OLD");
  ImportRecord e;
  e.rx = 1465200;
  e.name = "----";
  ASSERT_TRUE(StoreImportedChannel(*f, e, 0, false));
  EXPECT_EQ(GetChannelName(*f, 1), "----    ");
  EXPECT_EQ(GetChannelNameEntry(*f, 1), "");
  EXPECT_FALSE(IsChannelSkipped(*f, 1));
}

// A refused entry must return false before anything is written, so the whole file is compared.
// Valid indexes run from 0 to 239, which makes 240 and -1 the nearest wrong ones. The last receive
// value doesn't fit a signed 32-bit frequency.
TEST(ImportStore, RefusedEntriesWriteNothing) {
  struct Case {
    const char* what;
    int b8, b7, b13;
    std::uint32_t rx;
    int p;
  } cases[] = {{"receive outside coverage", 0, 0, 0, 1480000, 0},
               {"no coverage list", 2, 6, 0, 1450000, 0},
               {"beyond the last channel", 0, 0, 1, 1450000, 240},
               {"below the first channel", 0, 0, 1, 1450000, -1},
               {"absurd receive", 0, 0, 1, 0xFFFFFFFF, 0}};
  for (const auto& c : cases) {
    auto f = EmptyFile();
    f->Img(8) = static_cast<std::uint8_t>(c.b8);
    f->Img(7) = static_cast<std::uint8_t>(c.b7);
    f->Img(13) = static_cast<std::uint8_t>(c.b13);
    // Taken after the setup bytes are in place, so only what the import writes can make a
    // difference.
    const RadioDataFile before = *f;
    ImportRecord e;
    e.rx = c.rx;
    EXPECT_FALSE(StoreImportedChannel(*f, e, c.p, false)) << c.what;
    EXPECT_TRUE(*f == before) << c.what;
  }
}

TEST(Summaries, RebuildFromTheImage) {
  auto f = EmptyFile();
  f->SetU16(hdr::kChannelCount, 100);  // set back to 240, and channel 240 is covered
  Program(*f, 1, {.receive = 1450125, .toneMode = kToneSquelch, .name = "ONE"});
  Program(*f, 2, {.receive = 1465200, .duplex = kMinus, .offsetField = 6000, .toneMode = kToneDcs});
  Program(*f, 3,
          {.receive = 1450000,
           .duplex = kSplit,
           .offsetField = 4350000,
           .toneMode = kToneEncode,
           .skip = true});
  Program(*f, 4, {.receive = 4400000, .duplex = kPlus, .offsetField = 50000});
  // Raised for a moment so that channel 240 can be programmed, then lowered again, because the
  // rebuild has to restore the count by itself.
  f->SetU16(hdr::kChannelCount, 240);
  Program(*f, 240, {.receive = 9990000, .name = "EDGE"});
  f->SetU16(hdr::kChannelCount, 100);
  auto r = *ReadChannelRecord(*f, 1);
  r.SetCtcssIndex(8);
  WriteChannelRecord(*f, 1, r);
  r = *ReadChannelRecord(*f, 2);
  r.SetDcsIndex(5);
  r.SetMode(kFmWide);
  // The indexes 39 here and 255 below name no tone. The summary shows 1000 (100.0 Hz) for both.
  r.SetCtcssIndex(39);
  WriteChannelRecord(*f, 2, r);
  r = *ReadChannelRecord(*f, 3);
  r.SetCtcssIndex(255);
  WriteChannelRecord(*f, 3, r);
  // Stale data: a summary on an unused channel, a name entry that must stay.
  f->SetU8(body::kSummaryTable + 12 * 9, 0x55);
  f->SetU16(hdr::kChannelCount, 240);
  SetChannelNameEntry(*f, 10, "KEEP");
  f->SetU16(hdr::kChannelCount, 100);

  RebuildChannelSummaries(*f);
  EXPECT_EQ(f->U16(hdr::kChannelCount), 240);
  struct Case {
    int n;
    // Bit 0 means in use, 0x02 goes with tone encode and tone squelch, 0x04 with squelch, 0x08 is
    // skip and 0x40 is DCS. Duplex starts at bit 4, the DCS index at bit 7 and the mode at bit 14.
    std::uint16_t bits;
    // In units of 10 Hz, with the transmit frequency worked out: channel 2 sends at 14652000 -
    // 60000 = 14592000, channel 4 at 44000000 + 500000 = 44500000. Channel 1 loses its 500 Hz.
    std::uint32_t rx, tx;
    std::uint16_t tone;
  } cases[] = {
      {1, 0x0007, 14501200, 14501200, 885},
      {2, 0x0001 | (kMinus << 4) | 0x40 | (5 << 7) | (kFmWide << 14), 14652000, 14592000, 1000},
      {3, 0x0001 | 0x02 | 0x08 | (kSplit << 4), 14500000, 43500000, 1000},
      {4, 0x0001 | (kPlus << 4), 44000000, 44500000, 1000},
      {240, 0x0001, 99900000, 99900000, 1000},
      {10, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // An entry is 12 bytes: the bits at 0, receive at 2, transmit at 6 and the tone at 10. Channel
    // 10 is unused, so its stale entry must come back as zeros.
    const std::size_t at = body::kSummaryTable + 12 * static_cast<std::size_t>(c.n - 1);
    EXPECT_EQ(f->U16(at), c.bits) << c.n;
    EXPECT_EQ(f->U32(at + 2), c.rx) << c.n;
    EXPECT_EQ(f->U32(at + 6), c.tx) << c.n;
    EXPECT_EQ(f->U16(at + 10), c.tone) << c.n;
  }
  // Name entries of used channels: the eight raw bytes and a zero byte.
  const std::uint8_t* name1 = f->data() + body::kNameTable;
  EXPECT_EQ(std::memcmp(name1, "ONE     \0", 9), 0);
  EXPECT_EQ(GetChannelNameEntry(*f, 240), "EDGE    ");
  // Unlike its summary, the name entry of an unused channel is left alone.
  EXPECT_EQ(GetChannelNameEntry(*f, 10), "KEEP");
}

// Unlike the rebuild, this refresh ignores the used flag, so the stale entry of channel 8 is
// replaced too.
TEST(Summaries, NameTableRefreshTakesEveryChannelsName) {
  auto f = EmptyFile();
  SetChannelName(*f, 7, "UNUSED");  // not in use: still copied
  SetChannelName(*f, 240, "ABCDEFGH");
  SetChannelNameEntry(*f, 8, "STALE");
  RefreshChannelNameTable(*f);
  EXPECT_EQ(GetChannelNameEntry(*f, 7), "UNUSED  ");
  EXPECT_EQ(GetChannelNameEntry(*f, 240), "ABCDEFGH");
  EXPECT_EQ(GetChannelNameEntry(*f, 8), "");  // the image holds zero bytes there
}

// The 24 register bytes 7396..7419.
std::array<std::uint8_t, 24> Registers(const RadioDataFile& f) {
  std::array<std::uint8_t, 24> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = f.Img(img::kActiveCopy + i);
  return out;
}

TEST(ActiveChannel, CopiesTheCurrentSlot) {
  auto f = EmptyFile();
  Program(*f, 5,
          {.receive = 1450375,
           .duplex = kSplit,
           .offsetField = 4350000,
           .toneMode = kToneEncode,
           .power = kLow2,
           .name = "ACTIVE",
           .step = kStep12_5kHz});
  auto r = *ReadChannelRecord(*f, 5);
  r.SetCtcssIndex(8);
  r.SetDcsIndex(3);
  r.SetMode(kAm);
  r.SetOffStep(true);
  WriteChannelRecord(*f, 5, r);
  // Mode 0 shows a memory channel, and the index counts from 0, so 4 selects channel 5.
  f->Img(img::kOperatingMode) = 0;
  f->Img(img::kActiveMemoryIndex) = 4;
  RefreshActiveChannel(*f);
  // Eight bytes of settings come first, then four BCD bytes each for receive and transmit, then
  // the eight letters of the name, padded with spaces.
  const std::array<std::uint8_t, 24> expected = {
      r.bytes[0], kLow2, kStep12_5kHz, kSplit, kToneEncode, 8,   3,   kAm,
      0x14,       0x50,  0x37,         0x50,  // 145.037 and its missing 500 Hz
      0x43,       0x50,  0x00,         0x00,  // transmit ends in 0 kHz
      'A',        'C',   'T',          'I',    'V',         'E', ' ', ' '};
  EXPECT_EQ(Registers(*f), expected);
  EXPECT_EQ(f->Img(img::kActiveMemoryFlags), *GetChannelFlags(*f, 5));
  EXPECT_EQ(f->Img(img::kActiveMemoryIndex), 4);
}

// The mode decides which slot is copied. Band slots have negative numbers built from the band
// register: VFO A with band 5 is -(5 + 1) = -6, VFO B with band 6 is -(6 + 11) = -17, and Home
// with band 9 is -(9 + 21) = -30. The value 7 in the VFO register counts as B.
TEST(ActiveChannel, SourceBySlotRegisters) {
  struct Case {
    const char* what;
    int mode, vfo, bandA, bandB, memoryIndex;
    int source;  // ChannelNumber, 0 for none
    // Falling back to channel 1 also resets the index register to 0. With a usable channel, a band
    // slot or no source, the register stays as it was.
    int memoryIndexAfter;
  } cases[] = {
      {"memory, unused current falls back to channel 1", 2, 0, 0, 0, 9, 1, 0},
      {"memory mode 3", 3, 0, 0, 0, 1, 2, 1},
      {"memory mode 4", 4, 0, 0, 0, 1, 2, 1},
      {"memory index beyond the channels", 0, 0, 0, 0, 250, 1, 0},
      {"VFO A", 1, 0, 5, 6, 1, -6, 1},
      {"VFO B", 1, 1, 5, 6, 1, -17, 1},
      {"Home of VFO A's band", 5, 0, 9, 2, 1, -30, 1},
      {"Home of VFO B's band", 5, 7, 9, 2, 1, -23, 1},
      {"unknown mode", 6, 0, 0, 0, 1, 0, 1},
      {"band register out of range", 1, 0, 10, 0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    auto f = EmptyFile();
    Program(*f, 1, {.receive = 1440000, .name = "MEM1"});
    Program(*f, 2, {.receive = 1440100, .name = "MEM2"});
    // The band slots get distinct frequencies, 1456000 for -6 and 1480000 for -30, so a wrong slot
    // is noticed.
    for (int n : {-6, -17, -30, -23})
      Program(*f, n, {.receive = 1450000 + 1000 * -n, .name = "BAND"});
    f->Img(img::kOperatingMode) = static_cast<std::uint8_t>(c.mode);
    f->Img(img::kActiveVfo) = static_cast<std::uint8_t>(c.vfo);
    f->Img(img::kVfoABand) = static_cast<std::uint8_t>(c.bandA);
    f->Img(img::kVfoBBand) = static_cast<std::uint8_t>(c.bandB);
    f->Img(img::kActiveMemoryIndex) = static_cast<std::uint8_t>(c.memoryIndex);
    // A marker: the flags register is written only when a memory channel is the source.
    f->Img(img::kActiveMemoryFlags) = 0xEE;
    RefreshActiveChannel(*f);
    // The receive frequency follows the eight settings bytes of the copy.
    const std::uint8_t* bcd = f->Image().data() + img::kActiveCopy + 8;
    const std::int32_t shown = DecodeBcd(bcd);
    // Without a source the copy reads as frequency 0.
    EXPECT_EQ(shown, c.source == 0 ? 0 : ReadChannelRecord(*f, c.source)->Receive()) << c.what;
    EXPECT_EQ(f->Img(img::kActiveMemoryIndex), c.memoryIndexAfter) << c.what;
    const bool memory = c.source > 0;
    EXPECT_EQ(f->Img(img::kActiveMemoryFlags), memory ? *GetChannelFlags(*f, c.source) : 0xEE)
        << c.what;
  }
}

}  // namespace
}  // namespace zq4
