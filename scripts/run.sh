#!/usr/bin/env bash
# Builds the ZQ-4M Programmer and starts it. Arguments are passed to the program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" "$top/build"
cmake --build "$top/build"
if [ -x "$top/build/bin/zq4m" ]; then
  exec "$top/build/bin/zq4m" "$@"
fi
exec "$top/build/bin/zq4m-cli" "$@"
