// The import of a list in a known layout: recognising it when the file is chosen, and the
// selection list of its rows, refused rows included with their reasons. The Import dialog and the
// command-line tool run exactly these steps.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/common/message.h"
#include "core/exchange/channel_layouts.h"
#include "core/exchange/import_run.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

// A file whose header row names a layout.
struct RecognisedList {
  LayoutMatch match;
  std::size_t channels = 0;  // rows with a receive frequency, refused ones included
};

// The layout of `file` (only `wanted` when given), or none: the list then goes through the
// field mapping.
std::optional<RecognisedList> RecogniseImportFile(
    const ImportFile& file, std::optional<ChannelLayout> wanted = std::nullopt);

// "Recognised layout: multi-radio list, 110 channels".
std::string RecognisedLayoutText(const RecognisedList& list);

// Every channel row after the header row, in file order, with its list line (LayoutListLine),
// its file line and, for a row the radio in `workingCopy` cannot store, the reason; `layout` is
// set. Failure:
// "Out of Memory", caption "ERROR".
Outcome BuildLayoutSelection(const ImportFile& file, const RecognisedList& list,
                             const RadioDataFile& workingCopy, ImportSelection& selection);

}  // namespace zq4
