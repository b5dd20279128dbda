/*
 * Copies qualifying channels of another radio data file into the open document. Both loaders check
 * the header and the stored size, fill MergeSource and end in TakeLayout, whose bounds checks let
 * the later functions index the bytes without checking again. MergeOk drives the rest: it counts
 * the selection, compares it with the room and lets MergeChannels write only when everything fits,
 * so a refusal leaves the document as it was. Counting and writing both ask IsMergeSelected, and
 * therefore need the same options and band mode. Channel numbers start at 1 throughout.
 */
#include "core/exchange/merge.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <optional>

#include "core/common/bounded_text.h"
#include "core/common/number_text.h"
#include "core/document/file_read.h"
#include "core/model/active_channel.h"
#include "core/model/band_plan.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_ops.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/model/code_tables.h"
#include "core/model/image_map.h"

namespace zq4 {

namespace {

constexpr std::uint32_t kSummaryReadSize = 12;  // flags, receive, transmit, tone
constexpr std::size_t kKeyLength = 30;
constexpr std::size_t kCommentLookLength = 80;

Message NotRadioDataFile(const std::string& path) {
  return StopMessage("Not a radio data file:\n" + path);
}
Message InvalidFormat() {
  return StopMessage("Radio data file has invalid format");
}
Message OutOfMemory() {
  return StopMessage("Out of Memory");
}

// The size the header stores, when it is one a data file can have.
bool StoredSizeIsPlausible(std::uint32_t size) {
  return size >= kHeaderSize && size <= kMaxMergeFileSize;
}

bool Allocate(MergeSource& source, std::uint32_t size) {
  try {
    source.bytes.assign(size, 0);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Whether `count` entries of `stride` bytes from `offset`, each read `readSize` bytes long, lie
// inside a file of `size` bytes.
bool TableFits(std::uint64_t offset, std::uint64_t stride, std::uint64_t readSize, int count,
               std::uint64_t size) {
  if (count <= 0)
    return true;
  const auto n = static_cast<std::uint64_t>(count);
  // Both ends are needed because stride and read size are independent. With stride 4, read size 12
  // and 3 entries, the strides end at offset + 12 but the last read ends at offset + 20. In 64
  // bits the sums cannot wrap for the header's 16-bit and 32-bit fields.
  return offset + n * stride <= size && offset + (n - 1) * stride + readSize <= size;
}

// The header's fields, checked against the stored size; everything read later lies inside.
Outcome TakeLayout(MergeSource& s) {
  const std::uint8_t* b = s.bytes.data();
  const std::uint64_t size = s.bytes.size();
  s.radioName = BoundedText(b + hdr::kRadioName, hdr::kRadioNameSize);
  s.channelCount = LoadLe16(b + hdr::kChannelCount);
  s.summarySize = LoadLe16(b + hdr::kSummarySize);
  s.nameSize = LoadLe16(b + hdr::kNameSize);
  s.commentSize = LoadLe16(b + hdr::kCommentSize);
  s.summaryOffset = LoadLe32(b + hdr::kSummaryOffset);
  s.nameOffset = LoadLe32(b + hdr::kNameOffset);
  s.commentOffset = LoadLe32(b + hdr::kCommentOffset);
  s.imageOffset = LoadLe32(b + hdr::kImageOffset);
  // Exact record copies are made only when all four signs agree; if one differs, the file is read
  // through its summary table like that of a foreign radio.
  s.sameRadio = std::memcmp(b + hdr::kRadioId, "ZQ4M", 4) == 0 &&
                LoadLe32(b + hdr::kVersion) == 2 && size == kFileSize &&
                s.imageOffset == body::kImage;
  // The summary is checked with the 12 bytes SourceSummary reads as well as with its own entry
  // size, which the header may state as smaller.
  bool fits = TableFits(s.summaryOffset, s.summarySize, kSummaryReadSize, s.channelCount, size) &&
              TableFits(s.nameOffset, s.nameSize, s.nameSize, s.channelCount, size) &&
              TableFits(s.commentOffset, s.commentSize, s.commentSize, s.channelCount, size);
  if (s.sameRadio) {
    fits = fits && s.channelCount == kChannelCount && s.imageOffset + kImageSize <= size;
  }
  if (!fits) {
    s = MergeSource{};
    return Outcome::Failure(InvalidFormat());
  }
  return Outcome::Success();
}

// The comment's text, at most `limit` bytes, up to its NUL.
std::string_view SourceText(const MergeSource& s, std::uint64_t offset, std::size_t limit) {
  return BoundedText(s.bytes.data() + offset, limit);
}

// Both ranges include their ends: 144 to 148 MHz and 430 to 450 MHz, so 14400000 and 14800000 both
// pass.
bool IsHamFrequency(std::uint32_t tenHz) {
  return (tenHz >= 14400000 && tenHz <= 14800000) || (tenHz >= 43000000 && tenHz <= 45000000);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Copies a source name or comment entry into the document's entry of `targetSize` bytes: as many
// bytes as the source entry has, at most the target's size, the last of them made 0. A source
// entry of no bytes gives an empty text.
void CopyEntry(const MergeSource& s, std::uint64_t from, std::uint32_t fromSize, std::uint8_t* to,
               std::size_t targetSize) {
  std::fill(to, to + targetSize, 0);
  const std::size_t n = std::min<std::size_t>(fromSize, targetSize);
  if (n == 0)
    return;
  std::memcpy(to, s.bytes.data() + from, n);
  // The last copied byte gives way to the terminator even when it held text: a full 4-byte entry
  // ABCD arrives as ABC.
  to[n - 1] = 0;
}

}  // namespace

Outcome LoadMergeBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                       MergeSource& source) {
  source = MergeSource{};
  if (bytes.size() < kHeaderSize || LoadLe32(bytes.data() + hdr::kMagic) != hdr::kRdfMagic) {
    return Outcome::Failure(NotRadioDataFile(path));
  }
  const std::uint32_t size = LoadLe32(bytes.data() + hdr::kFileSizeField);
  if (!StoredSizeIsPlausible(size))
    return Outcome::Failure(InvalidFormat());
  if (!Allocate(source, size))
    return Outcome::Failure(OutOfMemory());
  if (bytes.size() < size) {
    source = MergeSource{};
    return Outcome::Failure(InvalidFormat());
  }
  // Only the stored size is taken; bytes after it are ignored.
  std::copy(bytes.begin(), bytes.begin() + size, source.bytes.begin());
  return TakeLayout(source);
}

Outcome LoadMergeFile(const std::string& path, MergeSource& source) {
  source = MergeSource{};
  std::optional<ReadableFile> in = ReadableFile::Open(path);
  if (!in)
    return Outcome::Failure(StopMessage("Cannot open file:\n" + path));
  // The header is read by itself, so a file of another kind is refused before its size field is
  // used or memory taken.
  std::uint8_t header[kHeaderSize];
  if (in->ReadAt(0, header, kHeaderSize) < kHeaderSize ||
      LoadLe32(header + hdr::kMagic) != hdr::kRdfMagic) {
    return Outcome::Failure(NotRadioDataFile(path));
  }
  const std::uint32_t size = LoadLe32(header + hdr::kFileSizeField);
  if (!StoredSizeIsPlausible(size))
    return Outcome::Failure(InvalidFormat());
  if (!Allocate(source, size))
    return Outcome::Failure(OutOfMemory());
  std::copy(header, header + kHeaderSize, source.bytes.begin());
  const std::size_t rest = size - kHeaderSize;
  if (rest > 0 && in->ReadAt(kHeaderSize, source.bytes.data() + kHeaderSize, rest) < rest) {
    source = MergeSource{};
    return Outcome::Failure(InvalidFormat());
  }
  return TakeLayout(source);
}

MergeSummary SourceSummary(const MergeSource& s, int n) {
  MergeSummary m;
  // A number outside the table gives an all-zero summary; its clear used bit makes
  // IsMergeAvailable refuse the channel.
  if (n < 1 || n > s.channelCount)
    return m;
  const std::uint8_t* p =
      s.bytes.data() + s.summaryOffset + static_cast<std::uint64_t>(n - 1) * s.summarySize;
  m.flags = p[0];
  m.receive = LoadLe32(p + 2);
  m.transmit = LoadLe32(p + 6);
  m.tone = LoadLe16(p + 10);
  return m;
}

bool IsMergeAvailable(const MergeSource& s, int n, const RadioDataFile& document,
                      bool nineKhzMode) {
  MergeSummary m = SourceSummary(s, n);
  if (!(m.flags & 0x01))
    return false;
  // From 10 Hz to 100 Hz units: 14652000, which is 146.52 MHz, becomes 1465200. The quotient of
  // any 32-bit value fits the signed type.
  const auto rx = static_cast<std::int32_t>(m.receive / 10);
  if (BandOfFrequency(rx, nineKhzMode) >= kBandAct1)
    return false;
  return IsFrequencyCovered(document, DisplayFrequency(rx));
}

bool IsMergeSelected(const MergeSource& s, int n, const MergeOptions& options,
                     const RadioDataFile& document, bool nineKhzMode) {
  if (!IsMergeAvailable(s, n, document, nineKhzMode))
    return false;
  if (options.hamOnly && !IsHamFrequency(SourceSummary(s, n).receive))
    return false;
  // An empty key filters nothing even when its use is switched on. Otherwise both texts are
  // upper-cased, so case does not matter, and the first 30 bytes of the key must occur within the
  // first 80 bytes of the comment.
  if (options.useKey && !options.key.empty()) {
    std::string key = Upper(std::string_view(options.key).substr(0, kKeyLength));
    std::string comment =
        Upper(SourceText(s, s.commentOffset + static_cast<std::uint64_t>(n - 1) * s.commentSize,
                         std::min<std::size_t>(s.commentSize, kCommentLookLength)));
    if (comment.find(key) == std::string::npos)
      return false;
  }
  return true;
}

MergeCounts CountMergeSelection(const MergeSource& s, const MergeOptions& options,
                                const RadioDataFile& document, bool nineKhzMode) {
  MergeCounts counts;
  for (int n = 1; n <= s.channelCount; ++n) {
    if (!IsMergeAvailable(s, n, document, nineKhzMode))
      continue;
    ++counts.available;
    if (IsMergeSelected(s, n, options, document, nineKhzMode))
      ++counts.selected;
  }
  return counts;
}

int MergeRoom(const RadioDataFile& document, int start, bool overwrite) {
  const int count = ChannelCount(document);
  // The start itself counts: with 240 channels and start 238 there is room for 3.
  if (overwrite)
    return std::max(0, count - start + 1);
  return FreeRunLength(document, start, true);
}

void MergeChannels(RadioDataFile& document, const MergeSource& s, const MergeOptions& options,
                   int start, bool nineKhzMode) {
  const int count = ChannelCount(document);
  // The target moves on only after a write, so the selected channels land side by side whatever
  // gaps lie between them in the source.
  int t = start;
  for (int n = 1; n <= s.channelCount; ++n) {
    if (!IsMergeSelected(s, n, options, document, nineKhzMode))
      continue;
    if (t > count || t < 1)
      break;
    const MergeSummary m = SourceSummary(s, n);
    ChannelRecord record;
    if (s.sameRadio) {
      const std::uint8_t* from =
          s.bytes.data() + s.imageOffset + img::kMemoryRecords + img::kRecordSize * (n - 1);
      std::copy(from, from + img::kRecordSize, record.bytes.begin());
    } else {
      // The summary carries only frequencies, duplex, tone and flags. What is not set below comes
      // from the document's channel 1 as it stands at this point, or from a default record if that
      // cannot be read.
      record = ReadChannelRecord(document, 1).value_or(ChannelRecord{});
      const auto rx = static_cast<std::int32_t>(m.receive / 10);
      const auto tx = static_cast<std::int32_t>(m.transmit / 10);
      record.SetReceive(rx);
      const int duplex = (m.flags >> 4) & 3;
      record.SetDuplex(duplex);
      // The offset field means different things by mode. For minus and plus it is the distance
      // between the two frequencies: receive 1467000 and transmit 1461000 with minus give 6000, or
      // 600 kHz. Simplex has no distance to derive, so frequencies from 137 up to but not
      // including 174 MHz get 600 kHz and the rest 5 MHz. The remaining mode stores the transmit
      // frequency itself.
      switch (duplex) {
        case kSimplex:
          record.SetOffsetField(rx >= 1370000 && rx < 1740000 ? 6000 : 50000);
          break;
        case kMinus:
          record.SetOffsetField(rx - tx);
          break;
        case kPlus:
          record.SetOffsetField(tx - rx);
          break;
        default:
          record.SetOffsetField(tx);
          break;
      }
      if (int index = FindToneIndex(m.tone); index >= 0) {
        record.SetCtcssIndex(index);
        // Squelch is tested first, so it wins when both tone bits are set.
        record.SetToneMode((m.flags & 0x04)   ? kToneSquelch
                           : (m.flags & 0x02) ? kToneEncode
                                              : kToneNone);
      }
      // The grid classes and the off-step flag belong to the new frequencies, not to channel 1.
      // Summaries made like ours lack the 500 Hz of a 12.5 kHz-grid frequency: restore it first.
      const int rxClass = FrequencyGridClass(DisplayFrequency(rx));
      record.SetRxGridClass(rxClass);
      // Only a split channel carries a second frequency with a grid class of its own; in the other
      // modes the receive class serves both.
      record.SetTxGridClass(duplex == kSplit ? FrequencyGridClass(DisplayFrequency(tx)) : rxClass);
      record.SetOffStep(OffStepFlag(rx, record.Step()));
    }
    WriteChannelRecord(document, t, record);
    // The skip mark is taken from bit 0x08 of the summary in both cases, also after an exact
    // record copy.
    SetChannelSkipped(document, t, (m.flags & 0x08) != 0);
    SetChannelUsed(document, t, true);
    SetChannelMasked(document, t, false);

    std::uint8_t* name = document.data() + NameEntryOffset(document, t);
    std::uint8_t* comment = document.data() + CommentOffset(document, t);
    CopyEntry(s, s.nameOffset + static_cast<std::uint64_t>(n - 1) * s.nameSize, s.nameSize, name,
              body::kNameEntry);
    CopyEntry(s, s.commentOffset + static_cast<std::uint64_t>(n - 1) * s.commentSize, s.commentSize,
              comment, body::kCommentEntry);
    // Passes the entry just copied through SetChannelName, so it has to follow CopyEntry.
    SetChannelName(document, t, GetChannelNameEntry(document, t));
    ++t;
  }
}

MergeOkResult MergeOk(RadioDataFile& document, const MergeSource& source,
                      const MergeOptions& options, std::string_view startText, bool nineKhzMode) {
  MergeOkResult result;
  const int start = PlainUnsigned(startText).value_or(0);  // 0: not a plain unsigned number
  // With 240 channels the accepted starts are 1 to 239. Text that is no plain number has become 0
  // and is refused here as well.
  if (start < 1 || start >= ChannelCount(document)) {
    result.messages.push_back(StopMessage("Illegal Start Channel"));
    result.focusStart = true;
    return result;
  }
  const int selected = CountMergeSelection(source, options, document, nineKhzMode).selected;
  if (selected == 0) {
    result.end = MergeEnd::NothingChanged;
    result.messages.push_back(
        Message{"No memories selected for merge", kProgramTitle, Icon::Information, Buttons::Ok});
    return result;
  }
  // Here and at the start check, result.end keeps its default StayOpen; an empty selection ends
  // with NothingChanged instead.
  if (MergeRoom(document, start, options.overwrite) < selected) {
    result.messages.push_back(StopMessage(
        "Cannot fit selected memories.\nUse lower start channel, and/or select overwrite."));
    return result;
  }
  MergeChannels(document, source, options, start, nineKhzMode);
  RefreshActiveChannel(document);
  result.end = MergeEnd::Merged;
  return result;
}

}  // namespace zq4
