// The merge loader over any bytes, then the dialog's counts, OK and the merge itself on a
// document. Every input is also read as the tables of a file of another radio, behind a header
// whose channel count, entry sizes and table offsets come from its first bytes, so that inputs
// reach the merge and not only the loader's refusals.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/document/new_document.h"
#include "core/exchange/merge.h"
#include "core/model/image_map.h"
#include "core/model/radio_data_file.h"
#include "fuzz_check.h"

using namespace zq4;
using fuzz::Check;

namespace {

const RadioDataFile& Document() {
  static const auto document = [] {
    auto d = std::make_unique<RadioDataFile>();
    InitNewDocument(*d);
    d->Img(img::kCoverageCode) = 1;  // a radio that takes every band
    return d;
  }();
  return *document;
}

void Exercise(std::span<const std::uint8_t> bytes, std::uint8_t choice) {
  MergeSource source;
  Outcome loaded = LoadMergeBytes("fuzz.rdf", bytes, source);
  Check(loaded.ok || loaded.messages.size() == 1, "a refusal without its message");
  if (!loaded.ok) {
    Check(source.bytes.empty(), "a refused file is still held");
    return;
  }
  MergeOptions options;
  options.useKey = choice & 1;
  options.hamOnly = choice & 2;
  options.overwrite = choice & 4;
  options.key = std::string(1, static_cast<char>('A' + (choice >> 3) % 26));
  MergeCounts counts = CountMergeSelection(source, options, Document(), false);
  Check(counts.selected <= counts.available && counts.available <= source.channelCount,
        "counts out of order");

  auto document = std::make_unique<RadioDataFile>(Document());
  const int start = 1 + choice % 239;
  MergeOkResult ok = MergeOk(*document, source, options, std::to_string(start), false);
  Check(ok.end == MergeEnd::Merged || *document == Document(), "a refused merge changed the file");
  Check(document->ChannelCount() == kChannelCount, "the merge changed the channel count");
  MergeChannels(*document, source, options, 240 - choice % 20, false);
  Check(std::memcmp(document->data(), Document().data(), kHeaderSize) == 0,
        "the merge wrote into the header");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t choice = size ? data[size - 1] : 0;
  Exercise({data, size}, choice);

  if (size < 16)
    return 0;
  // A foreign header in front of the rest of the input.
  const std::uint8_t* d = data;
  std::vector<std::uint8_t> file(kHeaderSize, 0);
  file.insert(file.end(), data + 16, data + size);
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    file[at] = static_cast<std::uint8_t>(v);
    file[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  const auto total = static_cast<std::uint32_t>(file.size());
  const std::uint32_t body = total - kHeaderSize;
  put32(hdr::kMagic, hdr::kRdfMagic);
  std::memcpy(&file[hdr::kRadioId], (d[0] & 1) ? "ZQ4M" : "XR9A", 4);
  put32(hdr::kVersion, d[0] >> 1);
  put32(hdr::kFileSizeField, (d[1] & 0x80) ? total + d[1] : total);
  std::memcpy(&file[hdr::kRadioName], d + 2, 4);
  put16(hdr::kChannelCount, d[6] | ((d[7] & 1) << 8));
  put16(hdr::kSummarySize, d[8] % 24);
  put16(hdr::kNameSize, d[9] % 24);
  put16(hdr::kCommentSize, d[10] % 48);
  auto place = [&](std::uint8_t b) { return kHeaderSize + (body ? (b * 37u) % body : 0); };
  put32(hdr::kSummaryOffset, place(d[11]));
  put32(hdr::kNameOffset, place(d[12]));
  put32(hdr::kCommentOffset, place(d[13]));
  put32(hdr::kImageOffset, (d[14] & 1) ? body::kImage : place(d[14]));
  Exercise(file, d[15]);
  return 0;
}
