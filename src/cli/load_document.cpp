#include "cli/load_document.h"

#include "cli/cli.h"
#include "core/document/data_file_reader.h"
#include "core/model/band_normalize.h"

namespace zq4::cli {

bool LoadDataFile(const std::string& path, RadioDataFile& file) {
  Outcome outcome = ReadRadioDataFile(file, path);
  PrintMessages(outcome.messages);
  return outcome.ok;
}

bool LoadDocument(const std::string& path, RadioDataFile& file) {
  if (!LoadDataFile(path, file))
    return false;
  // The tool never creates a template, so the 9 kHz mode is never on here.
  NormalizeBandChannels(file, /*nineKhzMode=*/false);
  return true;
}

}  // namespace zq4::cli
