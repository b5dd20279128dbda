/*
 * Holds the definition table and the lookups between definitions, field numbers and header texts.
 * MatchHeaderLine cuts a header line with a FieldReader, asks DefinitionOfHeader about each field
 * and records the field's number in the FieldMap; DefinitionOfField later reads that map the other
 * way round. Both numberings begin at 1, which leaves 0 free to mean none in either direction.
 */
#include "core/exchange/import_definitions.h"

#include <cctype>

#include "core/exchange/field_reader.h"

namespace zq4 {

const std::array<ImportDefinition, kImportDefinitionCount> kImportDefinitions = {{
    {"RX Frequency", "Output Frequency", "Rcv Freq"},
    {"TX Frequency", "Input Frequency", "Tx Freq"},
    {"Offset", nullptr, "Offset"},
    {"Tone", nullptr, "Tone"},
    {"Skip", nullptr, "Skip"},
    {"Power", nullptr, "Tx Power"},
    {"Enc Frequency", "CTCSS Tones", "Enc Freq"},
    {"Dec Frequency", nullptr, "Dec Freq"},
    {"Name", "Call Sign", "Name"},
    {"Comment", "Location", "Comment"},
}};

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for negative values, which a plain char above 0x7F can be, hence the
    // casts.
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}
}  // namespace

int DefinitionOfField(const FieldMap& map, int fieldNumber) {
  // Unassigned definitions hold 0 in the map, so looking for 0 would find the first of them.
  if (fieldNumber <= 0)
    return 0;
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    if (map[d] == fieldNumber)
      return d;
  }
  return 0;
}

void AssignField(FieldMap& map, int definition, int fieldNumber) {
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    if (map[d] == fieldNumber)
      map[d] = 0;
  }
  map[definition] = fieldNumber;
}

int DefinitionOfHeader(std::string_view text) {
  if (text.empty())
    return 0;
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    const ImportDefinition& def = kImportDefinitions[d - 1];
    if (EqualsIgnoringCase(text, def.name))
      return d;
    if (def.alternate && EqualsIgnoringCase(text, def.alternate))
      return d;
  }
  return 0;
}

int DefinitionOfName(std::string_view text) {
  for (int d = 1; d <= kImportDefinitionCount; ++d) {
    if (EqualsIgnoringCase(text, kImportDefinitions[d - 1].name))
      return d;
  }
  return 0;
}

void MatchHeaderLine(std::string_view line, const ImportOptions& options, FieldMap& map) {
  FieldReader reader(options);
  std::string text;
  int number = 0;
  for (bool more = reader.NextField(line, text); more; more = reader.NextField(text)) {
    // Empty fields count too: in "Name,,Tone" the Tone field is number 3.
    ++number;
    // Definitions the line does not mention keep what the map already held.
    if (int d = DefinitionOfHeader(text))
      map[d] = number;
  }
}

}  // namespace zq4
