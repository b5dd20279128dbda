// Lists in a known layout: any rows below one of the layouts' header rows are read, listed and
// stored without fault; what is stored goes out in the multi-radio layout and comes back as the
// same channels.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/document/new_document.h"
#include "core/exchange/export_multi_radio.h"
#include "core/exchange/layout_import.h"
#include "core/model/channel_record.h"
#include "core/model/channel_summaries.h"
#include "core/model/image_map.h"
#include "core/model/memory_channel.h"
#include "core/model/radio_data_file.h"
#include "fuzz_check.h"

using namespace zq4;
using fuzz::Check;

namespace {
// Each header text ends in a line break, so the fuzzed bytes start on a row of their own. The
// first input byte modulo the number of entries picks one, so adding or reordering entries changes
// what existing inputs exercise. Two of the column titles contain a line break inside quotes, so
// that header spans several lines.
constexpr const char* kHeaders[] = {
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n",
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,"
    "TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n",
    "Output Freq,Input Freq,Offset,Uplink Tone,Downlink Tone,Location,County,Call,Mode\n",
    "n,Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,Operating Mode,"
    "Name,Tone Mode,CTCSS,DCS,Skip,Step,Tx Power,Comment\n",
    "Ch #,Display Name,Channel/Repeater Name,RX Freq,\"Rx Tone,\nCC\",TX Freq,\"Tx Tone,\nCC\","
    "Mode,Remarks\n",
    "",  // the fuzzed text alone
};
}  // namespace

// Byte 0 picks the header and byte 1 holds the options; the rest becomes the rows. The list is
// stored from channel 1 into an emptied document, exported, read back and stored into a second
// emptied document, and the two are then compared channel by channel.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both option bytes are read below without another length test; an input of exactly two bytes
  // gives a header with no rows.
  if (size < 2)
    return 0;
  ImportFile file;
  file.title = "fuzz.csv";
  file.text = kHeaders[data[0] % std::size(kHeaders)];
  file.text.append(reinterpret_cast<const char*>(data + 2), size - 2);
  file.lineCount = CountLines(file.text);
  auto list = RecogniseImportFile(file);
  // Text that no layout claims is an ordinary result for fuzzed input, so the run ends without a
  // failure.
  if (!list)
    return 0;
  auto document = std::make_unique<RadioDataFile>();
  InitNewDocument(*document);
  // The high four bits give a coverage code from 0 to 15, and the lowest bit is passed to both
  // stores. For example, 0x31 gives code 3 and a set flag.
  document->Img(img::kCoverageCode) = data[1] >> 4;
  ImportSelection selection;
  Check(BuildLayoutSelection(file, *list, *document, selection).ok, "no selection");
  Check(selection.records.size() == list->channels, "announced channels differ from the list");
  Check(selection.lines.size() == selection.records.size() &&
            selection.refusals.size() == selection.records.size() &&
            selection.lineNumbers.size() == selection.records.size(),
        "records, lines, refusals and line numbers apart");
  // Holds indices into selection.records, not channel numbers. With rows 0 and 2 storable and row
  // 1 refused it is {0, 2}.
  std::vector<std::size_t> storable;
  for (std::size_t i = 0; i < selection.records.size(); ++i) {
    const ImportRecord& r = selection.records[i];
    Check(r.name.size() <= 9 && r.comment.size() <= 31, "texts not cut");
    Check(r.duplex <= 3 && r.toneMode <= 3 && r.power <= 2 && r.powerCode <= 3,
          "codes out of range");
    // The cap of 240 matches the channels cleared below, so a store from channel 1 has room for
    // every chosen row.
    if (!selection.Refused(i) && storable.size() < 240)
      storable.push_back(i);
  }
  auto target = std::make_unique<RadioDataFile>(*document);
  // Channels already used in the new document would be exported too and upset the count compared
  // with stored.
  for (int n = 1; n <= 240; ++n) SetChannelUsed(*target, n, false);
  std::size_t stored = 0;
  Check(StoreImportSelection(*target, selection, storable, "1", data[1] & 1, &stored).ok,
        "storable rows from channel 1 were refused");
  Check(stored == storable.size(), "not every storable row was stored");
  RebuildChannelSummaries(*target);

  // Out in the multi-radio layout and back in: the same channels.
  ImportFile again;
  again.title = "again.csv";
  again.text = ExportMultiRadioText(*target);
  again.lineCount = CountLines(again.text);
  // The layout is named here instead of being left to recognition. The result may still be empty,
  // so the check tests back before reading its channel count.
  auto back = RecogniseImportFile(again, ChannelLayout::kMultiRadio);
  Check(back && back->channels == stored, "the export does not read back as its channels");
  ImportSelection second;
  Check(BuildLayoutSelection(again, *back, *target, second).ok, "no second selection");
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < second.records.size(); ++i) {
    Check(!second.Refused(i), "an exported channel was refused");
    all.push_back(i);
  }
  // Starts from the same document as target, so both stores meet the same coverage code and the
  // same emptied channels.
  auto copy = std::make_unique<RadioDataFile>(*document);
  for (int n = 1; n <= 240; ++n) SetChannelUsed(*copy, n, false);
  Check(StoreImportSelection(*copy, second, all, "1", data[1] & 1).ok, "second store refused");
  // Comparing by number works because both stores start at channel 1 and the export keeps the
  // channel order. With three stored rows, channels 1 to 3 are compared.
  for (int n = 1; n <= static_cast<int>(stored); ++n) {
    const MemoryChannel a = *DecodeChannel(*target, n);
    const MemoryChannel b = *DecodeChannel(*copy, n);
    Check(a.receive == b.receive && a.duplex == b.duplex && a.transmit == b.transmit &&
              a.toneMode == b.toneMode && a.skip == b.skip && a.name == b.name &&
              a.comment == b.comment,
          "a channel changed on its way through the multi-radio layout");
    // The tone index counts only in modes that use it, so a difference passes when the mode is
    // none or DCS. The modes were already found equal above, so testing the first channel's mode
    // is enough.
    Check(a.toneMode == kToneNone || a.toneMode == kToneDcs || a.toneIndex == b.toneIndex,
          "a tone changed");
    // The reverse case: the DCS index is compared only when the mode is DCS.
    Check(a.toneMode != kToneDcs || a.dcsIndex == b.dcsIndex, "a DCS code changed");
  }
  return 0;
}
