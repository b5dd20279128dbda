#!/usr/bin/env bash
# zq4m-cli and text: channel lists in UTF-8 (with or without a byte-order mark), UTF-16 and
# Latin-1; the program's own export read back byte for byte; everything the tool prints in UTF-8;
# imports that take nothing; output that cannot be written.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/cli_common.sh"
py=/usr/bin/python3
same() { cmp -s "$1" "$2" || fail "$3: $(diff <(cat -A "$1") <(cat -A "$2") | head -20)"; }

expect 0 "" "$cli" new -o "$work/doc.rdf"

# --- one list in every text form gives the same selection list
"$py" - "$work" <<'PY'
import sys
work = sys.argv[1]
text = "RX Frequency,Name,Comment\r\n146.52,CAF\u00c9,\u00b15 \u00b0C\r\n"
forms = {
    "utf8.csv": text.encode("utf-8"),
    "mark.csv": b"\xef\xbb\xbf" + text.encode("utf-8"),
    "le.csv": b"\xff\xfe" + text.encode("utf-16-le"),
    "be.csv": b"\xfe\xff" + text.encode("utf-16-be"),
    "latin1.csv": text.encode("latin-1"),
}
for name, data in forms.items():
    open(f"{work}/{name}", "wb").write(data)
PY
printf '146.5200\t \t     \tCAF\xc3\x89\t\xc2\xb15 \xc2\xb0C\n' >"$work/want"
for form in utf8 mark le be latin1; do
  expect 0 "" "$cli" import "$work/doc.rdf" "$work/$form.csv" --headers --list
  same "$work/out" "$work/want" "import of the $form list"
done

# --- an overlong double quote (C0 A2) neither quotes nor splits a field
printf '146.540,Q\xc0\xa2UOTE,Other, comment\n"146.540","Q\xc0\xa2UOTE","Other, comment"\n' >"$work/overlong.csv"
expect 0 "" "$cli" import "$work/doc.rdf" "$work/overlong.csv" --map "RX Frequency=1,Name=2,Comment=3" --list
printf '146.5400\t \t     \tQ\xc3\x80\xc2\xa2UOTE\tOther\n146.5400\t \t     \tQ\xc3\x80\xc2\xa2UOTE\tOther, comment\n' >"$work/want"
same "$work/out" "$work/want" "import of overlong UTF-8"

# --- a separator beyond ASCII, typed as UTF-8, cuts UTF-8 and Latin-1 lines alike
printf '146.52\xc2\xa7CAF\xc3\x89\xc2\xa7x\n146.52\xa7CAF\xc9\xa7y\n' >"$work/section.txt"
expect 0 "" "$cli" import "$work/doc.rdf" "$work/section.txt" --field-sep '§' --map "RX Frequency=1,Name=2,Comment=3" --list
printf '146.5200\t \t     \tCAF\xc3\x89\tx\n146.5200\t \t     \tCAF\xc3\x89\ty\n' >"$work/want"
same "$work/out" "$work/want" "import with the separator §"

# --- 20 random channel sets: imported, exported, imported again; every name and comment byte
# 0x01..0xFF comes back. The sets are written as the export writes text: UTF-8 through the
# radio mapping (display codes as U+E000 + code).
for seed in $(seq 1 20); do
  "$py" - "$work" "$seed" <<'PY'
import json, random, sys
work, seed = sys.argv[1], int(sys.argv[2])
rng = random.Random(seed)
def char(b):
    return chr(0xE000 + b) if b < 0x20 or 0x7F <= b <= 0x9F else chr(b)
def text(longest):
    return bytes(rng.randint(1, 255) for _ in range(rng.randint(0, longest)))
def quoted(raw):
    return '"' + "".join(char(b) for b in raw).replace('"', '""') + '"'
channels = []
while len(channels) < rng.randint(1, 60):
    name = text(8)
    if name == b"----":
        continue
    channels.append((rng.choice(["146.5200", "446.0000", "145.0125", "52.5250"]), name, text(31)))
