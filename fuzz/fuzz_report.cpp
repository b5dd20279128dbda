// The report of any record a reader accepts: it always fits its buffer, has one line per used
// memory channel besides the fixed sections, and every channel line whose frequencies take their
// eight places keeps the fixed columns.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/model/channel_codec.h"
#include "core/model/channel_record.h"
#include "core/model/channel_slots.h"
#include "core/model/channel_tables.h"
#include "core/print/report.h"
#include "loaded_file.h"

using namespace zq4;

namespace {

[[noreturn]] void Fail(const char* what, int n) {
  std::fprintf(stderr, "%s (slot %d)\n", what, n);
  std::abort();
}

// Whether the slot's frequencies print in eight characters each (nibbles above 9 can make them
// wider).
bool FrequenciesFit(const ChannelRecord& r) {
  constexpr std::int32_t kWidest = 9999999;
  if (DisplayFrequency(r.Receive()) > kWidest)
    return false;
  return r.Duplex() != kSplit || DisplayFrequency(r.OffsetField()) <= kWidest;
}

void CheckColumns(const RadioDataFile& file, int n, std::string_view line) {
  auto record = ReadChannelRecord(file, n);
  if (!record || !FrequenciesFit(*record))
    return;
  std::size_t length = n >= 1 ? 48 + GetChannelComment(file, n).size() : 38;
  if (line.size() != length)
    Fail("a channel line has the wrong length", n);
  for (std::size_t blank : {3, 21, 31, 34, 36})
    if (line[blank] != ' ')
      Fail("a channel line lost a blank column", n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = std::make_unique<RadioDataFile>();
  fuzz::SealedRecordFrom(std::span<const std::uint8_t>(data, size), hdr::kRdfMagic, *file);

  ReportText report;
  Outcome built = BuildReport(*file, "FUZZ.RDF", report);
  if (!built.ok)
    Fail("the report of a loaded record did not fit its buffer", 0);

  std::vector<int> slots;  // the slot of each channel line, in report order
  for (int n = 1; n <= ChannelCount(*file); ++n)
    if (IsChannelUsed(*file, n))
      slots.push_back(n);
  std::size_t memories = slots.size();
  for (int n = -21; n >= -30; --n) slots.push_back(n);

  std::vector<std::string_view> lines;
  for (std::string_view line : ReportLines(report)) lines.push_back(line);
  if (lines.size() != 5 + memories + 4 + 10 + 2 + 9)
    Fail("the report has the wrong length", 0);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    std::size_t at = i < memories ? 5 + i : 9 + i;
    CheckColumns(*file, slots[i], lines[at]);
  }
  FreeReport(report);
  return 0;
}
