// The template reader over any bytes, then everything the record meets as a data file. Every
// input is also taken as changes to a sound template, which must then be accepted.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/document/template_file.h"
#include "loaded_file.h"

using namespace zq4;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> in(data, size);
  auto buffer = std::make_unique<RadioDataFile>();
  volatile std::size_t seen = 0;

  Outcome raw = ReadTemplateBytes(in, "fuzz.tpl", *buffer);
  for (const auto& m : raw.messages) seen = seen + m.text.size();
  if (raw.ok)
    seen = seen + fuzz::ExerciseLoadedFile(*buffer);

  auto sealed = std::make_unique<RadioDataFile>();
  fuzz::SealedRecordFrom(in, hdr::kTplMagic, *sealed);
  Outcome accepted = ReadTemplateBytes(sealed->bytes, "fuzz.tpl", *buffer);
  if (!accepted.ok || !accepted.messages.empty()) {
    std::fprintf(stderr, "a sealed template was refused\n");
    std::abort();
  }
  seen = seen + fuzz::ExerciseLoadedFile(*buffer);
  return 0;
}
