#!/usr/bin/env bash
# Start-up time of the desktop program: the median wall time from starting zq4m until its main
# window was shown and the program exited again (ZQ4M_QUIT_WHEN_SHOWN=1 closes it once shown).
# Usage: bench/startup.sh [RUNS] [BIN_DIR]   (default 21 runs, build/bin). Runs on the offscreen
# platform unless QT_QPA_PLATFORM is set (e.g. run it under xvfb-run with QT_QPA_PLATFORM=xcb).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-21}"
bin="${2:-$top/build/bin}"
[ -x "$bin/zq4m" ] || { echo "no $bin/zq4m: build first (cmake --build build)" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
# A configured user: no Defaults dialog on New, a template set (the reminder stays away).
printf '[ZQ-4M Programmer]\nDataDir=%s\nTemplateFile=%s/none.tpl\nUseDontAskDefaults=1\n' \
  "$config" "$config" >"$config/Orvik.ini"
export ZQ4M_CONFIG_DIR="$config" ZQ4M_QUIT_WHEN_SHOWN=1
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
times=()
for _ in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  "$bin/zq4m" >/dev/null 2>&1 || { echo "zq4m exited with status $?" >&2; exit 1; }
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
printf 'zq4m start-up to shown and exited (%s, %d runs): median %d.%03d ms, min %d.%03d ms, max %d.%03d ms\n' \
  "$QT_QPA_PLATFORM" "$runs" $((median / 1000)) $((median % 1000)) \
  $((sorted[0] / 1000)) $((sorted[0] % 1000)) $((sorted[runs - 1] / 1000)) $((sorted[runs - 1] % 1000))
