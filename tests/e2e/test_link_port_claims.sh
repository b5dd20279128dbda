#!/usr/bin/env bash
# What a port must be, and be free of, before the program takes it: a serial device (not a file,
# a FIFO or /dev/null, refused at once without blocking), not open in another program (with or
# without a lock file), not locked by a live program's lock file; a stale lock does not count.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"
holder_pid=""; sleeper_pid=""; own_lock=""
trap 'kill $holder_pid $sleeper_pid 2>/dev/null || true; [ -z "$own_lock" ] || rm -f "$own_lock"; cleanup' EXIT

make_image "$work/radio.img"

# refused PATH TEXT: receive on PATH exits 1 with "Com port error: PATH: TEXT" (and quickly: a
# FIFO must never block the open).
refused() {
  local rc=0
  timeout 60 "$bin/zq4m-cli" receive --port "$1" -o "$work/x.rdf" --wait 1 2> "$work/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "$1: exit $rc ($(cat "$work/err"))"
  [ "$(cat "$work/err")" = "Com port error: $1: $2" ] || fail "$1: $(cat "$work/err")"
  [ ! -e "$work/x.rdf" ] || fail "$1: a file was written"
}

: > "$work/plain-file"
mkfifo "$work/fifo"
mkdir "$work/folder"
for path in "$work/plain-file" "$work/fifo" "$work/folder" /dev/null; do
  refused "$path" "Not a serial port."
done
# Naming a port that does not exist stays what it was.
refused "$work/nothing-here" "Invalid or unsupported port."

# Another program has the device open, without any lock file (a terminal program, a script).
start_sim send --image "$work/radio.img" --fast
/usr/bin/python3 -c '
import os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
print("open", flush=True)
time.sleep(600)' "$dev" > "$work/holder.out" & holder_pid=$!
for _ in $(seq 400); do [ -s "$work/holder.out" ] && break; sleep 0.05; done
refused "$dev" "Is already open."
kill "$holder_pid"; wait "$holder_pid" 2>/dev/null || true; holder_pid=""
# Once it has let go, the port is free again.
"$bin/zq4m-cli" receive --port "$dev" -o "$work/free.rdf" 2> "$work/err" || fail "after the holder: $(cat "$work/err")"
wait_sim || true

# A lock file in the system's lock folder names a live program; then a stale one (its program
# has ended), which does not hold the port.
lock_folder=""
for d in /var/lock /run/lock; do [ -d "$d" ] && [ -w "$d" ] && { lock_folder=$d; break; }; done
if [ -n "$lock_folder" ]; then
  start_sim send --image "$work/radio.img" --fast
  own_lock="$lock_folder/LCK..$(echo "$dev" | sed 's|^/dev/||; s|/|_|g')"
  sleep 600 & sleeper_pid=$!
  printf '%10d\n' "$sleeper_pid" > "$own_lock"
  refused "$dev" "Is already open."
  kill "$sleeper_pid"; wait "$sleeper_pid" 2>/dev/null || true; sleeper_pid=""
  "$bin/zq4m-cli" receive --port "$dev" -o "$work/stale.rdf" 2> "$work/err" \
    || fail "a stale lock file held the port: $(cat "$work/err")"
  wait_sim || true
  rm -f "$own_lock"; own_lock=""
else
  echo "no writable lock folder: lock file cases skipped"
fi
echo "port claims OK"
