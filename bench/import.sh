#!/usr/bin/env bash
# Import speed: a generated channel list of 100,000 lines (quoted fields, headers, CRLF) through
# zq4m-cli import, first parsed and listed, then with 239 records stored from channel 2.
# Prints the time of each run and lines per second. Usage: bench/import.sh [BIN_DIR] [LINES]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$top/build/bin}"
lines="${2:-100000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$bin/zq4m-cli"

/usr/bin/python3 - "$work/list.csv" "$lines" <<'PY'
import sys
path, n = sys.argv[1], int(sys.argv[2])
tones = ["67.0", "88.5", "100.0", "103.5", "131.8", "", "CTCSS 123.0 Hz"]
with open(path, "w", newline="") as f:
    f.write("Output Frequency,Input Frequency,CTCSS Tones,Call Sign,Location,Skip,Power\r\n")
    for i in range(n):
        band = i % 3
        if band == 0:
            rx = 144000 + (i * 5) % 4000          # kHz, 2 m
            tx = rx - 600 if i % 2 else rx + 600
        elif band == 1:
            rx = 430000 + (i * 25) % 20000        # 70 cm
            tx = rx + 5000
        else:
            rx = 145000 + (i * 125 // 10) % 3000  # simplex
            tx = rx
        rx, tx = rx * 10, tx * 10                 # 100 Hz units
        if band == 2 and i % 2:
            rx = tx = 1450125 + 125 * (i % 200)     # 12.5 kHz grid
        f.write('"%d.%04d","%d.%04d","%s","CALL%d","Town %d, street with a long name %d",%s,%s\r\n'
                % (rx // 10000, rx % 10000, tx // 10000, tx % 10000, tones[i % len(tones)],
                   i % 10000, i, i, "S" if i % 7 == 0 else "", "LMH"[i % 3]))
PY
"$cli" new -o "$work/doc.rdf"

run() {  # run LABEL COMMAND...: times one run, prints seconds and lines per second
  local label="$1"; shift
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >"$work/out"
  t1=$(date +%s.%N)
  /usr/bin/python3 -c "
s = $t1 - $t0
print('%-34s %7.3f s  %10.0f lines/s' % ('$label', s, $lines / s))"
}

echo "import of $lines lines ($(du -h "$work/list.csv" | cut -f1))"
run "parse and --list" "$cli" import "$work/doc.rdf" "$work/list.csv" --headers --list
echo "  listed: $(wc -l <"$work/out") lines"
run "--select 239 --start 2 -o" "$cli" import "$work/doc.rdf" "$work/list.csv" --headers \
  --select 239 --start 2 -o "$work/out.rdf"
"$cli" check "$work/out.rdf"
