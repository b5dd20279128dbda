// Where the channel table keeps its window size, column widths and column order: the section
// "Channel Table" of "Orvik.ini", written when the table closes.
#pragma once

#include <vector>

#include "core/document/settings.h"

namespace zq4 {

inline constexpr const char* kTableLayoutSection = "Channel Table";

struct TableLayout {
  int width = 0, height = 0;      // 0: the table's own size
  std::vector<int> columnWidths;  // by column, in pixels
  std::vector<int> columnOrder;   // the column shown at each place, left to right
  bool operator==(const TableLayout&) const = default;
};

// The stored layout; lists that do not name every one of `columns` columns are left empty.
TableLayout ReadTableLayout(const ProgramSettings& s, int columns);
void WriteTableLayout(const ProgramSettings& s, const TableLayout& layout);

}  // namespace zq4
