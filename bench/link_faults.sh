#!/usr/bin/env bash
# The link's behaviour when things go wrong, as figures:
#   - CPU the desktop program uses over 5 s after the radio's pseudo-terminal was closed (goal < 1 %)
#   - how long a send takes to end after its radio vanished, and what it said (goal <= 0.5 s)
#   - wall time and exit status of `zq4m-cli receive --wait 2` with no radio sending (goal < 3 s)
#   - how many of 20 simultaneous starts on one config folder run on, per round (goal 1)
#   bench/link_faults.sh [BIN_DIR] [ROUNDS]      (default: build/bin, 5 rounds)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
rounds="${2:-5}"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

start_sim() {
  : > "$work/sim.out"
  "$bin/zq4m-radio-sim" "$@" > "$work/sim.out" 2> "$work/sim.err" &
  sim_pid=$!; pids+=("$sim_pid")
  for _ in $(seq 200); do [ -s "$work/sim.out" ] && break; sleep 0.05; done
  dev=$(head -n 1 "$work/sim.out")
}
holds() { local fd; for fd in /proc/"$1"/fd/*; do [ "$(readlink "$fd" 2>/dev/null)" = "$dev" ] && return 0; done; return 1; }
wait_holds() { for _ in $(seq 600); do holds "$1" && return 0; sleep 0.05; done; echo "port never opened" >&2; exit 1; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

/usr/bin/python3 - "$work/radio.img" <<'PY'
import sys
b = bytearray((i * 131 + 7 + (i >> 8)) & 0xFF for i in range(8122))
b[0] = 0x0A; b[8] = 0; b[10], b[11] = b[6], b[7]; b[7394] = 2
open(sys.argv[1], "wb").write(bytes(b))
PY
config="$work/config"; mkdir -p "$config"
printf '[ZQ-4M Programmer]\nDataDir=%s\nTemplateFile=%s/none.tpl\nUseDontAskDefaults=1\n' \
  "$config" "$config" > "$config/Orvik.ini"

# 1. The desktop program with the port open; the radio's end goes away.
start_sim send --image "$work/radio.img" --delay 600000
ZQ4M_CONFIG_DIR="$config" ZQ4M_PORT="$dev" "$bin/zq4m" > /dev/null 2>&1 & app=$!; pids+=("$app")
wait_holds "$app"
kill "$sim_pid"; wait "$sim_pid" 2>/dev/null || true
sleep 0.5
hz=$(getconf CLK_TCK)
t0=$(cpu_ticks "$app"); w0=$(now_ms)
sleep 5
t1=$(cpu_ticks "$app"); w1=$(now_ms)
released=$(holds "$app" && echo "still held" || echo "released")
awk -v t=$((t1 - t0)) -v hz="$hz" -v ms=$((w1 - w0)) -v r="$released" 'BEGIN {
  printf "desktop, radio pty closed:  cpu %.3f s in %.1f s = %.2f %% (goal < 1 %%), port %s\n", t / hz, ms / 1000, 100 * t / hz / (ms / 1000), r }'
kill "$app"; wait "$app" 2>/dev/null || true

# 2. A send whose radio vanishes in the middle.
"$bin/zq4m-cli" new -o "$work/new.rdf"
/usr/bin/python3 - "$work/radio.img" "$work/t.tpl" "$work/new.rdf" <<'PY'
import sys
img = open(sys.argv[1], "rb").read()
rec = bytearray(open(sys.argv[3], "rb").read())
rec[0:4] = b"TPL\0"; rec[3060:3060 + 8122] = img; rec[80] = sum(img) % 256
for i in range(81, 100): rec[i] = 0
rec[81] = (-sum(rec)) % 256
open(sys.argv[2], "wb").write(bytes(rec))
PY
for r in $(seq "$rounds"); do
  start_sim receive --out "$work/sent.img"
  "$bin/zq4m-cli" send "$work/new.rdf" --template "$work/t.tpl" --port "$dev" 2> "$work/err" & sender=$!
  wait_holds "$sender"
  sleep 1  # well into the blocks
  k=$(now_ms); kill "$sim_pid"
  wait "$sender" || true; e=$(now_ms)
  wait "$sim_pid" 2>/dev/null || true
  printf 'send, radio vanished (%d):   ended %4d ms after (goal <= 500 ms): %s\n' "$r" $((e - k)) "$(head -n 1 "$work/err")"
done

# 3. receive --wait 2 against a port where no radio sends.
for r in $(seq "$rounds"); do
  start_sim send --image "$work/radio.img" --delay 600000
  s=$(now_ms); rc=0
  "$bin/zq4m-cli" receive --port "$dev" -o "$work/x.rdf" --wait 2 2> "$work/err" || rc=$?
  e=$(now_ms)
  kill "$sim_pid"; wait "$sim_pid" 2>/dev/null || true
  printf 'receive --wait 2, no radio (%d): exit %d after %4d ms (goal < 3000 ms): %s\n' "$r" "$rc" $((e - s)) "$(head -n 1 "$work/err")"
done

# 4. 20 simultaneous starts on one config folder.
for r in $(seq "$rounds"); do
  starts=()
  for _ in $(seq 20); do ZQ4M_CONFIG_DIR="$config" "$bin/zq4m" > /dev/null 2>&1 & starts+=($!); done
  pids+=("${starts[@]}")
  for _ in $(seq 1200); do
    n=0; for p in "${starts[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done
    [ "$n" -le 1 ] && break
    sleep 0.05
  done
  sleep 1  # anything still starting has had its chance
  n=0; for p in "${starts[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done
  printf '20 simultaneous starts (%d): %d running (goal 1)\n' "$r" "$n"
  for p in "${starts[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
done
