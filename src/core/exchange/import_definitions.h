// What an import run reads: the reading options of the Import dialog, the ten kinds of data a
// field can hold (ImportDefinitions, in their fixed order), and the FieldMap that says which field
// of a line holds which definition.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zq4 {

// Definition numbers 1..10; a definition's number is its position in kImportDefinitions + 1.
enum ImportDefinitionId : int {
  kDefRxFrequency = 1,
  kDefTxFrequency,
  kDefOffset,
  kDefTone,
  kDefSkip,
  kDefPower,
  kDefEncFrequency,
  kDefDecFrequency,
  kDefName,
  kDefComment,
};
inline constexpr int kImportDefinitionCount = 10;

struct ImportDefinition {
  const char* name;       // shown in the mapping dialog, written as the export's header
  const char* alternate;  // second header text recognised for it (repeater directories); or null
  const char* button;     // label of its button in the mapping dialog
};
extern const std::array<ImportDefinition, kImportDefinitionCount> kImportDefinitions;

inline constexpr int kNoSeparator = -1;

struct ImportOptions {
  std::string path;          // the file chosen with Browse
  std::string title;         // its name without folder, shown in titles and messages
  int fieldSeparator = ',';  // a byte, or kNoSeparator
  int textSeparator = '"';   // a byte, or kNoSeparator
  bool fixedLength = false;  // "Fixed length fields" chosen instead of "Delimited Fields"
  bool headers = false;      // "First line contains headers"
};

// For each definition (index = number - 1) the 1-based number of the field holding it; 0 = none.
struct FieldMap {
  std::array<int, kImportDefinitionCount> field{};

  int& operator[](int definition) { return field[definition - 1]; }
  int operator[](int definition) const { return field[definition - 1]; }
  bool operator==(const FieldMap&) const = default;
};

// The first definition whose field is `fieldNumber`, or 0.
int DefinitionOfField(const FieldMap& map, int fieldNumber);

// Gives `definition` the field `fieldNumber` after releasing every definition that held that
// field, so a field carries at most one definition.
void AssignField(FieldMap& map, int definition, int fieldNumber);

// The definition whose name or alternate header name is `text` (any letter case), or 0. An empty
// text matches nothing.
int DefinitionOfHeader(std::string_view text);

// The definition whose name is `text` (any letter case), or 0.
int DefinitionOfName(std::string_view text);

// Assigns the fields of a header line: each field whose text names a definition gives it its
// number; when two fields name the same definition the later one wins.
void MatchHeaderLine(std::string_view line, const ImportOptions& options, FieldMap& map);

}  // namespace zq4
