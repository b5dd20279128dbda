// A fuzz target's own checks: a property that does not hold stops the run with what failed.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace zq4::fuzz {

inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
  }
}

}  // namespace zq4::fuzz
