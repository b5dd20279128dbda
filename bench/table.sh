#!/usr/bin/env bash
# The channel table's figures: opening it on a full list, sort, fill, copy and paste.
# Usage: bench/table.sh [BIN_DIR] [RUNS]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
runs="${2:-21}"
"$bin/zq4m-bench-table" "$runs"
"$bin/zq4m-bench-table-open" "$runs"
