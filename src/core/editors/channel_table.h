// The channel table without its window: all memory channels as rows of cells, and the edits the
// table makes on the WorkingCopy. Every cell edit runs the channel editor's own steps (fill the
// editor's form from the slot, change one field as the editor's widget would, OK), so the table
// never writes a byte the editor would not write for the same input. A refused value leaves the
// channel exactly as it was. Cell texts are radio bytes; the clipboard texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/message.h"
#include "core/editors/channel_defaults.h"
#include "core/model/radio_data_file.h"

namespace zq4 {

enum class TableColumn : int {
  Frequency,
  Duplex,
  OffsetOrTransmit,  // the shift for simplex, - and +; the transmit frequency for split
  ToneMode,
  Ctcss,
  Dcs,
  Step,
  Power,
  Mode,
  Skip,
  Masked,
  Mark,
  Name,
  Comment,
  Picture,
  Groups,
};
inline constexpr int kTableColumnCount = 16;

// The column's header text ("Frequency", "Duplex", "Offset / Tx", ...).
std::string_view TableColumnName(TableColumn column);
// The column whose header text is `text` (any letter case, blanks around it ignored).
std::optional<TableColumn> TableColumnOfName(std::string_view text);

// The duplex texts of the table: "Simplex", "-", "+", "Split".
inline constexpr const char* kTableDuplexChoices[] = {"Simplex", "-", "+", "Split"};
inline constexpr const char* kTableYes = "Yes";
inline constexpr const char* kTableNo = "No";

// Messages of the table's own checks (shown in its status line).
inline constexpr const char* kTableNotListedText = "Choose one of the values of the cell's list.";
inline constexpr const char* kTableMaskChannelOneText = "Memory channel 1 cannot be masked.";
inline constexpr const char* kTableMaskedGroupText = "A masked channel cannot be in a group.";
inline constexpr const char* kTableGroupFullText = "Group %d already holds 24 channels.";
inline constexpr const char* kTablePictureText = "A picture is a number from 0 to 26.";
inline constexpr const char* kTableNoRoomText = "There is no channel left for this row.";

// The sixteen cell texts of memory channel n as the channel editor would show them; all empty for
// an unused channel.
using TableRow = std::array<std::string, kTableColumnCount>;
TableRow TableRowTexts(const RadioDataFile& wc, int n, bool nineKhzMode);

// The entries of a cell's list (the step list follows the channel's frequency); empty for the
// columns typed as text (frequency, offset, name, comment, groups).
std::vector<std::string> TableCellChoices(const RadioDataFile& wc, int n, TableColumn column,
                                          bool nineKhzMode);

// What a table edit works on: the WorkingCopy, the channel editor's defaults (an empty channel
// given a frequency takes them, a change updates them as the editor's OK does), NineKhzMode.
struct TableContext {
  RadioDataFile& wc;
  ChannelDefaults& defaults;
  bool nineKhzMode;
};

enum class CellResult { Written, Unchanged, Skipped, Refused };
struct CellOutcome {
  CellResult result = CellResult::Unchanged;
  std::optional<Message> message;  // the reason of a refusal
};

// Sets one cell of memory channel n. A frequency typed into an unused channel programs it with
// the editor's empty form and the band defaults of that frequency; other cells of an unused
// channel are skipped. A frequency of 0 is refused (Delete clears channels).
CellOutcome SetTableCell(TableContext& ctx, int n, TableColumn column, std::string_view text);

struct TableRefusal {
  int line = 0;  // the pasted line (1-based, header not counted); 0 for a fill
  int channel = 0;
  TableColumn column = TableColumn::Frequency;
  std::string reason;
};
struct TableBulkResult {
  std::vector<int> written;  // channels that changed, in increasing order
  std::vector<TableRefusal> refused;
};

// Sets `text` in `column` of every used channel of `channels`, each checked on its own.
TableBulkResult FillTableColumn(TableContext& ctx, const std::vector<int>& channels,
                                TableColumn column, std::string_view text);
// Fills the column of the other channels with the first channel's cell (Ctrl+D).
TableBulkResult FillTableDown(TableContext& ctx, const std::vector<int>& channels,
                              TableColumn column);

// Clears the channels as the memory list's Clear does; channel 1 stays programmed. Returns the
// channels cleared; *keptChannelOne tells that channel 1 was among them and was kept.
std::vector<int> ClearTableChannels(RadioDataFile& wc, const std::vector<int>& channels,
                                    bool* keptChannelOne = nullptr);

// Moves the channels one place up (delta -1) or down (+1) as the memory list's Up and Down do,
// group memberships following; none when a channel would leave 1..240. Returns the new numbers.
std::optional<std::vector<int>> MoveTableRows(RadioDataFile& wc, const std::vector<int>& channels,
                                              int delta);
// Moves the channels, keeping their order, so that they stand before channel `before` (one past
// the last channel: at the end). Returns the new numbers.
std::vector<int> MoveTableRowsTo(RadioDataFile& wc, const std::vector<int>& channels, int before);

// Puts the memory channels in a new order: order[k] is the channel that becomes channel k + 1.
// Records, flags, names, comments and group memberships move with their channels; every group
// keeps its member order.
void ReorderChannels(RadioDataFile& wc, const std::vector<int>& order);
// Sorts channels 1..220 by the column (ascending, equal keys keep their order), the unused ones
// at the end; the band-edge channels stay in place.
void SortTableChannels(RadioDataFile& wc, TableColumn column, bool nineKhzMode);

// The channels as tab-separated text with a header row of the column names, UTF-8.
std::string TableCopyTsv(const RadioDataFile& wc, const std::vector<int>& channels,
                         bool nineKhzMode);
// The used ones among the channels in the Export command's layout (header line, one quoted line
// each), UTF-8.
std::string TableCopyCsv(const RadioDataFile& wc, const std::vector<int>& channels);

// Pastes tab- or comma-separated rows (UTF-8) from channel `first` on. A first row that names
// columns (the table's own names, or the import's field names such as "RX Frequency" or
// "Call Sign") maps the fields by name; otherwise fields go to the columns by position. Each row
// is checked like a typed one; a refused row is reported and leaves its channel as it was. A row
// with every cell empty clears its channel. A first row that is the header of a known
// channel-list layout (ChannelLayout) has every row read by the import's row reader
// (ReadChannelRow), its refusals reported; rows without a frequency take no channel.
struct TablePasteResult : TableBulkResult {
  int rows = 0;  // data rows of the text
};
TablePasteResult PasteTableRows(TableContext& ctx, int first, std::string_view text);

// "Row %d (channel %s), %s: %s" for a paste, "Channel %s, %s: %s" for a fill.
std::string TableRefusalText(const RadioDataFile& wc, const TableRefusal& refusal);

// Whether the channel's label, frequency, name or comment contains `needle` (any letter case); an
// empty needle matches every channel.
bool TableRowMatches(const RadioDataFile& wc, int n, std::string_view needle, bool nineKhzMode);

}  // namespace zq4
