#!/usr/bin/env bash
# Import memory: zq4m-cli import --list of a generated list of about 48 MiB, once with no line
# the radio covers and once with every line listed. Prints the time and the peak resident size
# of each run: the list is read as a stream, so the first stays small whatever the file's size
# and the second grows with what is listed. Usage: bench/import_memory.sh [BIN_DIR] [LINES]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
lines="${2:-750000}"
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$bin/zq4m-cli"
/usr/bin/python3 - "$work" "$lines" <<'PY'
import sys
work, n = sys.argv[1], int(sys.argv[2])
for name, rx in (("none.csv", "1234.5000"), ("all.csv", "146.5200")):
    with open(f"{work}/{name}", "w") as f:
        for i in range(n):
            f.write("%s,N%d,a comment of the usual length for a repeater list\n" % (rx, i % 10000))
PY
"$cli" new -o "$work/doc.rdf"
for list in none all; do
  /usr/bin/time -f "$list listed ($(du -h "$work/$list.csv" | cut -f1), $lines lines): %e s, peak resident %M KiB" \
    "$cli" import "$work/doc.rdf" "$work/$list.csv" --list --map "RX Frequency=1,Name=2,Comment=3" \
    >/dev/null 2>"$work/err" || true
  tail -n 1 "$work/err"
done
