#!/usr/bin/env bash
# Builds the Windows programs and their tests (scripts/build-windows.sh) and runs the tests under
# wine: the core tests and the UI tests on the offscreen platform. The tests that need an X server
# or the Linux simulator are not part of the Windows build. Prints the results and how long each
# step took; on a failure it names the step that failed. Exits 1 when a test failed, 2 when a step
# before the tests failed.
#   scripts/check-windows.sh [BUILD_DIR]   (default: build-windows)
# The wine prefix is BUILD_DIR/wineprefix unless WINEPREFIX is set.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$top/build-windows}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
start=$(date +%s)

step() {
  local what="$1"
  shift
  local t0
  t0=$(date +%s)
  if ! "$@"; then
    echo "check-windows: FAILED: $what" >&2
    exit 2
  fi
  echo "check-windows: $what: $(($(date +%s) - t0)) s"
}

# Wine, the cross compilers, Qt's source tools and zip, beside what the native build needs.
step "installing the Debian packages" env \
  ZQ4M_EXTRA_PACKAGES="wine wine64 g++-mingw-w64-x86-64-posix dpkg-dev zip" \
  "$top/scripts/setup.sh" "$top/build"

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$out/wineprefix}"
wine="$(command -v wine64 || command -v wine)"
# The prefix is made once, by one start, before anything else runs under wine: the build lists
# the core tests under wine, and a new prefix made by the first of several parallel starts loses
# one of them to wine's own start-up. The server is started first so that it stays between the
# tests (one already running for this prefix makes this one exit with status 2 and is used as
# it is). Neither keeps this script's output open.
start_wine() {
  wineserver -p 60 </dev/null >/dev/null 2>&1 || true
  WINEDLLOVERRIDES="mscoree,mshtml=" "$top/cmake/wine-run.sh" "$wine" wineboot -i \
    </dev/null >"$out/wineboot.log" 2>&1
}
step "starting wine ($WINEPREFIX)" start_wine
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

step "building Qt for Windows and the Windows programs" "$top/scripts/build-windows.sh" "$out"

status=0
t0=$(date +%s)
ctest --test-dir "$out" -j "$(nproc)" --timeout 180 --output-on-failure >"$out/wine-tests.log" 2>&1 ||
  status=1
grep -E "tests passed|\((Skipped|Failed|Timeout|Not Run)\)|\*\*\*Exception" \
  "$out/wine-tests.log" || true
echo "check-windows: the tests under wine: $(($(date +%s) - t0)) s; full log $out/wine-tests.log"
if [ $status -ne 0 ]; then
  echo "check-windows: FAILED: tests under wine (see above and $out/wine-tests.log)" >&2
  exit 1
fi
echo "check-windows: all passed, $(($(date +%s) - start)) s in all"
