#!/usr/bin/env bash
# Data file speed through the tool: N saves of a new document (each a whole atomic write with
# flush to disk and rename) and N checked loads of it. Prints the time of each run and the time
# per file. Usage: bench/data_file.sh [BIN_DIR] [N] [FOLDER]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
n="${2:-200}"
work=$(mktemp -d "${3:-${TMPDIR:-/tmp}}/zq4bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cli="$bin/zq4m-cli"

run() {  # run LABEL COMMAND...: runs the command n times, prints the figures
  local label="$1"; shift
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < n; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  awk -v l="$label" -v n="$n" -v ns="$((end - start))" \
    'BEGIN { printf "%-24s %5d runs  %8.1f ms  %7.3f ms per file\n", l, n, ns / 1e6, ns / 1e6 / n }'
}

run "new (save, fsync)" "$cli" new -o "$work/a.rdf"
run "check (load)" "$cli" check "$work/a.rdf"
