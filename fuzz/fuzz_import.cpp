// The import reader on any text under any reading options and field map: the list's text form
// (byte-order marks, UTF-16), header matching, the sample fields, the record parser with its
// completion, the selection list and storing every listed record into a document.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>

#include "core/common/radio_text.h"
#include "core/document/new_document.h"
#include "core/exchange/field_reader.h"
#include "core/exchange/import_parse.h"
#include "core/exchange/import_run.h"
#include "core/exchange/list_encoding.h"
#include "core/model/image_map.h"
#include "core/model/radio_data_file.h"
#include "fuzz_check.h"

using namespace zq4;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8)
    return 0;
  // Options and map from the first eight bytes; the rest is the file.
  ImportOptions options;
  options.title = "fuzz.csv";
  const char separators[] = {',', '\t', ';', '"', '\'', ' ', '|', 0};
  options.fieldSeparator = data[0] & 8 ? kNoSeparator : separators[data[0] & 7];
  options.textSeparator = data[1] & 8 ? kNoSeparator : separators[data[1] & 7];
  options.headers = data[2] & 1;
  options.fixedLength = (data[2] & 0x0E) == 0x0E;
  FieldMap map;
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    const std::uint8_t b = data[3 + (d - 1) % 5];
    map[d] = (d & 1) ? b & 15 : b >> 4;
  }
  const std::string_view raw(reinterpret_cast<const char*>(data + 8), size - 8);
  // Every radio text comes back from its UTF-8 form.
  Check(Utf8ToRadioText(RadioTextToUtf8(raw)) == raw, "radio text lost in UTF-8");
  ImportFile file;
  file.title = options.title;
  file.text.assign(raw);
  DecodeListText(file.text);  // as opening the file does
  {
    // The list decoder gives the same text whatever pieces it is fed in.
    ListTextDecoder decoder;
    std::string pieces;
    const std::size_t cut = raw.empty() ? 0 : data[7] % (raw.size() + 1);
    decoder.Feed(raw.substr(0, cut), pieces);
    decoder.Feed(raw.substr(cut), pieces);
    decoder.Finish(pieces);
    Check(pieces == file.text, "the list decoder depends on its pieces");
  }
  file.lineCount = CountLines(file.text);

  ImportMapping mapping;
  PrepareImportMapping(file, options, mapping);
  auto document = std::make_unique<RadioDataFile>();
  InitNewDocument(*document);
  document->Img(img::kCoverageCode) = data[2] >> 4;
  for (const FieldMap& use : {map, mapping.map}) {
    ImportSelection selection;
    BuildImportSelection(file, options, use, *document, selection);
    Check(selection.records.size() == selection.lines.size(), "records and lines apart");
    Check(selection.records.size() <= file.lineCount, "more records than lines");
    for (const auto& r : selection.records) {
      Check(r.name.size() <= 9 && r.comment.size() <= 31, "texts not cut");
      Check(r.duplex <= 3 && r.toneMode <= 3 && r.power <= 2, "codes out of range");
    }
    std::vector<std::size_t> all(std::min<std::size_t>(selection.records.size(), 240));
    std::iota(all.begin(), all.end(), 0);
    auto target = std::make_unique<RadioDataFile>(*document);
    Outcome stored = StoreImportSelection(*target, selection, all, "1", data[2] & 0x80);
    Check(stored.ok, "240 records from channel 1 were refused");
    Check(target->ChannelCount() == kChannelCount, "the channel count changed");
  }
  // Each line's fields once more on their own: a field reader never reads past its line.
  FieldReader reader(options);
  LineCursor lines(file.text);
  std::string_view line;
  std::string field;
  while (lines.Next(line)) {
    std::size_t total = 0;
    for (bool more = reader.NextField(line, field); more; more = reader.NextField(field))
      total += field.size();
    Check(total <= line.size(), "fields longer than their line");
    ParseImportFrequency(line);
    ParseToneNumber(line);
  }
  return 0;
}
