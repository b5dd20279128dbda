#!/usr/bin/env bash
# The generators of the display font and the pictures: the same tables give the same files byte
# for byte, and a table that lacks what the program needs stops the build with a clear message.
set -euo pipefail
bin="$1"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/resources"
pictures_tool="$bin/../resources/zq4-make-pictures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
tables=("$src/font/glyphs_ascii.txt" "$src/font/glyphs_latin1.txt" "$src/font/glyphs_display.txt")

# The font: rebuilt from the same tables it equals the installed one (no time stamps inside).
/usr/bin/python3 "$src/font/make_font.py" "$work/again.ttf" "${tables[@]}"
cmp -s "$work/again.ttf" "$bin/zq4.ttf" || fail "zq4.ttf differs when built again"

# A table without the capital A: the generator names the missing code and writes nothing.
sed '/^0x41 A$/,+8d' "$src/font/glyphs_ascii.txt" >"$work/ascii.txt"
status=0
/usr/bin/python3 "$src/font/make_font.py" "$work/broken.ttf" "$work/ascii.txt" \
  "$src/font/glyphs_latin1.txt" "$src/font/glyphs_display.txt" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "make_font.py accepted a table without 0x41"
grep -q "0x41" "$work/err" || fail "make_font.py did not name 0x41: $(cat "$work/err")"
[ ! -e "$work/broken.ttf" ] || fail "make_font.py wrote a font from a broken table"

# The pictures: two runs give the same files.
"$pictures_tool" "$src/pictures/pictures.txt" "$work/p1" "${tables[@]}"
"$pictures_tool" "$src/pictures/pictures.txt" "$work/p2" "${tables[@]}"
diff -r "$work/p1" "$work/p2" >/dev/null || fail "pictures differ between two runs"
[ "$(ls "$work/p1"/*.png | wc -l)" -eq 34 ] || fail "expected 34 pictures, got $(ls "$work/p1" | wc -l)"

# A description without the last picture, or with a command it does not know, is refused.
sed '/^picture ZZ/,/^end/d' "$src/pictures/pictures.txt" >"$work/no_zz.txt"
status=0
"$pictures_tool" "$work/no_zz.txt" "$work/p3" "${tables[@]}" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "pictures without ZZ accepted"
grep -q "no picture ZZ" "$work/err" || fail "missing ZZ not named: $(cat "$work/err")"
printf 'picture A test\ntile #ffffff\nsquiggle 1 2\nend\n' >"$work/bad.txt"
status=0
"$pictures_tool" "$work/bad.txt" "$work/p4" "${tables[@]}" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "unknown command accepted"
grep -q "bad.txt:3: unknown command: squiggle" "$work/err" || fail "bad line not named: $(cat "$work/err")"
echo "resource generators: ok"
