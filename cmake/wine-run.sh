#!/usr/bin/env bash
# Runs a Windows program under wine: CMake's emulator for the Windows build (test listing, ctest).
#   cmake/wine-run.sh WINE PROGRAM [ARGS...]
# Debian's wine starts without wine's preloader, which would keep free the addresses wine maps
# its own data to. With address-space randomisation the loader's heap is then placed anywhere in
# the gigabyte above the loader, and now and then on the page of wine's shared user data
# (0x7ffe0000): wine stops before the program starts ("failed to map the shared user data"), about
# one start in two thousand. Without randomisation the heap begins right after the loader, far
# below that page, so the program is started that way; the programs it starts inherit this.
# Where the system does not allow turning randomisation off, a start that failed in exactly that
# way, before the program ran, is made once more.
set -uo pipefail
wine="$1"
shift
arch="$(uname -m)"
if setarch "$arch" -R true 2>/dev/null; then
  exec setarch "$arch" -R "$wine" "$@"
fi
err="$(mktemp)"
trap 'rm -f "$err"' EXIT
for attempt in 1 2; do
  WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+virtual" "$wine" "$@" 2>"$err"
  status=$?
  if [ "$status" -ne 0 ] && [ "$attempt" -eq 1 ] &&
     grep -q "failed to map the shared user data" "$err"; then
    echo "wine-run: wine failed to start $1 (its shared user data), starting it again" >&2
    continue
  fi
  cat "$err" >&2
  exit "$status"
done
