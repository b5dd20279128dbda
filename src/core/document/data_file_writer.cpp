/*
 * Stamps a record in place with checksums and filler, then hands its bytes to the atomic file
 * writer. WriteRadioDataFile runs both steps; a caller with work between them calls
 * PrepareRadioDataFile first and WritePreparedRadioDataFile after it.
 */
#include "core/document/data_file_writer.h"

#include <chrono>
#include <random>

#include "core/document/atomic_file.h"
#include "core/document/data_file_checksum.h"

namespace zq4 {

void PrepareRadioDataFile(RadioDataFile& document, std::uint64_t fillerSeed) {
  SetChecksums(document);
  std::mt19937_64 generator(fillerSeed);
  // Each filler byte is the low 8 bits of one 64-bit draw, so equal seeds give equal filler.
  for (std::size_t i = 0; i < hdr::kFillerSize; ++i)
    document.SetU8(hdr::kFiller + i, static_cast<std::uint8_t>(generator()));
}

void PrepareRadioDataFile(RadioDataFile& document) {
  PrepareRadioDataFile(document, static_cast<std::uint64_t>(
                                     std::chrono::system_clock::now().time_since_epoch().count()));
}

Outcome WritePreparedRadioDataFile(const RadioDataFile& document, const std::string& path) {
  return WriteFileAtomically(path, document.bytes);
}

Outcome WriteRadioDataFile(RadioDataFile& document, const std::string& path) {
  PrepareRadioDataFile(document);
  return WritePreparedRadioDataFile(document, path);
}

}  // namespace zq4
