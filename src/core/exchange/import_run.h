// The Import command without its windows: open and count the chosen file, prepare the mapping
// (header assignments and the sample fields of the first data line), build the selection list,
// and store the selected records into memory channels. The dialogs and the command-line tool run
// exactly these steps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/exchange/import_definitions.h"
#include "core/exchange/list_lines.h"
#include "core/model/import_record.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

inline constexpr const char* kImportErrorCaption = "Import Error";

// What the mapping dialog says instead of showing empty lists when "Fixed length fields" is chosen.
extern const char* const kFixedLengthNotice;

// The chosen file, open for the whole import and read line by line at each step (ListLines), or
// a list held in memory (`text` without `file`).
struct ImportFile : ListSource {
  std::string title;
  std::size_t lineCount = 0;  // lines of any length, each counted once
};

// Opens and counts the file of `options`. Failure: "Error opening file: %s" (file title),
// caption "File error", for a file that is missing, not a regular file or cannot be read;
// "The file is too large to be a channel list:\n%s" (the path), same caption, for a file above
// kMaxListFileSize, before any of it is read.
Outcome OpenImportFile(const ImportOptions& options, ImportFile& file);

// "No file selected" (caption "Import Error", warning) when Begin is pressed without a file.
Message NoFileSelectedMessage();

// The mapping dialog's starting point.
struct ImportMapping {
  FieldMap map;                           // what the header line assigns
  std::vector<std::string> sampleFields;  // the first data line's fields, when it has the
                                          // field separator
};

// Fills `mapping` from the file. With headers and no first line: "Error reading file", caption
// "File Read Error" (a success: the lists stay empty, the dialog goes on).
Outcome PrepareImportMapping(const ImportFile& file, const ImportOptions& options,
                             ImportMapping& mapping);

// The selection dialog's list: the records the radio in `workingCopy` can take, in file order,
// with their list lines.
struct ImportSelection {
  std::vector<ImportRecord> records;
  std::vector<std::string> lines;
  // Per record: why the radio cannot store it (an empty text when it can) and the file line it
  // starts on. A list in a known layout lists every channel row; a mapped list lists the records
  // whose receive frequency the radio takes, refusing only a tone the radio lacks.
  std::vector<std::string> refusals;
  std::vector<std::size_t> lineNumbers;
  bool layout = false;  // the lines are those of a known layout (LayoutListLine)

  bool Refused(std::size_t i) const { return i < refusals.size() && !refusals[i].empty(); }
};

// Whether a parsed record gets a list line: the radio accepts its receive frequency, the
// frequency lies on a grid the channel record can hold, and a split record's transmit frequency is
// accepted too.
bool IsImportRecordListed(const RadioDataFile& workingCopy, const ImportRecord& record);

// The list line of a record, "%d.%04d\t%c\t%s\t%s\t%s": receive frequency in MHz, duplex sign
// (blank, "-", "+", or the split sign 0xB1), encode tone (five blanks when absent), name, comment.
std::string ImportListLine(const ImportRecord& record);
// The same line as UTF-8 text for a text output: the sign, the name and the comment through the
// radio mapping (so the split sign is "±"), the tabs between the parts left as tabs.
std::string ImportListLineUtf8(const ImportRecord& record);

// Parses every data line under `map`. With headers and no first line: "Error reading file: %s"
// (file title), caption "File error", and an empty list (a success: the dialog still opens).
// Failure: "Out of Memory", caption "ERROR", when the record table cannot be made.
Outcome BuildImportSelection(const ImportFile& file, const ImportOptions& options,
                             const FieldMap& map, const RadioDataFile& workingCopy,
                             ImportSelection& selection);

// OK of the selection dialog: stores the selected records (indexes into the list, in list order;
// refused rows are passed over)
// into consecutive memory channels from the starting memory typed in `startText`, then rebuilds
// the summaries. A failure keeps the dialog open with its message and writes nothing:
// a start below 1 ("Illegal Start Channel"), or more records than channels from the start on
// ("Too many frequencies are selected..."). `stored` receives the number of channels written.
Outcome StoreImportSelection(RadioDataFile& workingCopy, const ImportSelection& selection,
                             const std::vector<std::size_t>& selected, std::string_view startText,
                             bool nineKhzMode, std::size_t* stored = nullptr);

}  // namespace zq4
