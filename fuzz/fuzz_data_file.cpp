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
  std::span<const std::uint8_t> in(data, size);
  auto file = std::make_unique<RadioDataFile>();
  volatile std::size_t seen = 0;

  Outcome raw = ReadRadioDataFileBytes(in, "fuzz.rdf", *file);
  for (const auto& m : raw.messages) seen = seen + m.text.size();
  if (raw.ok)
    seen = seen + fuzz::ExerciseLoadedFile(*file);

  auto sealed = std::make_unique<RadioDataFile>();
  fuzz::SealedRecordFrom(in, hdr::kRdfMagic, *sealed);
  Outcome loaded = ReadRadioDataFileBytes(sealed->bytes, "fuzz.rdf", *file);
  if (!loaded.ok || !loaded.messages.empty()) {
    std::fprintf(stderr, "a sealed record did not load silently\n");
    std::abort();
  }
  seen = seen + fuzz::ExerciseLoadedFile(*file);

  // Saved after all that, the file loads again silently.
  PrepareRadioDataFile(*file, size);
  Outcome reloaded = ReadRadioDataFileBytes(file->bytes, "fuzz.rdf", *sealed);
  if (!reloaded.ok || !reloaded.messages.empty()) {
    std::fprintf(stderr, "a saved record did not load silently\n");
    std::abort();
  }
  return 0;
}
