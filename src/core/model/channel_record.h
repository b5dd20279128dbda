// The 22-byte channel record and the slot's flag byte.
//
// | byte   | bits | field                                                                 |
// |--------|------|-----------------------------------------------------------------------|
// | 0      | 0..1 | receive grid class          | 2..3 transmit grid class                 |
// | 0      | 4    | editor option 1             | 5 editor option 2 | 6 off-step | 7 kept  |
// | 1      |      | step code                                                              |
// | 2..4   |      | receive frequency, BCD kHz                                             |
// | 5      | 0..1 | mode (0 FM-Narrow, 1 AM, 2 FM-Wide) | 2..7 picture 0..26              |
// | 6..13  |      | name, eight raw bytes padded with spaces                               |
// | 14..16 |      | offset (duplex 0..2) or transmit frequency (duplex 3), BCD kHz         |
// | 17     | 0..1 | duplex | 2..3 power | 4..7 tone mode                                   |
// | 18     |      | CTCSS index (255 = tone not in the table)                              |
// | 19     |      | DCS index                                                              |
// | 20..21 |      | kept as read                                                           |
//
// Record bytes change only through whole-record writes: read the slot into a ChannelRecord, change
// its fields, and WriteChannelRecord replaces the slot when the bytes differ.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/channel_codec.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

namespace rec {
inline constexpr std::size_t kSize = 22;
inline constexpr std::size_t kGrid = 0;
inline constexpr std::size_t kStep = 1;
inline constexpr std::size_t kReceive = 2;  // 3 bytes BCD
inline constexpr std::size_t kMode = 5;
inline constexpr std::size_t kName = 6;
inline constexpr std::size_t kNameSize = 8;
inline constexpr std::size_t kOffset = 14;  // 3 bytes BCD
inline constexpr std::size_t kDuplex = 17;
inline constexpr std::size_t kCtcss = 18;
inline constexpr std::size_t kDcs = 19;
}  // namespace rec

enum DuplexCode : int { kSimplex = 0, kMinus = 1, kPlus = 2, kSplit = 3 };
enum PowerCode : int { kLow1 = 0, kLow2 = 1, kLow3 = 2, kHigh = 3 };
enum ToneModeCode : int { kToneNone = 0, kToneEncode = 1, kToneSquelch = 2, kToneDcs = 3 };
enum ModeCode : int { kFmNarrow = 0, kAm = 1, kFmWide = 2 };

// ChannelFlags bits; bits 4..7 are kept as they are.
inline constexpr std::uint8_t kFlagUsed = 0x01;
inline constexpr std::uint8_t kFlagVisible = 0x02;  // clear = masked
inline constexpr std::uint8_t kFlagSkip = 0x04;
inline constexpr std::uint8_t kFlagMark = 0x08;

struct ChannelRecord {
  std::array<std::uint8_t, rec::kSize> bytes{};

  int RxGridClass() const { return bytes[rec::kGrid] & 0x03; }
  void SetRxGridClass(int c) { SetBits(rec::kGrid, 0, 0x03, c); }
  int TxGridClass() const { return (bytes[rec::kGrid] >> 2) & 0x03; }
  void SetTxGridClass(int c) { SetBits(rec::kGrid, 2, 0x03, c); }
  bool Option1() const { return (bytes[rec::kGrid] & 0x10) != 0; }
  void SetOption1(bool on) { SetBits(rec::kGrid, 4, 0x01, on); }
  bool Option2() const { return (bytes[rec::kGrid] & 0x20) != 0; }
  void SetOption2(bool on) { SetBits(rec::kGrid, 5, 0x01, on); }
  bool OffStep() const { return (bytes[rec::kGrid] & 0x40) != 0; }
  void SetOffStep(bool on) { SetBits(rec::kGrid, 6, 0x01, on); }

  int Step() const { return bytes[rec::kStep]; }
  void SetStep(int code) { bytes[rec::kStep] = static_cast<std::uint8_t>(code); }

  // The stored receive frequency (no display correction).
  std::int32_t Receive() const { return DecodeBcd(&bytes[rec::kReceive]); }
  void SetReceive(std::int32_t f) { EncodeBcd(&bytes[rec::kReceive], f); }
  // The stored offset (duplex 0..2) or transmit frequency (split).
  std::int32_t OffsetField() const { return DecodeBcd(&bytes[rec::kOffset]); }
  void SetOffsetField(std::int32_t v) { EncodeBcd(&bytes[rec::kOffset], v); }

  int Mode() const { return bytes[rec::kMode] & 0x03; }
  void SetMode(int m) { SetBits(rec::kMode, 0, 0x03, m); }
  int Picture() const { return bytes[rec::kMode] >> 2; }
  void SetPicture(int p) { SetBits(rec::kMode, 2, 0x3F, p); }

  int Duplex() const { return bytes[rec::kDuplex] & 0x03; }
  void SetDuplex(int d) { SetBits(rec::kDuplex, 0, 0x03, d); }
  int Power() const { return (bytes[rec::kDuplex] >> 2) & 0x03; }
  void SetPower(int p) { SetBits(rec::kDuplex, 2, 0x03, p); }
  int ToneMode() const { return bytes[rec::kDuplex] >> 4; }
  void SetToneMode(int t) { SetBits(rec::kDuplex, 4, 0x0F, t); }

  int CtcssIndex() const { return bytes[rec::kCtcss]; }
  void SetCtcssIndex(int i) { bytes[rec::kCtcss] = static_cast<std::uint8_t>(i); }
  int DcsIndex() const { return bytes[rec::kDcs]; }
  void SetDcsIndex(int i) { bytes[rec::kDcs] = static_cast<std::uint8_t>(i); }

  // The eight name bytes, up to the first zero byte if there is one (no translation).
  std::string Name() const;
  // Eight spaces, then the text's bytes up to its end, a zero byte, or eight bytes.
  void SetName(std::string_view text);

  bool operator==(const ChannelRecord&) const = default;

 private:
  void SetBits(std::size_t byte, int shift, int mask, int value) {
    bytes[byte] =
        static_cast<std::uint8_t>((bytes[byte] & ~(mask << shift)) | ((value & mask) << shift));
  }
};

// A copy of slot n's record, or none when n addresses no slot.
std::optional<ChannelRecord> ReadChannelRecord(const RadioDataFile& file, int n);
// Replaces slot n's record with `record` when the bytes differ; true when something changed.
bool WriteChannelRecord(RadioDataFile& file, int n, const ChannelRecord& record);

// Flag accessors. A slot that does not exist reads as all clear and ignores writes.
bool IsChannelUsed(const RadioDataFile& file, int n);
void SetChannelUsed(RadioDataFile& file, int n, bool used);
bool IsChannelMasked(const RadioDataFile& file, int n);  // visible bit clear
void SetChannelMasked(RadioDataFile& file, int n, bool masked);
bool IsChannelSkipped(const RadioDataFile& file, int n);
void SetChannelSkipped(RadioDataFile& file, int n, bool skipped);
bool IsChannelMarked(const RadioDataFile& file, int n);
void SetChannelMarked(RadioDataFile& file, int n, bool marked);

// The slot's eight name bytes (ChannelRecord::Name); empty for no slot.
std::string GetChannelName(const RadioDataFile& file, int n);
// ChannelRecord::SetName on slot n, as a whole-record write.
void SetChannelName(RadioDataFile& file, int n, std::string_view text);

}  // namespace zq4
