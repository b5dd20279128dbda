#include "core/exchange/import_run.h"

#include <memory>
#include <new>
#include <optional>

#include "core/common/number_text.h"
#include "core/common/radio_text.h"
#include "core/exchange/exchange_text.h"
#include "core/exchange/field_reader.h"
#include "core/exchange/import_parse.h"
#include "core/exchange/list_encoding.h"
#include "core/model/band_plan.h"
#include "core/model/channel_codec.h"
#include "core/model/channel_import.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_summaries.h"
#include "core/model/code_tables.h"

namespace zq4 {

const char* const kFixedLengthNotice =
    "Files with fixed length fields cannot be read. Open the file in the program that made it "
    "and save it with a field separator (for example as comma delimited text), then import that "
    "file with \"Delimited Fields\".";

namespace {
Message ImportMessage(std::string text, const char* caption, Icon icon) {
  return Message{std::move(text), caption, icon, Buttons::Ok};
}
}  // namespace

Message NoFileSelectedMessage() {
  return ImportMessage("No file selected", kImportErrorCaption, Icon::Exclamation);
}

Outcome OpenImportFile(const ImportOptions& options, ImportFile& file) {
  file = ImportFile{};
  file.title = options.title;
  std::optional<ReadableFile> opened = ReadableFile::Open(options.path);
  if (!opened) {
    return Outcome::Failure(
        ImportMessage("Error opening file: " + options.title, "File error", Icon::Stop));
  }
  if (opened->Size() > kMaxListFileSize) {
    return Outcome::Failure(ImportMessage(
        "The file is too large to be a channel list:\n" + options.path, "File error", Icon::Stop));
  }
  file.file = std::make_shared<const ReadableFile>(std::move(*opened));
  file.lineCount = CountListLines(file);
  return Outcome::Success();
}

Outcome PrepareImportMapping(const ImportFile& file, const ImportOptions& options,
                             ImportMapping& mapping) {
  mapping = ImportMapping{};
  if (options.fixedLength)
    return Outcome::Success();
  ListLines lines(file);
  std::string_view raw;
  Outcome outcome;
  if (options.headers) {
    if (lines.Next(raw)) {
      MatchHeaderLine(raw, options, mapping.map);
    } else {
      // The dialog stays usable with empty lists.
      outcome.messages.push_back(
          ImportMessage("Error reading file", "File Read Error", Icon::Stop));
    }
  }
  if (lines.Next(raw)) {
    FieldReader reader(options);
    if (reader.HasFieldSeparator(raw)) {
      std::string text;
      for (bool more = reader.NextField(raw, text); more; more = reader.NextField(text)) {
        mapping.sampleFields.push_back(text);
      }
    }
  }
  return outcome;
}

bool IsImportRecordListed(const RadioDataFile& workingCopy, const ImportRecord& r) {
  auto rx = static_cast<std::int32_t>(r.rx);
  if (!IsFrequencyCovered(workingCopy, rx))
    return false;
  if (FrequencyGridClass(rx) == kGridInvalid)
    return false;
  // For minus and plus txOrOffset is an offset, not a frequency, so coverage is asked for split
  // alone.
  if (r.duplex == 3 && !IsFrequencyCovered(workingCopy, static_cast<std::int32_t>(r.txOrOffset)))
    return false;
  return true;
}

namespace {
// The list line with every radio text in it (duplex sign, name, comment) passed through `text`.
template <class Text>
std::string ListLine(const ImportRecord& r, Text text) {
  static const char kDuplexSign[4] = {' ', '-', '+', static_cast<char>(0xB1)};
  std::string line = MegahertzText(r.rx);
  line += '\t';
  line += text(std::string_view(&kDuplexSign[r.duplex & 3], 1));
  line += '\t';
  line += r.encTone > 0 && r.encTone < 9999 ? ToneText(r.encTone) : "     ";
  line += '\t';
  line += text(r.name);
  line += '\t';
  line += text(r.comment);
  return line;
}
}  // namespace

std::string ImportListLine(const ImportRecord& r) {
  return ListLine(r, [](std::string_view radio) { return std::string(radio); });
}

std::string ImportListLineUtf8(const ImportRecord& r) {
  return ListLine(r, [](std::string_view radio) { return RadioTextToUtf8(radio); });
}

Outcome BuildImportSelection(const ImportFile& file, const ImportOptions& options,
                             const FieldMap& map, const RadioDataFile& workingCopy,
                             ImportSelection& selection) {
  selection = ImportSelection{};
  if (options.fixedLength)
    return Outcome::Success();
  ListLines lines(file);
  std::string_view raw;
  if (options.headers && !lines.Next(raw)) {
    // The dialog still opens, with an empty list.
    return Outcome{true,
                   {ImportMessage("Error reading file: " + file.title, "File error", Icon::Stop)}};
  }
  try {
    FieldReader reader(options);
    std::size_t line = options.headers ? 1 : 0;
    while (lines.Next(raw)) {
      ++line;
      ImportRecord record = ParseImportRecord(raw, map, reader);
      if (!IsImportRecordListed(workingCopy, record))
        continue;
      // A tone the radio lacks is never stored as some other tone.
      std::string refusal;
      if ((record.toneMode == 1 || record.toneMode == 2) && record.encTone != 0 &&
          FindToneIndex(record.encTone) < 0)
        refusal = "tone " + ToneText(record.encTone) + " Hz is not one of the radio's tones";
      selection.lines.push_back(ImportListLine(record));
      selection.records.push_back(std::move(record));
      selection.refusals.push_back(std::move(refusal));
      selection.lineNumbers.push_back(line);
    }
  } catch (const std::bad_alloc&) {
    selection = ImportSelection{};
    return Outcome::Failure(ImportMessage("Out of Memory", "ERROR", Icon::Stop));
  }
  return Outcome::Success();
}

Outcome StoreImportSelection(RadioDataFile& workingCopy, const ImportSelection& selection,
                             const std::vector<std::size_t>& selected, std::string_view startText,
                             bool nineKhzMode, std::size_t* stored) {
  if (stored)
    *stored = 0;
  std::vector<std::size_t> storable;
  for (std::size_t i : selected) {
    if (i < selection.records.size() && !selection.Refused(i))
      storable.push_back(i);
  }
  std::int64_t start = LeadingInteger(startText);
  if (start < 1) {
    return Outcome::Failure(
        ImportMessage("Illegal Start Channel", kImportErrorCaption, Icon::Exclamation));
  }
  const auto n = static_cast<std::int64_t>(storable.size());
  if (start + n - 1 > ChannelCount(workingCopy)) {
    return Outcome::Failure(ImportMessage(
        "Too many frequencies are selected.\nDeselect some of the frequencies so that\nSelected "
        "is less that Available - Start.",
        kImportErrorCaption, Icon::Exclamation));
  }
  std::size_t count = 0;
  for (std::size_t j = 0; j < storable.size(); ++j) {
    ImportRecord entry = selection.records[storable[j]];  // the store completes its copy
    StoreImportedChannel(workingCopy, entry,
                         static_cast<int>(start - 1 + static_cast<std::int64_t>(j)), nineKhzMode);
    ++count;
  }
  RebuildChannelSummaries(workingCopy);
  if (stored)
    *stored = count;
  return Outcome::Success();
}

}  // namespace zq4
