/*
 * Writes a table layout to an ini file, reads it back for a given number of columns, then damages
 * single values to see which parts of the layout are dropped and which survive.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/document/profile.h"
#include "core/document/table_layout.h"
#include "data_file_fixture.h"

namespace zq4 {
namespace {

TEST(TableLayout, WrittenLayoutReadsBackFromItsOwnSection) {
  test::TempDir dir;
  ProgramSettings s;
  s.path = dir.File("Orvik.ini");
  std::ofstream(s.path) << "[ZQ-4M Programmer]\nCom=2\n";
  const TableLayout layout{900, 600, {80, 60, 70}, {2, 0, 1}};
  WriteTableLayout(s, layout);
  EXPECT_EQ(ReadTableLayout(s, 3), layout);
  EXPECT_EQ(ReadProfileString(s.path, "Channel Table", "ColumnOrder", ""), "2,0,1");
  EXPECT_EQ(ReadProfileString(s.path, "ZQ-4M Programmer", "Com", ""), "2");

  // Lists that do not fit the table's columns are not used.
  const TableLayout fewer = ReadTableLayout(s, 4);
  EXPECT_EQ(fewer.width, 900);
  EXPECT_TRUE(fewer.columnWidths.empty());
  EXPECT_TRUE(fewer.columnOrder.empty());
  // Column 0 twice is no valid order, so that list is dropped whole. The width that is no number
  // reads as 0, and the untouched column widths still load.
  WriteProfileString(s.path, "Channel Table", "ColumnOrder", "0,0,1");
  WriteProfileString(s.path, "Channel Table", "Width", "wide");
  const TableLayout broken = ReadTableLayout(s, 3);
  EXPECT_TRUE(broken.columnOrder.empty());
  EXPECT_EQ(broken.width, 0);
  EXPECT_EQ(broken.columnWidths, (std::vector<int>{80, 60, 70}));
}

}  // namespace
}  // namespace zq4
