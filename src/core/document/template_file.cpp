/*
 * Reads, checks and writes template files, which share the record layout of radio data files but
 * carry another magic. Reading goes from the file's bytes through LoadRecord to the two checksum
 * tests, and the start-up check runs the same path on a buffer it throws away.
 */
#include "core/document/template_file.h"

#include <memory>
#include <vector>

#include "core/document/atomic_file.h"
#include "core/document/data_file_checksum.h"
#include "core/document/data_file_load.h"
#include "core/document/file_read.h"

namespace zq4 {

namespace {
constexpr detail::RecordKindTexts kTemplateTexts{
    hdr::kTplMagic, "Not a template file:", "Template file for for different radio:",
    "Template file has invalid header", "Template file has invalid format"};
constexpr const char* kCorrupted = "Radio data file image is corrupted.";
}  // namespace

Outcome ReadTemplateBytes(std::span<const std::uint8_t> fileBytes, const std::string& path,
                          RadioDataFile& buffer) {
  if (auto refused = detail::LoadRecord(fileBytes, path, buffer, kTemplateTexts))
    return Outcome::Failure(std::move(*refused));
  // An intact record sums to 0 with its checksum included, whereas the image checksum is compared
  // with its stored byte.
  if (FileChecksum(buffer) != 0)
    return Outcome::Failure(StopMessage(kCorrupted));
  if (ImageChecksum(buffer) != buffer.U8(hdr::kImageChecksum))
    return Outcome::Failure(StopMessage(kCorrupted));
  return Outcome::Success();
}

Outcome ReadTemplate(RadioDataFile& buffer, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileHead(path, kFileSize, bytes))
    return Outcome::Failure(StopMessage("Cannot open file:\n" + path));
  return ReadTemplateBytes(bytes, path, buffer);
}

Outcome CheckTemplateAtStartup(const std::string& path) {
  auto buffer = std::make_unique<RadioDataFile>();
  Outcome read = ReadTemplate(*buffer, path);
  for (Message& m : read.messages) {
    // The message "Cannot open file:" already ends with the path and stays as it is. The size test
    // comes first so that the subtraction cannot wrap below zero.
    const bool named = m.text.size() >= path.size() &&
                       m.text.compare(m.text.size() - path.size(), path.size(), path) == 0;
    if (!named)
      m.text += "\n\nTemplate file:\n" + path;
  }
  return read;
}

Outcome WriteTemplate(RadioDataFile& workingCopy, const std::string& path) {
  // The magic goes in before the checksums are taken, so they belong to the record as it is
  // stored.
  workingCopy.SetU32(hdr::kMagic, hdr::kTplMagic);
  SetChecksums(workingCopy);
  Outcome outcome = WriteFileAtomically(path, workingCopy.bytes);
  workingCopy.SetU32(hdr::kMagic, hdr::kRdfMagic);
  return outcome;
}

}  // namespace zq4
