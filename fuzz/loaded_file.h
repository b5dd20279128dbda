// What the fuzz targets share: turning any input into a sound record (so that every input also
// reaches the code behind the reader), and running a loaded file through everything it meets
// once the program holds it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "core/common/message.h"
#include "core/common/radio_text.h"
#include "core/document/data_file_checksum.h"
#include "core/document/data_file_text.h"
#include "core/document/new_document.h"
#include "core/model/active_channel.h"
#include "core/model/band_normalize.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_summaries.h"
#include "core/model/channel_tables.h"
#include "core/model/channel_text.h"
#include "core/model/group_table.h"
#include "core/model/memory_channel.h"
#include "core/model/radio_data_file.h"

namespace zq4::fuzz {

// The input as changes to a new document: a full-size input replaces the whole record; a shorter
// one is read as patches of three bytes (a little-endian offset into the record, a value). The
// header then gets the fields a reader insists on, and both checksums are set.
inline void SealedRecordFrom(std::span<const std::uint8_t> in, std::uint32_t magic,
                             RadioDataFile& out) {
  InitNewDocument(out);
  if (in.size() >= kFileSize) {
    std::copy_n(in.begin(), kFileSize, out.bytes.begin());
  } else {
    for (std::size_t i = 0; i + 3 <= in.size(); i += 3)
      out.bytes[(in[i] | in[i + 1] << 8) % kFileSize] = in[i + 2];
  }
  out.SetU32(hdr::kMagic, magic);
  std::copy_n("ZQ4M", 4, out.bytes.begin() + hdr::kRadioId);
  out.SetU32(hdr::kFileSizeField, kFileSize);
  out.SetU16(hdr::kChannelCount, kChannelCount);
  SetChecksums(out);
}

// Everything a loaded file meets: its texts, every slot the loops over ChannelCount address and
// one beyond each end, the list and group lines, the normalisation run after Open, the group
// table and channel operations of the memory list, the active-channel refresh of a commit and
// the summary rebuild of a save.
inline std::size_t ExerciseLoadedFile(RadioDataFile& file) {
  std::size_t seen = 0;
  seen += RadioTextToUtf8(RadioNameText(file)).size();
  seen += RadioTextToUtf8(DescriptionText(file)).size();
  int count = ChannelCount(file);
  for (int n = -31; n <= count + 1; ++n) {
    if (const std::uint8_t* r = GetChannelRecord(file, n))
      seen += r[0];
    if (const std::uint8_t* f = GetChannelFlags(file, n))
      seen += f[0];
    seen += static_cast<std::size_t>(ChannelIndex(file, n));
    if (auto channel = DecodeChannel(file, n))
      seen += channel->name.size();
    seen += GetChannelNameEntry(file, n).size() + GetChannelComment(file, n).size();
    if (n >= 1)
      seen += ListLine(file, n).size() + GroupLine(file, n).size();
  }
  RadioDataFile nine = file;
  NormalizeBandChannels(nine, /*nineKhzMode=*/true);
  NormalizeBandChannels(file, /*nineKhzMode=*/false);

  int run = 0;
  seen += static_cast<std::size_t>(FindLargestFreeRun(file, &run) + run);
  GroupTable groups = LoadGroupTable(file);
  SwapChannels(file, groups, 1, count);
  CopyChannel(file, groups, 2, 1);
  ClearChannel(file, groups, 3);
  StoreGroupTable(file, groups);
  RefreshActiveChannel(file);
  RebuildChannelSummaries(file);
  return seen;
}

// Stops the run when a load that must succeed without a message did not.
inline void RequireSilentLoad(const Outcome& outcome, const char* what) {
  if (!outcome.ok || !outcome.messages.empty()) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
  }
}

// What a reader's target does with its input: `read(bytes, record)` over the input as it is,
// then over the input sealed with `magic`, which must load silently; each record that loads goes
// through ExerciseLoadedFile. `file` ends up holding the sealed load after all that.
template <typename Read>
inline std::size_t ReadRawAndSealed(std::span<const std::uint8_t> in, std::uint32_t magic,
                                    Read read, RadioDataFile& file, const char* refusal) {
  std::size_t seen = 0;
  Outcome raw = read(in, file);
  for (const auto& m : raw.messages) seen += m.text.size();
  if (raw.ok)
    seen += ExerciseLoadedFile(file);

  auto sealed = std::make_unique<RadioDataFile>();
  SealedRecordFrom(in, magic, *sealed);
  RequireSilentLoad(read(sealed->bytes, file), refusal);
  return seen + ExerciseLoadedFile(file);
}

}  // namespace zq4::fuzz
