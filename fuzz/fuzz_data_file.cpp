// The radio data file reader over any bytes, then everything a loaded file meets. Every input is
// also taken as changes to a sound record, which must then load without a message.
#include <memory>

#include "core/document/data_file_reader.h"
#include "core/document/data_file_writer.h"
#include "loaded_file.h"

using namespace zq4;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = [](std::span<const std::uint8_t> bytes, RadioDataFile& dest) {
    return ReadRadioDataFileBytes(bytes, "fuzz.rdf", dest);
  };
  auto file = std::make_unique<RadioDataFile>();
  volatile std::size_t seen = fuzz::ReadRawAndSealed({data, size}, hdr::kRdfMagic, read, *file,
                                                     "a sealed record did not load silently");
  (void)seen;

  // Saved after all that, the file loads again silently.
  PrepareRadioDataFile(*file, size);
  auto reloaded = std::make_unique<RadioDataFile>();
  fuzz::RequireSilentLoad(read(file->bytes, *reloaded), "a saved record did not load silently");
  return 0;
}
