#!/usr/bin/env bash
# The Windows serial backend against the simulated radio: zq4m-cli.exe receives through a COM port
# of wine's, COM17 (a number beyond COM9, which Windows names \\.\COM17), that wine maps to the
# pseudo-terminal of the Linux simulator; the radio's image must come back as the Linux build
# receives it from the same radio, and the file must load.
#   wine_serial_loopback.sh WINE_BIN HOST_BIN
# WINE_BIN holds the zq4m-cli that runs zq4m-cli.exe under wine; HOST_BIN is a native build's
# bin folder (zq4m-cli, zq4m-radio-sim). The port is a link in the prefix's dosdevices folder.
set -euo pipefail
wine_bin="$1"
host_bin="$2"
work=$(mktemp -d)
link="${WINEPREFIX:-$HOME/.wine}/dosdevices/com17"
sim_pid=
cleanup() {
  [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null || true
  rm -f "$link"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -d "$(dirname "$link")" ] || fail "no wine prefix at $(dirname "$(dirname "$link")")"

# start_radio NAME: the simulator sends radio.rdf on a new pseudo-terminal; sets $pty.
start_radio() {
  "$host_bin/zq4m-radio-sim" send --rdf "$work/radio.rdf" >"$work/$1.sim" 2>&1 &
  sim_pid=$!
  local waited=0
  until [ -s "$work/$1.sim" ]; do
    kill -0 "$sim_pid" 2>/dev/null || fail "the simulator ended: $(cat "$work/$1.sim")"
    [ $waited -lt 600 ] || fail "the simulator named no terminal in 60 s"
    sleep 0.1
    waited=$((waited + 1))
  done
  pty="$(head -n 1 "$work/$1.sim")"
  [[ "$pty" == /dev/pts/* ]] || fail "the simulator's terminal: $pty"
}
# radio_done NAME: the simulator has ended after a whole transfer.
radio_done() {
  local status=0
  wait "$sim_pid" || status=$?
  sim_pid=
  grep -q "transfer completed" "$work/$1.sim" || fail "$1: the simulator said $(cat "$work/$1.sim") (status $status)"
}

"$host_bin/zq4m-cli" new -o "$work/radio.rdf"

start_radio wine
ln -sfn "$pty" "$link"
"$wine_bin/zq4m-cli" receive --port COM17 -o "$work/wine.rdf" >"$work/out" 2>"$work/err" ||
  fail "receive through COM17: status $?: $(cat "$work/err")"
radio_done wine
rm -f "$link"

start_radio linux
"$host_bin/zq4m-cli" receive --port "$pty" -o "$work/linux.rdf" >/dev/null 2>"$work/err" ||
  fail "receive on Linux: $(cat "$work/err")"
radio_done linux

[ "$(stat -c %s "$work/wine.rdf")" -eq "$(stat -c %s "$work/linux.rdf")" ] ||
  fail "the Windows build wrote $(stat -c %s "$work/wine.rdf") bytes, Linux $(stat -c %s "$work/linux.rdf")"
# Both files are the same record but for the pseudo-random filler each save writes (bytes 82..99)
# and the file checksum over it (byte 81).
cmp <(head -c 81 "$work/wine.rdf") <(head -c 81 "$work/linux.rdf") ||
  fail "the header received through COM17 differs from the one Linux received"
cmp <(tail -c +101 "$work/wine.rdf") <(tail -c +101 "$work/linux.rdf") ||
  fail "the image and tables received through COM17 differ from those Linux received"
"$wine_bin/zq4m-cli" check "$work/wine.rdf" || fail "the received file does not load"
echo ok
