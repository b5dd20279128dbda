/*
 * Stores the channel table's size and columns as plain numbers and comma-separated lists, and
 * checks them when reading back, so an entry that does not fit falls back to 0 or an empty list
 * without spoiling the others.
 */
#include "core/document/table_layout.h"

#include <algorithm>
#include <string>

#include "core/common/number_text.h"
#include "core/document/profile.h"

namespace zq4 {

namespace {

// One piece that PlainUnsigned refuses voids the whole list. The loop still runs when start equals
// the size, so an empty text, or the empty piece after a final comma, is tested too.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> values;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const auto v = PlainUnsigned(std::string_view(text).substr(start, end - start));
    if (!v)
      return {};
    values.push_back(*v);
    start = end + 1;
  }
  return values;
}

std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i)
      text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

TableLayout ReadTableLayout(const ProgramSettings& s, int columns) {
  TableLayout layout;
  auto read = [&](const char* key) {
    return ReadProfileString(s.path, kTableLayoutSection, key, "");
  };
  layout.width = PlainUnsigned(read("Width")).value_or(0);
  layout.height = PlainUnsigned(read("Height")).value_or(0);
  layout.columnWidths = Numbers(read("ColumnWidths"));
  if (static_cast<int>(layout.columnWidths.size()) != columns)
    layout.columnWidths.clear();
  layout.columnOrder = Numbers(read("ColumnOrder"));
  std::vector<int> sorted = layout.columnOrder;
  std::sort(sorted.begin(), sorted.end());
  // Sorted, a valid order reads 0 to columns - 1: with three columns {2,0,1} passes, while {0,0,2}
  // fails at index 1. The count is tested first, which keeps sorted[i] in range.
  bool permutation = static_cast<int>(sorted.size()) == columns;
  for (int i = 0; permutation && i < columns; ++i) permutation = sorted[i] == i;
  if (!permutation)
    layout.columnOrder.clear();
  return layout;
}

// Each call loads and stores the file on its own, so the four values are not written as one step.
void WriteTableLayout(const ProgramSettings& s, const TableLayout& layout) {
  WriteProfileString(s.path, kTableLayoutSection, "Width", std::to_string(layout.width));
  WriteProfileString(s.path, kTableLayoutSection, "Height", std::to_string(layout.height));
  WriteProfileString(s.path, kTableLayoutSection, "ColumnWidths", Joined(layout.columnWidths));
  WriteProfileString(s.path, kTableLayoutSection, "ColumnOrder", Joined(layout.columnOrder));
}

}  // namespace zq4
