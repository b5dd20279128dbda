#include "core/exchange/layout_import.h"

#include <new>

namespace zq4 {

namespace {

// Calls `row` for every record after the header row of `list`, with its first line number.
template <typename RowFunction>
void ForEachRow(const ImportFile& file, const LayoutMatch& match, RowFunction row) {
  RecordCursor records(file);
  std::string record;
  std::size_t line = 0;
  for (std::size_t i = 0; records.Next(record, line); ++i) {
    if (i > match.headerRecord)
      row(ReadChannelRow(match.row, RecordFields(record)), line);
  }
}

}  // namespace

std::optional<RecognisedList> RecogniseImportFile(const ImportFile& file,
                                                  std::optional<ChannelLayout> wanted) {
  auto match = FindChannelLayout(file, wanted);
  if (!match)
    return std::nullopt;
  RecognisedList list{std::move(*match), 0};
  ForEachRow(file, list.match, [&](const ChannelRow& row, std::size_t) {
    if (row.channel)
      ++list.channels;
  });
  return list;
}

std::string RecognisedLayoutText(const RecognisedList& list) {
  return std::string("Recognised layout: ") + ChannelLayoutName(list.match.row.layout) + ", " +
         std::to_string(list.channels) + (list.channels == 1 ? " channel" : " channels");
}

Outcome BuildLayoutSelection(const ImportFile& file, const RecognisedList& list,
                             const RadioDataFile& workingCopy, ImportSelection& selection) {
  selection = ImportSelection{};
  selection.layout = true;
  try {
    ForEachRow(file, list.match, [&](ChannelRow row, std::size_t line) {
      if (!row.channel)
        return;
      if (row.refusal.empty())
        row.refusal = CoverageRefusal(workingCopy, row.record);
      selection.lines.push_back(LayoutListLine(row.record));
      selection.records.push_back(std::move(row.record));
      selection.refusals.push_back(std::move(row.refusal));
      selection.lineNumbers.push_back(line);
    });
  } catch (const std::bad_alloc&) {
    selection = ImportSelection{};
    return Outcome::Failure(Message{"Out of Memory", "ERROR", Icon::Stop, Buttons::Ok});
  }
  return Outcome::Success();
}

}  // namespace zq4
