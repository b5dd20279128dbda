// The radio data file reader over any bytes, then everything a loaded file meets. Every input is
// also taken as changes to a sound record, which must then load without a message.
#include <cstdio>
#include <cstdlib>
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
  // ... and gives back every byte it was saved with, the filler apart.
  for (std::size_t i = 0; i < kFileSize; ++i) {
    if ((i < hdr::kFiller || i >= hdr::kFiller + hdr::kFillerSize) &&
        reloaded->bytes[i] != file->bytes[i]) {
      std::fprintf(stderr, "a saved record loaded back differs in byte %zu\n", i);
      std::abort();
    }
  }
  return 0;
}
