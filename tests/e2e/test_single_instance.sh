#!/usr/bin/env bash
# One desktop program per configuration folder, also when many start at the same moment: of 20
# simultaneous starts exactly one runs on, every other one raises it and exits (status 255).
set -euo pipefail
bin="$1"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

config="$work/config"
mkdir -p "$config"
printf '[ZQ-4M Programmer]\nDataDir=%s\nTemplateFile=%s/none.tpl\nUseDontAskDefaults=1\n' \
  "$config" "$config" > "$config/Orvik.ini"
export ZQ4M_CONFIG_DIR="$config" QT_QPA_PLATFORM=offscreen

alive() { local n=0 p; for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done; echo $n; }

for round in 1 2 3; do
  pids=()
  for _ in $(seq 20); do
    "$bin/zq4m" > /dev/null 2>&1 & pids+=($!)
  done
  # Wait until all but one have ended (generously: 20 programs start on a loaded machine).
  for _ in $(seq 2400); do
    [ "$(alive)" -le 1 ] && break
    sleep 0.05
  done
  [ "$(alive)" -eq 1 ] || fail "round $round: $(alive) programs running, wanted 1"
  survivor=""
  for p in "${pids[@]}"; do
    if kill -0 "$p" 2>/dev/null; then survivor=$p; else
      rc=0; wait "$p" || rc=$?
      [ "$rc" -eq 255 ] || fail "round $round: a second start exited $rc"
    fi
  done
  # A later start still finds the survivor and leaves it running.
  rc=0; "$bin/zq4m" > /dev/null 2>&1 || rc=$?
  [ "$rc" -eq 255 ] || fail "round $round: a later start exited $rc"
  kill -0 "$survivor" 2>/dev/null || fail "round $round: the survivor ended"
  kill "$survivor"; wait "$survivor" 2>/dev/null || true
done
echo "single instance OK"
