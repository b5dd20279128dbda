// The template reader over any bytes, then everything the record meets as a data file. Every
// input is also taken as changes to a sound template, which must then be accepted.
#include <memory>

#include "core/document/template_file.h"
#include "loaded_file.h"

using namespace zq4;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = [](std::span<const std::uint8_t> bytes, RadioDataFile& dest) {
    return ReadTemplateBytes(bytes, "fuzz.tpl", dest);
  };
  auto buffer = std::make_unique<RadioDataFile>();
  volatile std::size_t seen = fuzz::ReadRawAndSealed({data, size}, hdr::kTplMagic, read, *buffer,
                                                     "a sealed template was refused");
  (void)seen;
  return 0;
}
