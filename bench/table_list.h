// The list both table benchmarks work on: 220 programmed memory channels on 2 m and 70 cm with
// names, comments, tones, pictures and full groups.
#pragma once

#include <cstdio>
#include <string>

#include "core/document/new_document.h"
#include "core/editors/channel_table.h"
#include "core/model/group_table.h"
#include "core/model/image_map.h"

namespace zq4::bench {

inline RadioDataFile FullList() {
  RadioDataFile f;
  InitNewDocument(f);
  ChannelDefaults defaults;
  TableContext ctx{f, defaults, false};
  std::string tsv = "Frequency\tDuplex\tOffset / Tx\tCTCSS\tName\tComment\tPicture\n";
  for (int n = 1; n <= 220; ++n) {
    const int khz = n % 2 ? 144000 + 25 * (n * 7 % 160) : 430000 + 25 * (n * 11 % 800);
    char line[160];
    std::snprintf(line, sizeof line, "%d.%03d\t%s\t%s\t%s\tR%05d\tTown %d, a long comment\t%d\n",
                  khz / 1000, khz % 1000, n % 3 ? "-" : "+", n % 2 ? "600 kHz" : "5 MHz",
                  n % 5 ? "88.5" : "131.8", (n * 7919) % 100000, n, n % 27);
    tsv += line;
  }
  PasteTableRows(ctx, 1, tsv);
  GroupTable groups = LoadGroupTable(f);
  for (int g = 0; g < img::kGroupCount; ++g)
    for (int e = 0; e < img::kGroupEntries; ++e)
      AppendGroupMember(groups, g, (g * 37 + e * 5) % 220);
  StoreGroupTable(f, groups);
  return f;
}

}  // namespace zq4::bench
