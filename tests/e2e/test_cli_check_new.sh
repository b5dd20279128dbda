#!/usr/bin/env bash
# zq4m-cli new and check: a new document as saving writes it, the reader's refusals with their
# exact messages, the loads that succeed, and the exit statuses.
set -euo pipefail
bin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/cli_common.sh"

quiet_stdout=1  # new and check print nothing on standard output

# edit FILE OFFSET HEXBYTES...: overwrites bytes; "sum" as the only byte keeps the file sum by
# lowering a reserved byte (11190) by the amount added at OFFSET (+1).
edit() {
  python3 - "$@" <<'PY'
import sys
path, off, vals = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
b = bytearray(open(path, "rb").read())
if vals == ["inc-balanced"]:
    b[off] = (b[off] + 1) % 256
    b[11190] = (b[11190] - 1) % 256
else:
    for i, v in enumerate(vals):
        b[off + i] = int(v, 16)
open(path, "wb").write(b)
PY
}

# --- new
expect 0 "" "$cli" new -o "$work/a.rdf"
[ "$(stat -c %s "$work/a.rdf")" -eq 21282 ] || fail "new wrote $(stat -c %s "$work/a.rdf") bytes"
python3 - "$work/a.rdf" <<'PY' || fail "new: header, checksums or image"
import struct, sys
b = open(sys.argv[1], "rb").read()
assert b[0:16] == bytes.fromhex("524446005a51344d0200000022530000"), b[0:16].hex()
assert b[16:56] == b"Orvik ZQ-4M".ljust(40, b"\0")
assert struct.unpack_from("<HHHHIIII", b, 56) == (240, 12, 10, 32, 180, 11202, 13602, 3060)
img = b[3060:3060 + 8122]
assert b[80] == sum(img) % 256, "image checksum"
assert (sum(b) - sum(b[82:100])) % 256 == 0, "file checksum"
assert img[0:14] == bytes.fromhex("0a0102060924c10100 24c1010101".replace(" ", ""))
# channel 1 is summarised: used, 144.000 MHz receive and transmit, tone 100.0 Hz
assert b[180] & 1 == 1 and struct.unpack_from("<IIH", b, 182) == (14400000, 14400000, 1000)
assert b[11202:11212] == b"        \0\0", b[11202:11212]
assert b[180 + 12:180 + 2880] == bytes(2880 - 12), "only channel 1 is summarised"
PY
expect 0 "" "$cli" new -o "$work/b.rdf"
python3 - "$work/a.rdf" "$work/b.rdf" <<'PY' || fail "two saves differ outside bytes 82..99"
import sys
a, b = (open(p, "rb").read() for p in sys.argv[1:])
assert [i for i in range(len(a)) if a[i] != b[i] and not 82 <= i < 100] == []
PY
expect 1 "ZQ-4M Programmer: Cannot create file:
$work/missing/c.rdf" "$cli" new -o "$work/missing/c.rdf"
expect 2 "zq4m-cli new: -o OUT.rdf is missing
usage: zq4m-cli new [--defaults FILE] -o OUT.rdf" "$cli" new

# --- new --defaults: the main view's share of the defaults file, nothing else of it
python3 -c '
import sys
d = bytearray(799)
d[0:8] = b"TEXTENT1"   # text entries: not in the main view share
d[582] = 0x05          # image 7140
d[796] = 0xAA          # image 7444, every bit
open(sys.argv[1], "wb").write(d)' "$work/zq4.def"
expect 0 "" "$cli" new --defaults "$work/zq4.def" -o "$work/d.rdf"
python3 - "$work/d.rdf" <<'PY' || fail "new --defaults: applied bytes"
import sys
b = open(sys.argv[1], "rb").read()
img = b[3060:3060 + 8122]
assert img[7140] == 0x05 and img[7444] == 0xAA, (img[7140], img[7444])
assert img[6558:6566] == b"        ", img[6558:6566]
assert img[7134] == 0x0A
PY
expect 0 "" "$cli" check "$work/d.rdf"
expect 1 "ZQ-4M Programmer: Cannot open file:
$work/none.def" "$cli" new --defaults "$work/none.def" -o "$work/e.rdf"
[ ! -e "$work/e.rdf" ] || fail "new wrote a file after refusing the defaults"

# --- check: loads
expect 0 "" "$cli" check "$work/a.rdf"
cp "$work/a.rdf" "$work/long.rdf"; printf 'trailing bytes' >>"$work/long.rdf"
expect 0 "" "$cli" check "$work/long.rdf"
cp "$work/a.rdf" "$work/filler.rdf"; edit "$work/filler.rdf" 90 ff 00 13
expect 0 "" "$cli" check "$work/filler.rdf"
cp "$work/a.rdf" "$work/1377.rdf"; edit "$work/1377.rdf" 80 inc-balanced
expect 0 "ZQ-4M Programmer: Radio data file image is corrupted.
Error 1377" "$cli" check "$work/1377.rdf"
cp "$work/a.rdf" "$work/v1.rdf"; edit "$work/v1.rdf" 8 01; edit "$work/v1.rdf" 81 00
expect 0 "" "$cli" check "$work/v1.rdf"

# --- check: refusals
expect 1 "ZQ-4M Programmer: Cannot open file:
$work/none.rdf" "$cli" check "$work/none.rdf"
head -c 100 "$work/a.rdf" >"$work/short.rdf"
expect 1 "ZQ-4M Programmer: Not a radio data file:
$work/short.rdf" "$cli" check "$work/short.rdf"
cp "$work/a.rdf" "$work/other.rdf"; edit "$work/other.rdf" 4 58 58 58 58; edit "$work/other.rdf" 16 4f 74 68 65 72 00
expect 1 "ZQ-4M Programmer: Radio data file for for different radio:
Other" "$cli" check "$work/other.rdf"
cp "$work/a.rdf" "$work/count.rdf"; edit "$work/count.rdf" 56 f1
expect 1 "ZQ-4M Programmer: Radio data file has invalid header" "$cli" check "$work/count.rdf"
head -c 180 "$work/a.rdf" >"$work/header.rdf"
expect 1 "ZQ-4M Programmer: Radio data file has invalid format" "$cli" check "$work/header.rdf"
cp "$work/a.rdf" "$work/1362.rdf"; edit "$work/1362.rdf" 100 41
expect 1 "ZQ-4M Programmer: Radio data file image is corrupted.
Error 1362" "$cli" check "$work/1362.rdf"

# --- check --template
expect 1 "ZQ-4M Programmer: Not a template file:
$work/a.rdf" "$cli" check --template "$work/a.rdf"
cp "$work/a.rdf" "$work/t.tpl"; edit "$work/t.tpl" 0 54 50 4c 00
# the magic changed the file sum: put it right through byte 81
python3 - "$work/t.tpl" <<'PY'
import sys
p = sys.argv[1]; b = bytearray(open(p, "rb").read())
b[81] = 0
b[81] = (256 - (sum(b) - sum(b[82:100])) % 256) % 256
open(p, "wb").write(b)
PY
expect 0 "" "$cli" check "$work/t.tpl" --template
cp "$work/t.tpl" "$work/t2.tpl"; edit "$work/t2.tpl" 100 41
expect 1 "ZQ-4M Programmer: Radio data file image is corrupted." "$cli" check --template "$work/t2.tpl"

# --- wrong usage
expect 2 "zq4m-cli check: FILE is missing
usage: zq4m-cli check FILE [--template]" "$cli" check
expect 2 "zq4m-cli check: unknown option '--fast'
usage: zq4m-cli check FILE [--template]" "$cli" check "$work/a.rdf" --fast
echo "ok"
