#include "core/document/data_file_reader.h"

#include <vector>

#include "core/document/data_file_checksum.h"
#include "core/document/data_file_load.h"
#include "core/document/file_read.h"

namespace zq4 {

namespace {
constexpr detail::RecordKindTexts kDataFileTexts{
    hdr::kRdfMagic, "Not a radio data file:", "Radio data file for for different radio:",
    "Radio data file has invalid header", "Radio data file has invalid format"};
}  // namespace

Outcome ReadRadioDataFileBytes(std::span<const std::uint8_t> fileBytes, const std::string& path,
                               RadioDataFile& dest) {
  if (auto refused = detail::LoadRecord(fileBytes, path, dest, kDataFileTexts))
    return Outcome::Failure(std::move(*refused));

  Outcome outcome;
  // FileChecksum zeroes the filler the file was saved with: a loaded record's filler is 0.
  if (FileChecksum(dest) != 0) {
    // Files of the first version kept no reliable checksums: take them with fresh ones.
    if (dest.U32(hdr::kVersion) != 1)
      return Outcome::Failure(StopMessage("Radio data file image is corrupted.\nError 1362"));
    dest.SetU32(hdr::kVersion, 2);
    SetFileChecksum(dest);
  }
  std::uint8_t image = ImageChecksum(dest);
  if (image != dest.U8(hdr::kImageChecksum)) {
    if (dest.U32(hdr::kVersion) == 1) {
      dest.SetU32(hdr::kVersion, 2);
      dest.SetU8(hdr::kImageChecksum, image);
    } else {
      // The record as a whole is intact; only the image sum disagrees. Warn and load.
      outcome.messages.push_back(StopMessage("Radio data file image is corrupted.\nError 1377"));
    }
  }
  return outcome;
}

Outcome ReadRadioDataFile(RadioDataFile& dest, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileHead(path, kFileSize, bytes))
    return Outcome::Failure(StopMessage("Cannot open file:\n" + path));
  return ReadRadioDataFileBytes(bytes, path, dest);
}

}  // namespace zq4
