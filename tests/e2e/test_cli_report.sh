#!/usr/bin/env bash
# zq4m-cli report: the report text of a radio data file, the reader's messages, the band repair
# that opening a file does, and wrong usage.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Writes a radio data file with a few channels; $2 is image byte 8 (the version code).
make_rdf() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
path, version = sys.argv[1], int(sys.argv[2])
rec = bytearray(21282)
struct.pack_into("<I4sII", rec, 0, 0x00464452, b"ZQ4M", 2, 21282)
rec[16:16 + 11] = b"Orvik ZQ-4M"
struct.pack_into("<HHHHIIII", rec, 56, 240, 12, 10, 32, 180, 11202, 13602, 3060)
IMG = 3060
rec[IMG + 8] = version
def bcd(khz):
    d = "%06d" % khz
    return bytes(int(d[i]) << 4 | int(d[i + 1]) for i in (0, 2, 4))
def channel(rec_off, flags_off, khz, duplex=0, offset_khz=0, power=3, tone_mode=0, ctcss=12,
            dcs=0, name=b"", flags=0x03):
    r = bytearray(22)
    r[2:5] = bcd(khz)
    r[6:14] = name.ljust(8, b" ")
    r[14:17] = bcd(offset_khz)
    r[17] = duplex | power << 2 | tone_mode << 4
    r[18], r[19] = ctcss, dcs
    rec[IMG + rec_off:IMG + rec_off + 22] = r
    rec[IMG + flags_off] = flags
def memory(n, khz, **kw):
    channel(618 + 22 * (n - 1), 297 + n, khz, **kw)
memory(1, 146520, duplex=1, offset_khz=600, tone_mode=1, name=b"CALL")
memory(2, 145012, duplex=3, offset_khz=145637, power=1, tone_mode=2, ctcss=8, name=b"SPLIT",
       flags=0x07)
memory(240, 439250, duplex=2, offset_khz=5000, power=0, tone_mode=3, dcs=0, name=b"DIGI",
       flags=0x01)
rec[13602:13602 + 5] = b"club\0"
for b in range(10):
    channel(5898 + 22 * b, 538 + b, [540, 1800, 88000, 174000, 52000, 145000, 430000, 108000,
                                     380000, 800000][b])
# The U Ham Home slot holds a V Ham frequency: repaired when the version code is not 0.
channel(5898 + 22 * 6, 538 + 6, 146000)
dial = [[5, 5, 5, 1, 2, 3, 4], [], [1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4], [], [], [], [], [], [14, 15]]
for i, codes in enumerate(dial):
    rec[IMG + 7192 + 16 * i:IMG + 7192 + 16 * (i + 1)] = bytes(codes).ljust(16, b"\xff")
rec[80] = sum(rec[IMG:IMG + 8122]) % 256
rec[81] = 0
rec[81] = (256 - sum(rec) % 256) % 256
open(path, "wb").write(rec)
PY
}

dashes=-----------------------------------------------------------------------
expected_report() {  # $1: file name, $2: the U Ham Home line
  cat <<EOT
ZQ-4M Programmer file: $1

---------------------------Memories------------------------------------
 #   Rx      Tx       CTCSS     P  S M A/N    Comment
$dashes
  1 146.5200-         100.0 E   H      CALL     club
  2 145.0125/145.6375  88.5 ED  L  S   SPLIT    
U10 439.2500+         023   DCS L    M DIGI     

---------------------------Home Memories-------------------------------
 #   Rx      Tx       CTCSS     P  S M A/N    Comment
$dashes
 MW   0.5400          100.0     H     
 SW   1.8000          100.0     H     
 FM  88.0000          100.0     H     
 TV 174.0000          100.0     H     
 6m  52.0000          100.0     H     
V H 145.0000          100.0     H     
$2
Air 108.0000          100.0     H     
Act 380.0000          100.0     H     
Act 800.0000          100.0     H     

---------------------------Autodial Memories---------------------------
Ch 1 -- 555-1234

Ch 3 -- 1-800-555-1234





Ch 9 -- EF
EOT
}

# A file as the radio of version code 0 made it: printed as stored.
make_rdf "$work/club.rdf" 0
"$bin/zq4m-cli" report "$work/club.rdf" >"$work/out.txt" 2>"$work/err.txt" || fail "report exit $?"
expected_report club.rdf "U H 146.0000          100.0     H     " >"$work/want.txt"
diff -u "$work/want.txt" "$work/out.txt" || fail "report text of club.rdf"
[ ! -s "$work/err.txt" ] || fail "unexpected messages: $(cat "$work/err.txt")"

# Version code 2: the out-of-band Home slot gets its band's default frequency, as Open does.
make_rdf "$work/v2.rdf" 2
"$bin/zq4m-cli" report "$work/v2.rdf" >"$work/out.txt" || fail "report of v2.rdf exit $?"
expected_report v2.rdf "U H 430.0000          100.0     H     " >"$work/want.txt"
diff -u "$work/want.txt" "$work/out.txt" || fail "report text of v2.rdf"
cmp -s "$work/v2.rdf" <(make_rdf /dev/stdout 2) || fail "the report changed the file"

# The reader's checks and messages.
head -c 100 "$work/club.rdf" >"$work/short.rdf"
set +e
"$bin/zq4m-cli" report "$work/short.rdf" >"$work/out.txt" 2>"$work/err.txt"
status=$?
set -e
[ "$status" -eq 1 ] || fail "short file exit $status"
[ ! -s "$work/out.txt" ] || fail "a refused file printed a report"
printf 'ZQ-4M Programmer: Not a radio data file:\n%s\n' "$work/short.rdf" | diff -u - "$work/err.txt" ||
  fail "message for a short file"

set +e
"$bin/zq4m-cli" report "$work/missing.rdf" 2>"$work/err.txt"; status=$?
"$bin/zq4m-cli" report 2>/dev/null; usage=$?
"$bin/zq4m-cli" report a.rdf b.rdf 2>/dev/null; usage2=$?
set -e
[ "$status" -eq 1 ] || fail "missing file exit $status"
grep -q '^ZQ-4M Programmer: Cannot open file:$' "$work/err.txt" || fail "missing file message"
[ "$usage" -eq 2 ] && [ "$usage2" -eq 2 ] || fail "wrong usage exits $usage $usage2"
echo "ok"