lines = ['"RX Frequency","Name","Comment"']
lines += [",".join([quoted(f.encode()), quoted(n), quoted(c)]) for f, n, c in channels]
open(f"{work}/set.csv", "wb").write(("\n".join(lines) + "\n").encode("utf-8"))
json.dump([[n.hex(), c.hex()] for _, n, c in channels], open(f"{work}/set.json", "w"))
PY
  expect 0 "" "$cli" import "$work/doc.rdf" "$work/set.csv" --headers --start 1 -o "$work/a.rdf"
  expect 0 "" "$cli" export "$work/a.rdf" "$work/a.csv"
  expect 0 "" "$cli" import "$work/doc.rdf" "$work/a.csv" --headers --start 1 -o "$work/b.rdf"
  "$py" - "$work" "$seed" <<'PY' || fail "random channel set $seed did not read back"
import json, sys
work, seed = sys.argv[1], sys.argv[2]
want = json.load(open(f"{work}/set.json"))
def texts(path):
    rec = open(path, "rb").read()
    out = []
    for i in range(len(want)):
        name = rec[11202 + 10 * i:11202 + 10 * i + 8]
        comment = rec[13602 + 32 * i:13602 + 32 * i + 31].split(b"\0")[0]
        out.append([name.hex(), comment.hex()])
    return out
expected = [[bytes.fromhex(n).ljust(8, b" ").hex(), c] for n, c in want]
for path in ("a.rdf", "b.rdf"):
    got = texts(f"{work}/{path}")
    for i, (g, w) in enumerate(zip(got, expected)):
        if g != w:
            sys.exit(f"seed {seed} {path} channel {i + 1}: {g} != {w}")
PY
done

# --- everything printed is UTF-8: report lines and a file name outside Latin-1 as typed
printf 'RX Frequency,Name,Comment\n146.52,CAF\xc3\x89\xee\x80\x96,\xc2\xb0 \xe2\x82\xac\n' >"$work/one.csv"
expect 0 "" "$cli" import "$work/doc.rdf" "$work/one.csv" --headers --start 2 -o "$work/Ωμέγα.rdf"
expect 0 "" "$cli" report "$work/Ωμέγα.rdf"
[ "$(head -n 1 "$work/out")" == "ZQ-4M Programmer file: Ωμέγα.rdf" ] || fail "report title: $(head -n 1 "$work/out")"
grep -qF "$(printf '  2 146.5200          100.0     H      CAF\xc3\x89\xee\x80\x96    \xc2\xb0 ?')" "$work/out" \
  || fail "report channel line: $(sed -n 7p "$work/out" | od -c)"
"$py" -c 'import sys; open(sys.argv[1], "rb").read().decode("utf-8")' "$work/out" || fail "report is not UTF-8"

# --- an import that takes nothing says why, exits 1 and writes nothing (an old file stays)
printf 'old' >"$work/kept.rdf"
printf '0.010,LOW\n3000.000,HIGH\n' >"$work/uncovered.csv"
printf '146.52,X\n' >"$work/plain.csv"
while IFS='|' read -r message list map; do
  mapping=()
  [ -z "$map" ] || mapping=(--map "$map")
  expect 1 "$message" "$cli" import "$work/doc.rdf" "$list" "${mapping[@]}" -o "$work/kept.rdf"
  [ "$(cat "$work/kept.rdf")" == old ] || fail "$list: the refused import wrote its output"
  expect 1 "$message" "$cli" import "$work/doc.rdf" "$list" "${mapping[@]}" --list
done <<EOF_CASES
import: no line of $work/uncovered.csv holds a receive frequency the radio covers|$work/uncovered.csv|RX Frequency=1
import: no field of $work/plain.csv is the RX Frequency (give --headers or --map "RX Frequency=N")|$work/plain.csv|
EOF_CASES
expect 1 "import: --select 0 stores no channel" \
  "$cli" import "$work/doc.rdf" "$work/plain.csv" --map "RX Frequency=1" --select 0 -o "$work/kept.rdf"
[ "$(cat "$work/kept.rdf")" == old ] || fail "--select 0 wrote its output"

# --- output that cannot be written: the command's message and exit 1
export ZQ4M_PORT=/dev/null  # so that ports has a line to print
while IFS='|' read -r who arguments; do
  status=0
  # shellcheck disable=SC2086
  "$cli" $arguments >/dev/full 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$arguments > /dev/full: status $status"
  [ "$(cat "$work/err")" == "$who: Error writing output" ] || fail "$arguments > /dev/full: $(cat "$work/err")"
done <<EOF_FULL
report|report $work/doc.rdf
import|import $work/doc.rdf $work/utf8.csv --headers --list
ports|ports
zq4m-cli|--help
zq4m-cli|--version
EOF_FULL
echo "ok"
