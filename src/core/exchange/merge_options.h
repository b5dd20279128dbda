// The choices of the "Merge Memories" dialog that the program keeps for its whole run.
#pragma once

#include <string>

namespace zq4 {

struct MergeOptions {
  std::string key;         // comment key as typed (the first 30 characters count)
  bool useKey = false;     // "Use Key"
  bool hamOnly = false;    // "Only ham frequencies"
  bool overwrite = false;  // "Overwrite existing memories"

  bool operator==(const MergeOptions&) const = default;
};

}  // namespace zq4
