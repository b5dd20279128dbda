// Channel lists in the layouts that other programs and repeater directories write, recognised by
// their header row, and the one row reader that turns a row of such a list into an ImportRecord
// (the import and a paste of channel rows both read rows through it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/list_lines.h"
#include "core/model/import_record.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

enum class ChannelLayout {
  kMultiRadio,  // Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, ...
  kDirectory,   // Output Freq, Input Freq, Offset, Uplink Tone, Downlink Tone, Call, Location, ...
  kCommercial,  // Receive Frequency, Transmit Frequency, Offset Frequency, Offset Direction, ...
  kPlan,        // a channel plan worksheet: RX Freq, Rx Tone, TX Freq, Tx Tone below title rows
};

// What the Import dialog calls the layout: "multi-radio list", "repeater directory",
// "commercial programmer list", "channel plan".
const char* ChannelLayoutName(ChannelLayout layout);

// What a column of a known layout holds.
enum class ColumnMeaning : std::uint8_t {
  kNone,
  kReceive,          // receive frequency, MHz
  kTransmit,         // transmit frequency, MHz, whatever its value
  kDuplex,           // "", "+", "-", "split", "off"
  kOffset,           // the shift in MHz ("0.6", "600 kHz"); for "split" the transmit frequency
  kOffsetDirection,  // "Minus", "Plus", "Simplex", "Split"
  kToneMode,         // "", "Tone", "TSQL", "DTCS", "Cross" / "None", "Tone", "T Sql", "DCS"
  kTransmitTone,     // the tone sent (rToneFreq, Uplink Tone, Tx Tone; a DCS code there too)
  kReceiveTone,      // the tone listened for (cToneFreq, Downlink Tone, Rx Tone)
  kCtcss,            // the one tone of a commercial list
  kDcsCode,
  kReceiveDcsCode,
  kDcsPolarity,
  kCrossMode,
  kMode,
  kStep,
  kSkip,
  kPower,
  kName,
  kComment,
  kRemarks,  // added to the comment after "; "
};

// The meaning of every column of a recognised header row, by position.
struct RowLayout {
  ChannelLayout layout = ChannelLayout::kMultiRadio;
  std::vector<ColumnMeaning> columns;
};

// The layout that a header row's texts name (letter case and runs of blanks and line feeds
// ignored), or none.
std::optional<RowLayout> LayoutOfHeader(const std::vector<std::string>& header);

// Walks the records of a comma-separated list: a record is one line, or several when a quoted
// field holds line feeds (kept in the field). A carriage return before a line feed is dropped.
class RecordCursor {
 public:
  // The records of a list read line by line (ListLines); `source` must outlive the reading.
  explicit RecordCursor(const ListSource& source) : lines_(source) {}
  // The next record and the number (from 1) of the file line it starts on; false at the end.
  bool Next(std::string& record, std::size_t& lineNumber);

 private:
  ListLines lines_;
  std::size_t line_ = 0;
};

// The fields of a record (comma between fields, double quotes around them, a doubled double
// quote inside quotes for one), each decoded into radio text as every import field is.
std::vector<std::string> RecordFields(std::string_view record);

// Header rows are looked for among the first 20 records, so title rows above them do no harm.
inline constexpr std::size_t kLayoutSearchRecords = 20;

struct LayoutMatch {
  RowLayout row;
  std::size_t headerRecord = 0;  // records before the header row
};

// The first header row among the first kLayoutSearchRecords records of `text` that names a
// layout (only `wanted` when given), or none.
std::optional<LayoutMatch> FindChannelLayout(const ListSource& list,
                                             std::optional<ChannelLayout> wanted = std::nullopt);

// One row of a known layout read.
struct ChannelRow {
  bool channel = false;  // false for a row without a receive frequency (a title, a section, blank)
  ImportRecord record;
  std::string refusal;  // why the radio cannot hold the channel as the list has it; empty if it can
};

// Reads a row under `layout`. A row with more fields than the header (a comment with an
// unquoted comma) gives the extra fields back to the comment. Tones follow the list's tone mode
// on the radio's four (none, tone, tone squelch, DCS); a tone, DCS code, tone mode or mode the
// radio lacks is a refusal, never a substitute.
ChannelRow ReadChannelRow(const RowLayout& layout, const std::vector<std::string>& fields);

// Why `file`'s radio cannot store `record`: a receive or split transmit frequency outside its
// coverage or off every grid its channels hold; empty when it can.
std::string CoverageRefusal(const RadioDataFile& file, const ImportRecord& record);

// The power level nearest `tenthsOfWatt`, assuming the radio's levels give Low1 0.5 W, Low2 1 W,
// Low3 2 W and High 5 W.
int PowerLevelOfWatts(std::uint32_t tenthsOfWatt);

// The selection list line of a layout's record: receive frequency, duplex sign, shift or
// transmit frequency (empty for simplex), tone mode ("Tone", "TSQL", "DCS" or empty), tone or
// DCS code ("88.5", "D023"), name and comment, separated by tabs.
std::string LayoutListLine(const ImportRecord& record);
// The same line as UTF-8 (what the command-line tool prints).
std::string LayoutListLineUtf8(const ImportRecord& record);

}  // namespace zq4
