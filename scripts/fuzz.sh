#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"; shift || true
build="$top/build-fuzz"
"$top/scripts/setup.sh" "$top/build" >/dev/null
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DZQ4M_BUILD_UI=OFF -DZQ4M_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$top"/fuzz/fuzz_*.cpp; do [ -e "$f" ] && targets+=("$(basename "$f" .cpp)"); done
fi
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"; mkdir -p "$corpus"
  seeds="$top/fuzz/seeds/$t"
  echo "== $t: ${seeds} for ${seconds}s"
  args=("$corpus"); [ -d "$seeds" ] && args+=("$seeds")
  "$build/bin/$t" -max_total_time="$seconds" -print_final_stats=0 "${args[@]}" 2>"$build/$t.log" \
    || { tail -n 60 "$build/$t.log"; echo "fuzz target $t failed" >&2; exit 1; }
  grep -E '^#[0-9]+.*DONE' "$build/$t.log" | tail -n 1 || true
done
