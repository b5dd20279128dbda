#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" "$top/build"
cmake --build "$top/build"
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)"
