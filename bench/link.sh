#!/usr/bin/env bash
# The radio link at the real line rate: a full receive and a full send of zq4m-cli against
# zq4m-radio-sim (9600 baud, 11 bits per byte). For each it prints the line time of the image
# and its checksum (8123 bytes), the wall time of the tool, their ratio, and the CPU time the
# tool used (user + system) as a share of the wall time.
#   bench/link.sh [BIN_DIR]      (default: build/bin)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT

start_sim() {
  "$bin/zq4m-radio-sim" "$@" > "$work/sim.out" 2> "$work/sim.err" &
  sim_pid=$!
  for _ in $(seq 100); do [ -s "$work/sim.out" ] && break; sleep 0.05; done
  dev=$(head -n 1 "$work/sim.out")
}

/usr/bin/python3 - "$work/radio.img" <<'PY'
import sys
b = bytearray((i * 131 + 7 + (i >> 8)) & 0xFF for i in range(8122))
b[0] = 0x0A; b[8] = 0; b[10], b[11] = b[6], b[7]; b[7394] = 2
open(sys.argv[1], "wb").write(bytes(b))
PY

line=$(awk 'BEGIN { printf "%.3f", 8123 * 11 / 9600 }')
report() {  # NAME TIMEFILE GOAL
  read -r wall user sys < "$2"
  awk -v n="$1" -v line="$line" -v wall="$wall" -v user="$user" -v sys="$sys" -v goal="$3" 'BEGIN {
    cpu = user + sys
    printf "%-8s line %6.3f s  wall %6.3f s  ratio %5.3f (goal %s)  cpu %5.3f s = %4.1f %% of wall (goal < 5 %%)\n",
      n, line, wall, wall / line, goal, cpu, 100 * cpu / wall }'
}

# The radio starts its transmission as soon as the tool's receive has started (--delay 0), so
# the wall time is the program's own.
start_sim send --image "$work/radio.img" --delay 0
/usr/bin/time -f "%e %U %S" -o "$work/time.receive" \
  "$bin/zq4m-cli" receive --port "$dev" -o "$work/got.rdf" 2>/dev/null
wait "$sim_pid"; sim_pid=""
report receive "$work/time.receive" "<= 1.03"

# A template from the same radio (quickly: its timing is not the point).
start_sim send --image "$work/radio.img" --fast
"$bin/zq4m-cli" template --port "$dev" -o "$work/t.tpl" 2>/dev/null
wait "$sim_pid"; sim_pid=""

start_sim receive --out "$work/sent.img"
/usr/bin/time -f "%e %U %S" -o "$work/time.send" \
  "$bin/zq4m-cli" send "$work/got.rdf" --template "$work/t.tpl" --port "$dev" 2>/dev/null
wait "$sim_pid"; sim_pid=""
report send "$work/time.send" "<= 2.2"
cmp -s "$work/sent.img" "$work/radio.img" && echo "send image matches" || echo "SEND IMAGE DIFFERS"
