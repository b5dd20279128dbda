// The defaults file over any bytes, as the start-up fill takes it, then through every editor's
// share: each use-defaults button applies only its own bits and saving them back gives the same
// defaults; the fields shown from the defaults are stored into the image and saved as defaults
// as the editors' OK and Save Defaults do.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "core/document/defaults.h"
#include "core/document/new_document.h"
#include "core/editors/main_view_tables.h"
#include "core/editors/settings_tables.h"
#include "core/model/radio_data_file.h"
#include "fuzz_check.h"

using namespace zq4;
using fuzz::Check;

namespace {

const RadioDataFile& Document() {
  static const auto document = [] {
    auto d = std::make_unique<RadioDataFile>();
    InitNewDocument(*d);
    return d;
  }();
  return *document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DefaultsBuffer defaults;
  DefaultsFromFileBytes({data, size}, defaults);
  for (std::size_t i = 0; i < defaults.size(); ++i)
    Check(defaults[i] == (i < size ? data[i] : 0), "the buffer is not the file's bytes");

  const EditorTables* tables[] = {&MainViewTables(), &SettingTables(), &ProxTables(),
                                  &AutodialTables(), &WxNamesTables(), &IconTables()};
  auto file = std::make_unique<RadioDataFile>(Document());
  for (const EditorTables* t : tables) {
    auto image = file->Image();
    const std::vector<std::uint8_t> before(image.begin(), image.end());
    ApplyDefaultsRows(t->defaults, defaults, image);
    std::vector<std::uint8_t> mask(kImageSize, 0);
    for (const DefaultsRow& row : t->defaults) {
      Check(row.image < kImageSize && row.defaults < kDefaultsSize, "a row outside its buffers");
      mask[row.image] |= row.mask;
      Check((image[row.image] & row.mask) == (defaults[row.defaults] & row.mask),
            "a default was not applied");
    }
    for (std::size_t i = 0; i < kImageSize; ++i)
      Check((image[i] & ~mask[i]) == (before[i] & ~mask[i]), "a default reached a foreign bit");
    DefaultsBuffer saved = defaults;
    SaveDefaultsRows(t->defaults, image, saved);
    Check(saved == defaults, "applied defaults saved back differently");

    // The editor opened showing the defaults, then OK and Save Defaults.
    std::vector<FieldValue> values = EditorValues(*t, file->Image(), defaults, true);
    Check(values.size() == t->fields.size(), "a field without a value");
    StoreEditorValues(*t, values, file->Image());
    DefaultsBuffer stored = defaults;
    SaveEditorDefaults(*t, values, file->Image(), stored);
  }
  return 0;
}
