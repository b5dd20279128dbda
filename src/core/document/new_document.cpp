/*
 * Builds a complete record in memory: zeroes first, then the header fields, then the default
 * image. The table sizes and offsets come from the same constants that describe the record's
 * layout, so the header agrees with them.
 */
#include "core/document/new_document.h"

#include <algorithm>

#include "core/document/data_file_text.h"
#include "core/document/default_image.h"

namespace zq4 {

void InitNewDocument(RadioDataFile& file) {
  // Must come first, as it clears the whole record, including fields not set below.
  file.bytes.fill(0);
  file.SetU32(hdr::kMagic, hdr::kRdfMagic);
  // Copies the four characters without a terminator.
  std::copy_n("ZQ4M", 4, file.bytes.begin() + hdr::kRadioId);
  file.SetU32(hdr::kVersion, 2);
  file.SetU32(hdr::kFileSizeField, kFileSize);
  SetFieldText(file, kRadioNameField, "Orvik ZQ-4M");
  file.SetU16(hdr::kChannelCount, kChannelCount);
  file.SetU16(hdr::kSummarySize, body::kSummaryEntry);
  file.SetU16(hdr::kNameSize, body::kNameEntry);
  file.SetU16(hdr::kCommentSize, body::kCommentEntry);
  file.SetU32(hdr::kSummaryOffset, body::kSummaryTable);
  file.SetU32(hdr::kNameOffset, body::kNameTable);
  file.SetU32(hdr::kCommentOffset, body::kCommentTable);
  file.SetU32(hdr::kImageOffset, body::kImage);
  InitDefaultImage(file.Image());
}

}  // namespace zq4
