// The channel table's bulk operations on a full list: 220 programmed memory channels with names,
// comments and group members. Prints the median and the worst of several runs of each, in ms.
// Usage: zq4m-bench-table [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/document/new_document.h"
#include "core/editors/channel_table.h"
#include "core/model/channel_record.h"
#include "core/model/channel_tables.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"
#include "table_list.h"

using namespace zq4;
using zq4::bench::FullList;

namespace {

// Times one operation and prints its figures. The full list is built once, and each run works on
// its own copy, so an operation that sorts or overwrites the list cannot affect the next run. At
// least one run is needed, because the median and the worst are read from the results without an
// emptiness test.
void Report(const char* what, const std::function<void(RadioDataFile&)>& op, int runs) {
  const RadioDataFile start = FullList();
  std::vector<double> ms;
  for (int r = 0; r < runs; ++r) {
    // The copy is made before the clock starts, so its cost stays out of the figure.
    RadioDataFile f = start;
    const auto t0 = std::chrono::steady_clock::now();
    op(f);
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  // With 21 sorted runs this is index 10, the true middle; with an even count it is the upper of
  // the two middle values.
  std::printf("%-34s median %8.3f ms   worst %8.3f ms   (%d runs)\n", what, ms[ms.size() / 2],
              ms.back(), runs);
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number gives 0 from atoi, which is raised to 1.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::vector<int> all;
  for (int n = 1; n <= 240; ++n) all.push_back(n);
  std::vector<int> memories(all.begin(), all.begin() + 220);
  const RadioDataFile list = FullList();
  int used = 0;
  for (int n = 1; n <= 240; ++n) used += IsChannelUsed(list, n);
  std::printf("list: %d programmed channels\n", used);
  Report(
      "row texts of 240 rows (open)",
      [](RadioDataFile& f) {
        for (int n = 1; n <= 240; ++n) TableRowTexts(f, n, false);
      },
      runs);
  Report(
      "sort 1..220 by name",
      [](RadioDataFile& f) { SortTableChannels(f, TableColumn::Name, false); }, runs);
  Report(
      "sort 1..220 by frequency",
      [](RadioDataFile& f) { SortTableChannels(f, TableColumn::Frequency, false); }, runs);
  Report(
      "fill CTCSS of 220 rows",
      [&](RadioDataFile& f) {
        // The context is built inside the operation because it has to refer to this run's copy.
        ChannelDefaults d;
        TableContext ctx{f, d, false};
        FillTableColumn(ctx, memories, TableColumn::Ctcss, "100.0");
      },
      runs);
  const std::string copied = TableCopyTsv(FullList(), all, false);
  Report(
      "copy 240 rows as TSV", [&](RadioDataFile& f) { TableCopyTsv(f, all, false); }, runs);
  Report(
      "paste 240 TSV rows at channel 1",
      [&](RadioDataFile& f) {
        ChannelDefaults d;
        TableContext ctx{f, d, false};
        RadioDataFile blank;
        InitNewDocument(blank);
        // Assigning in place keeps ctx pointing at the right record; making the blank document
        // counts towards the time.
        f = blank;
        PasteTableRows(ctx, 1, copied);
      },
      runs);
  return 0;
}
