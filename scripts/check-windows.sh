#!/usr/bin/env bash
# Builds the Windows programs and their tests (scripts/build-windows.sh) and runs the tests under
# wine: the core tests, the UI tests on the offscreen platform and the end-to-end scripts that
# drive zq4m-cli on files, and a receive through a wine COM port from the native build's radio
# simulator. The tests that need an X server, and the other tests around the simulator, are not
# part of the Windows build. Prints how long each step took and the results; a step that fails is
# named. Exit status:
#   0  every test passed
#   1  a test failed under wine
#   2  the Windows programs or their tests did not build
#   3  what the build needs could not be had: the Debian packages, Qt for Windows, a wine prefix
#   scripts/check-windows.sh [BUILD_DIR]   (default: build-windows)
# The wine prefix is BUILD_DIR/wineprefix unless WINEPREFIX is set.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$top/build-windows}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
start=$(date +%s)

# step STATUS WHAT COMMAND...: runs COMMAND; when it fails, names WHAT and exits with STATUS.
step() {
  local status="$1" what="$2" t0
  shift 2
  t0=$(date +%s)
  if ! "$@"; then
    echo "check-windows: FAILED: $what" >&2
    exit "$status"
  fi
  echo "check-windows: $what: $(($(date +%s) - t0)) s"
}

# Wine, the cross compilers, Qt's source tools and zip, beside what the native build needs.
step 3 "installing the Debian packages" env \
  ZQ4M_EXTRA_PACKAGES="wine wine64 g++-mingw-w64-x86-64-posix dpkg-dev zip" \
  "$top/scripts/setup.sh" "$top/build"
step 3 "building Qt for Windows" "$top/scripts/build-qt-windows.sh"

export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-$out/wineprefix}"
# No .NET, no browser engine, no menu entries for the programs: the tests need none of them.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's windows on no display: the tests use Qt's offscreen platform, and a run here is the same
# as one on a machine without an X server.
unset DISPLAY WAYLAND_DISPLAY
wine="$(command -v wine64 || command -v wine)"
run_wine() { "$top/cmake/wine-run.sh" "$wine" "$@"; }
# The prefix is made once, by one start, before anything else runs under wine: the build lists
# the core tests under wine, and a new prefix made by the first of several parallel starts loses
# one of them to wine's own start-up. The server is started first so that it stays between the
# tests (one already running for this prefix makes this one exit with status 2 and is used as
# it is). None of wine's processes keeps this script's output open.
# Wine's desktop process ends about two seconds after the last program on the desktop has ended,
# and a program starting while it ends or starts again cannot make a window, not even the
# hidden one Qt's event loop needs: the test then hangs until its timeout. So one program, a
# command prompt reading from this script, stays on the desktop for the whole run, and the
# desktop is started once, before the tests.
start_wine() {
  wineserver -p 60 </dev/null >/dev/null 2>&1 || true
  run_wine wineboot -i </dev/null >"$out/wineboot.log" 2>&1 || return 1
  local prompt="$out/wine-desktop.log"
  : >"$prompt"
  exec {desktop_hold}> >(exec "$top/cmake/wine-run.sh" "$wine" cmd.exe >"$prompt" 2>&1)
  local waited=0
  until [ -s "$prompt" ]; do
    if [ $waited -ge 120 ]; then
      echo "check-windows: the command prompt that keeps wine's desktop did not start" >&2
      return 1
    fi
    sleep 0.5
    waited=$((waited + 1))
  done
  run_wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >>"$out/wineboot.log" 2>&1
}
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
step 3 "making the wine prefix $WINEPREFIX and its desktop" start_wine

step 2 "building the Windows programs, their tests and dist/zq4m-windows.zip" \
  "$top/scripts/build-windows.sh" "$out"

status=0
t0=$(date +%s)
ctest --test-dir "$out" -j "$(nproc)" --timeout 180 --output-on-failure >"$out/wine-tests.log" 2>&1 ||
  status=1
grep -E "tests passed|\((Skipped|Failed|Timeout|Not Run)\)|\*\*\*Exception" "$out/wine-tests.log" || true
echo "check-windows: the tests under wine: $(($(date +%s) - t0)) s; full log $out/wine-tests.log"
if [ $status -ne 0 ]; then
  # What the failed tests printed, without the lines of those that passed.
  grep -v -E "^ +Start +[0-9]+: |Passed +[0-9.]+ sec$" "$out/wine-tests.log" >&2 || true
  echo "check-windows: FAILED: the tests under wine (their output is above and in" \
       "$out/wine-tests.log)" >&2
  exit 1
fi
echo "check-windows: every test passed under wine, $(($(date +%s) - start)) s in all"
