// The radio data file record: 21282 bytes, a 180-byte self-describing header, the channel summary
// table, the 8122-byte radio image, and the name and comment tables. The same record with the
// magic "TPL" is a template. The two program-wide buffers (Document, WorkingCopy) are records of
// this type; every field is addressed through the named offsets below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zq4 {

inline constexpr std::size_t kFileSize = 21282;
inline constexpr std::size_t kImageSize = 8122;
inline constexpr std::size_t kHeaderSize = 180;
inline constexpr int kChannelCount = 240;

// Header fields (offsets from the start of the record; multi-byte values little-endian).
namespace hdr {
inline constexpr std::size_t kMagic = 0;           // u32
inline constexpr std::size_t kRadioId = 4;         // 4 characters "ZQ4M"
inline constexpr std::size_t kVersion = 8;         // u32
inline constexpr std::size_t kFileSizeField = 12;  // u32
inline constexpr std::size_t kRadioName = 16;      // 40 bytes, NUL-terminated
inline constexpr std::size_t kRadioNameSize = 40;
inline constexpr std::size_t kChannelCount = 56;   // u16
inline constexpr std::size_t kSummarySize = 58;    // u16
inline constexpr std::size_t kNameSize = 60;       // u16
inline constexpr std::size_t kCommentSize = 62;    // u16
inline constexpr std::size_t kSummaryOffset = 64;  // u32
inline constexpr std::size_t kNameOffset = 68;     // u32
inline constexpr std::size_t kCommentOffset = 72;  // u32
inline constexpr std::size_t kImageOffset = 76;    // u32
inline constexpr std::size_t kImageChecksum = 80;  // u8
inline constexpr std::size_t kFileChecksum = 81;   // u8
inline constexpr std::size_t kFiller = 82;         // 18 bytes
inline constexpr std::size_t kFillerSize = 18;
inline constexpr std::size_t kDescription = 100;  // 80 bytes, NUL-terminated, at most 79 chars
inline constexpr std::size_t kDescriptionSize = 80;

inline constexpr std::uint32_t kRdfMagic = 0x00464452;  // "RDF\0"
inline constexpr std::uint32_t kTplMagic = 0x004C5054;  // "TPL\0"
}  // namespace hdr

// Body layout.
namespace body {
inline constexpr std::size_t kSummaryTable = 180;  // 240 x 12
inline constexpr std::size_t kSummaryEntry = 12;
inline constexpr std::size_t kImage = 3060;      // 8122 bytes
inline constexpr std::size_t kReserved = 11182;  // 20 bytes, carried unchanged
inline constexpr std::size_t kReservedSize = 20;
inline constexpr std::size_t kNameTable = 11202;  // 240 x 10
inline constexpr std::size_t kNameEntry = 10;
inline constexpr std::size_t kCommentTable = 13602;  // 240 x 32
inline constexpr std::size_t kCommentEntry = 32;
}  // namespace body

// Little-endian values at `p`: the one reading of the record's multi-byte fields, also for a
// foreign record held in a byte buffer of its own size.
inline std::uint16_t LoadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t LoadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct RadioDataFile {
  std::array<std::uint8_t, kFileSize> bytes{};

  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }

  std::uint8_t U8(std::size_t off) const { return bytes[off]; }
  void SetU8(std::size_t off, std::uint8_t v) { bytes[off] = v; }
  std::uint16_t U16(std::size_t off) const { return LoadLe16(bytes.data() + off); }
  void SetU16(std::size_t off, std::uint16_t v) {
    bytes[off] = static_cast<std::uint8_t>(v);
    bytes[off + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  std::uint32_t U32(std::size_t off) const { return LoadLe32(bytes.data() + off); }
  void SetU32(std::size_t off, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }

  // The radio image, byte for byte as it travels on the clone link.
  std::span<std::uint8_t, kImageSize> Image() {
    return std::span<std::uint8_t, kImageSize>(bytes.data() + body::kImage, kImageSize);
  }
  std::span<const std::uint8_t, kImageSize> Image() const {
    return std::span<const std::uint8_t, kImageSize>(bytes.data() + body::kImage, kImageSize);
  }
  // Image byte by image offset (core/model/image_map.h names them).
  std::uint8_t& Img(std::size_t imageOffset) { return bytes[body::kImage + imageOffset]; }
  std::uint8_t Img(std::size_t imageOffset) const { return bytes[body::kImage + imageOffset]; }

  // The channel count stored in the header; every loop over memory channels uses it.
  int ChannelCount() const { return U16(hdr::kChannelCount); }

  bool operator==(const RadioDataFile&) const = default;
};

}  // namespace zq4
