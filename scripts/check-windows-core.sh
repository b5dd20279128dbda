#!/usr/bin/env bash
# Developer check: cross-compiles the core and its tests for
# 64-bit Windows with MinGW-w64 (Debian: apt-get install g++-mingw-w64-x86-64-posix), and runs
# the tests under wine when wine is installed. Not part of the normal build.
#   scripts/check-windows-core.sh [BUILD_DIR]     (default: build-mingw)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$top/build-mingw}"
toolchain="$top/cmake/mingw-w64.cmake"
jobs="$(nproc)"

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "check-windows-core: x86_64-w64-mingw32-g++-posix not found" \
       "(apt-get install g++-mingw-w64-x86-64-posix)" >&2
  exit 2
fi

# GoogleTest for Windows, built once from Debian's source package (googletest) when present.
gtest_prefix="$out/googletest-install"
gtest_args=()
if [[ -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]]; then
  gtest_args=(-DGTest_DIR="$gtest_prefix/lib/cmake/GTest")
elif [[ -f /usr/src/googletest/CMakeLists.txt ]]; then
  cmake -S /usr/src/googletest -B "$out/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
  cmake --build "$out/googletest-build" -j "$jobs"
  cmake --install "$out/googletest-build" >/dev/null
  gtest_args=(-DGTest_DIR="$gtest_prefix/lib/cmake/GTest")
else
  echo "check-windows-core: no GoogleTest source (/usr/src/googletest); building the library only" >&2
fi

cmake -S "$top" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZQ4M_BUILD_UI=OFF \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${gtest_args[@]}"
# The command-line tool without its serial-port commands (those need Qt): CMake builds it from
# the file commands' library as zq4m-cli-noport.
if [[ ${#gtest_args[@]} -gt 0 ]]; then
  cmake --build "$out" -j "$jobs"
else
  cmake --build "$out" -j "$jobs" --target zq4core zq4m-cli-noport
fi
cli_exe="$out/bin/zq4m-cli-noport.exe"
echo "check-windows-core: built $cli_exe (check, new, export, import, merge, report)"

# The tests under wine, when it is installed (apt-get install wine64); the build ran test
# discovery through it already (CMAKE_CROSSCOMPILING_EMULATOR).
if [[ ${#gtest_args[@]} -gt 0 ]] && grep -q '^ZQ4M_WINE:FILEPATH=/' "$out/CMakeCache.txt"; then
  WINEDEBUG=-all ctest --test-dir "$out" -j "$jobs" --output-on-failure
  # A file name outside every ANSI code page goes through the command line, the writer and the
  # reader unchanged.
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  name="Ωλ-Kanäle.rdf"
  (cd "$work" && WINEDEBUG=-all wine "$cli_exe" new -o "$name" &&
     WINEDEBUG=-all wine "$cli_exe" check "$name" &&
     WINEDEBUG=-all wine "$cli_exe" export "$name" "Ωλ.csv")
  [[ -f "$work/$name" && -s "$work/Ωλ.csv" ]] || {
    echo "check-windows-core: the UTF-8 file names were not kept:" >&2
    ls "$work" >&2
    exit 1
  }
  echo "check-windows-core: command-line tool under wine: new/check/export with $name: ok"
else
  echo "check-windows-core: built for Windows; tests not run (no wine)" >&2
fi
