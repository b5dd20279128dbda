#!/usr/bin/env bash
# The installed program: `cmake --install` into a fresh prefix gives the layout a Linux desktop
# expects (programs, resources, desktop entry, file types, metadata, icons, manual pages), every
# desktop file passes its validator, the installed tools work with the build folder out of the
# way, and the installed zq4m starts with its resources taken from share/zq4m, or from
# ZQ4M_DATA_DIR once they were moved away.
set -euo pipefail
bin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/cli_common.sh"
build="$(cd "$bin/.." && pwd)"
[ -f "$build/CMakeCache.txt" ] || fail "no build folder above $bin"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"

# Only the three programs are installed; no test or helper program.
[ "$(ls "$prefix/bin" | tr '\n' ' ')" == "zq4m zq4m-cli zq4m-radio-sim " ] ||
  fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
for f in share/zq4m/zq432.rcc share/zq4m/zq4.ttf share/doc/zq4m/copyright \
         share/doc/zq4m/changelog.gz share/icons/hicolor/scalable/apps/zq4m.svg; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
diff -r "$bin/help" "$prefix/share/zq4m/help" >/dev/null || fail "share/zq4m/help differs from the built pages"
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/zq4m.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  dims=$(/usr/bin/python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
  [ "$dims" == "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

# Desktop entry, AppStream metadata and file types, as their own tools check them.
desktop="$prefix/share/applications/zq4m.desktop"
desktop-file-validate "$desktop" >"$work/v.txt" 2>&1 || fail "desktop-file-validate: $(cat "$work/v.txt")"
! grep -Eq "error|warning" "$work/v.txt" || fail "desktop-file-validate: $(cat "$work/v.txt")"
grep -qx "Exec=zq4m %f" "$desktop" || fail "the desktop entry does not start zq4m with its file"
[ -x "$prefix/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] || fail "Exec names no installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$desktop").svg" ] ||
  fail "Icon names no installed icon"
metainfo="$prefix/share/metainfo/zq4m.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/v.txt" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/v.txt")"
grep -q "<launchable type=\"desktop-id\">zq4m.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch zq4m.desktop"
mime="$prefix/share/mime/packages/zq4m.xml"
types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
[ -n "$types" ] || fail "the desktop entry names no file type"
for t in $types; do
  grep -q "<mime-type type=\"$t\">" "$mime" || fail "$t is not defined in share/mime/packages/zq4m.xml"
  grep -q "<mediatype>$t</mediatype>" "$metainfo" || fail "the metadata does not provide $t"
done
cp -r "$prefix/share/mime" "$work/mime"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" >"$work/v.txt" 2>&1 || fail "update-mime-database: $(cat "$work/v.txt")"
[ ! -s "$work/v.txt" ] || fail "update-mime-database: $(cat "$work/v.txt")"

# Manual pages: found on the installed MANPATH, clean under man's warnings, and the tool's page
# has a section for every command its --help lists.
for page in zq4m zq4m-cli zq4m-radio-sim; do
  found=$(MANPATH="$prefix/share/man" man -w "$page") || fail "man -w $page finds nothing"
  [ "$found" == "$prefix/share/man/man1/$page.1.gz" ] || fail "man -w $page: $found"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$found" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $page: $warnings"
  MANWIDTH=80 man -E UTF-8 -l "$found" 2>/dev/null | col -bx >"$work/$page.txt"
  grep -q "^NAME" "$work/$page.txt" && grep -q "^SYNOPSIS" "$work/$page.txt" ||
    fail "$page(1) has no NAME or SYNOPSIS"
done
for name in $("$bin/zq4m-cli" --help | sed -n 's/^  \([a-z]*\).*/\1/p'); do
  grep -q "^   $name\$" "$work/zq4m-cli.txt" || fail "zq4m-cli(1) has no section for $name"
  grep -Eq "^       zq4m-cli +$name( |$)" "$work/zq4m-cli.txt" || fail "zq4m-cli(1)'s synopsis lacks $name"
done

# The installed tools, with nothing of the build folder on the path.
mkdir "$work/run"
cd "$work/run"
export PATH="$prefix/bin:/usr/bin:/bin"
expect 0 "" zq4m-cli new -o radio.rdf
expect 0 "" zq4m-cli report radio.rdf
[ "$(head -1 "$work/out")" == "ZQ-4M Programmer file: radio.rdf" ] || fail "report: $(head -1 "$work/out")"
expect 0 "" zq4m-cli check radio.rdf

# The installed desktop program, offscreen, opening that file; a configured user, so no first-run
# dialog waits. It closes itself once its window is shown; without its resources it would stop at
# the resources message instead, and the time limit would end it.
config="$work/config"
mkdir "$config"
printf '[ZQ-4M Programmer]\nDataDir=%s\nTemplateFile=%s/none.tpl\nUseDontAskDefaults=1\n' \
  "$work/run" "$config" >"$config/Orvik.ini"
start_zq4m() {
  env -u ZQ4M_DATA_DIR QT_QPA_PLATFORM=offscreen ZQ4M_QUIT_WHEN_SHOWN=1 ZQ4M_CONFIG_DIR="$config" \
    "$@" timeout 90 zq4m "$work/run/radio.rdf" >"$work/gui.txt" 2>&1
}
start_zq4m || fail "installed zq4m did not start with its resources in share/zq4m ($?): $(cat "$work/gui.txt")"
mv "$prefix/share/zq4m" "$work/data"
start_zq4m ZQ4M_DATA_DIR="$work/data" ||
  fail "installed zq4m did not start with its resources in ZQ4M_DATA_DIR ($?): $(cat "$work/gui.txt")"
echo "ok"
