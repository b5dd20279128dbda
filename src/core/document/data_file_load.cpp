/*
 * Brings a record into memory in two stages, header then body, so that a file of the wrong kind is
 * refused before its body is copied.
 */
#include "core/document/data_file_load.h"

#include <algorithm>
#include <cstring>

#include "core/common/radio_text.h"
#include "core/document/data_file_text.h"

namespace zq4::detail {

std::optional<Message> LoadRecord(std::span<const std::uint8_t> in, const std::string& path,
                                  RadioDataFile& dest, const RecordKindTexts& texts) {
  std::size_t head = std::min(in.size(), kHeaderSize);
  std::copy_n(in.begin(), head, dest.bytes.begin());
  // The length is tested first, so a short file is refused before header fields it did not supply
  // are compared.
  if (head < kHeaderSize || dest.U32(hdr::kMagic) != texts.magic)
    return StopMessage(std::string(texts.notThisKind) + "\n" + path);
  if (std::memcmp(dest.data() + hdr::kRadioId, "ZQ4M", 4) != 0)
    return StopMessage(std::string(texts.otherRadio) + "\n" + RadioTextToUtf8(RadioNameText(dest)));
  if (dest.U32(hdr::kFileSizeField) != kFileSize || dest.ChannelCount() != kChannelCount)
    return StopMessage(texts.invalidHeader);
  std::size_t total = std::min(in.size(), kFileSize);
  // The header check has already ensured that the input reaches kHeaderSize, so this range is
  // never reversed.
  std::copy(in.begin() + kHeaderSize, in.begin() + total, dest.bytes.begin() + kHeaderSize);
  if (total < kFileSize)
    return StopMessage(texts.invalidFormat);
  return std::nullopt;
}

}  // namespace zq4::detail
