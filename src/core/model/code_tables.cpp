/*
 * Finds a tone's index by linear search for the exact value, and a step's text by bounds-checked
 * index.
 */
#include "core/model/code_tables.h"

namespace zq4 {

int FindToneIndex(int tone) {
  for (std::size_t i = 0; i < kCtcssTones.size(); ++i)
    if (kCtcssTones[i] == tone)
      return static_cast<int>(i);
  return -1;
}

std::string_view StepText(int code) {
  if (code < 0 || code >= static_cast<int>(kSteps.size()))
    return {};
  return kSteps[static_cast<std::size_t>(code)].text;
}

}  // namespace zq4
