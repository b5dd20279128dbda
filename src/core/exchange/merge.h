// Merge from another radio data file: loading it with its checks, which of its channels qualify,
// the room rules of the dialog's OK, and the merge itself. A file of this radio gives exact copies
// of its channel records; a file of any other radio is read through its radio-neutral summary,
// name and comment tables at the sizes and offsets its own header gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/exchange/merge_options.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// No radio data file of any radio comes near this size; a larger stored size is refused before
// anything is allocated.
inline constexpr std::uint32_t kMaxMergeFileSize = 16u * 1024u * 1024u;

// The other file, held while the command runs.
struct MergeSource {
  std::vector<std::uint8_t> bytes;  // exactly the stored total size
  bool sameRadio = false;           // "ZQ4M", version 2, 21282 bytes, image at 3060
  std::string radioName;            // radio bytes, as stored
  int channelCount = 0;
  std::uint32_t summarySize = 0, nameSize = 0, commentSize = 0;
  std::uint64_t summaryOffset = 0, nameOffset = 0, commentOffset = 0, imageOffset = 0;
};

// Reads the file at `path` with every check. Messages: "Cannot open file:\n%s", "Not a radio data
// file:\n%s", "Out of Memory", "Radio data file has invalid format" (short file, stored size below
// 180 or beyond any data file, a table or a same-radio image outside the stored size, a same-radio
// file without 240 channels).
Outcome LoadMergeFile(const std::string& path, MergeSource& source);
// The same checks on the bytes of a file already in memory.
Outcome LoadMergeBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       MergeSource& source);

// A source channel's summary: flags byte, frequencies in 10 Hz units, tone in 0.1 Hz.
struct MergeSummary {
  std::uint8_t flags = 0;
  std::uint32_t receive = 0;
  std::uint32_t transmit = 0;
  std::uint16_t tone = 0;
};
MergeSummary SourceSummary(const MergeSource& source, int n);

// Available: used, in one of the bands MW to Air, and accepted by the radio of `document`.
bool IsMergeAvailable(const MergeSource& source, int n, const RadioDataFile& document,
                      bool nineKhzMode);
// Selected: available, on a ham frequency when asked, with the key in its comment when asked.
bool IsMergeSelected(const MergeSource& source, int n, const MergeOptions& options,
                     const RadioDataFile& document, bool nineKhzMode);

struct MergeCounts {
  int available = 0;
  int selected = 0;
};
MergeCounts CountMergeSelection(const MergeSource& source, const MergeOptions& options,
                                const RadioDataFile& document, bool nineKhzMode);

// The channels the merge may write from `start` on: every one to the last with overwrite,
// otherwise the run of unused channels from `start`.
int MergeRoom(const RadioDataFile& document, int start, bool overwrite);

// Writes the selected source channels into consecutive memory channels from `start` on.
void MergeChannels(RadioDataFile& document, const MergeSource& source, const MergeOptions& options,
                   int start, bool nineKhzMode);

enum class MergeEnd { StayOpen, NothingChanged, Merged };
struct MergeOkResult {
  MergeEnd end = MergeEnd::StayOpen;
  std::vector<Message> messages;
  bool focusStart = false;  // the starting-channel field takes the focus
};
// OK of the dialog: checks the start (a plain unsigned number, see PlainUnsigned), the selection
// and the room, then merges and refreshes the radio's copy of its current channel. The caller
// marks the document changed on Merged.
MergeOkResult MergeOk(RadioDataFile& document, const MergeSource& source,
                      const MergeOptions& options, std::string_view startText, bool nineKhzMode);

}  // namespace zq4
