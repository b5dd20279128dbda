#!/usr/bin/env bash
# Builds the Windows programs and their tests (scripts/build-windows.sh) and runs the tests under
# wine: the core tests and the UI tests on the offscreen platform. The tests that need an X server
# or the Linux simulator are not part of the Windows build. Prints the results; exits 1 when a
# test failed.
#   scripts/check-windows.sh [BUILD_DIR]   (default: build-windows)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$top/build-windows}"
if ! command -v wine >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq wine64 wine >/dev/null
  else
    echo "check-windows: wine is not installed (apt-get install wine64 wine)" >&2
    exit 2
  fi
fi
"$top/scripts/build-windows.sh" "$out"
export WINEDEBUG=-all
# The server is started first so that it stays between the tests; one already running (another
# check's) makes this one exit with status 2, and is used as it is.
wineserver -p 30 2>/dev/null || true
# The prefix is made once, before tests start side by side (a new prefix made by the first of
# several parallel starts loses one of them to wine's own start-up).
wineboot -i >/dev/null 2>&1 || true
status=0
ctest --test-dir "$out" -j "$(nproc)" --timeout 180 --output-on-failure >"$out/wine-tests.log" 2>&1 || status=1
wineserver -k || true
grep -E "tests passed|Skipped|\(Failed\)|\(Timeout\)" "$out/wine-tests.log" || true
echo "check-windows: full log $out/wine-tests.log"
exit $status
