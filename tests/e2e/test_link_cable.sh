#!/usr/bin/env bash
# zq4m-cli cable against the simulated radio on a pseudo-terminal, one row per thing the test
# tells apart: what it prints, its exit status, and that the radio took none of it for a transfer.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"

make_image "$work/radio.img"
no_echo="No echo came back: the cable is not on this port, its driver passes nothing, or it is not a clone cable. Check the port in Com port setup, unplug and replug the cable."
damaged="The echo was damaged: the plug may not be fully in, or the line is noisy."
talker="Something on the line is sending: another program, or the radio is already transmitting."

# row NAME STATUS EXPECTED_STDOUT SIM_ARGS...: the device's name in EXPECTED_STDOUT is @DEV@.
row() {
  local name="$1" want_status="$2" want_out="$3"; shift 3
  start_sim "$@"
  local status=0
  "$bin/zq4m-cli" cable --port "$dev" > "$work/out" 2> "$work/err" || status=$?
  kill "$sim_pid" 2>/dev/null || true; wait_sim || true
  [ "$status" -eq "$want_status" ] || fail "$name: exit $status, wanted $want_status ($(cat "$work/err"))"
  [ ! -s "$work/err" ] || fail "$name: printed on standard error: $(cat "$work/err")"
  [ "$(cat "$work/out")" == "${want_out//@DEV@/$dev}" ] || fail "$name: printed
$(cat "$work/out")
wanted
${want_out//@DEV@/$dev}"
  grep -q "transfer completed" "$work/sim.err" && fail "$name: the radio took the test for a transfer"
  return 0
}

row "good cable" 0 "The cable answers on @DEV@: it is ready. Put the radio in clone mode to transfer.
Sent 16 bytes, 16 came back, 0 wrong." receive --out "$work/taken.img"
row "no echo" 1 "$no_echo
Sent 16 bytes, 0 came back, 0 wrong." receive --out "$work/taken.img" --no-echo
# Every 4th byte of the echo lost, every 7th changed.
row "lossy echo" 1 "$damaged
Sent 16 bytes, 10 came back, 2 wrong." receive --out "$work/taken.img" --lossy-echo
# A radio that starts sending as soon as the port is cleared: heard before the pattern went out.
row "radio transmitting" 0 "The cable answers on @DEV@: it is ready. Put the radio in clone mode to transfer.
$talker
Sent 16 bytes, 16 came back, 0 wrong, 10 bytes before sending." send --image "$work/radio.img" --delay 0 --fast
[ ! -e "$work/taken.img" ] || fail "a waiting radio wrote what it took"

# A result that cannot be written says so.
start_sim receive --out "$work/taken.img"
status=0
"$bin/zq4m-cli" cable --port "$dev" > /dev/full 2> "$work/err" || status=$?
kill "$sim_pid" 2>/dev/null || true; wait_sim || true
[ "$status" -eq 1 ] || fail "cable > /dev/full: exit $status"
[ "$(cat "$work/err")" == "cable: Error writing output" ] || fail "cable > /dev/full: $(cat "$work/err")"

# A radio waiting in clone mode still takes a send after the test.
start_sim receive --out "$work/sent.img" --fast
"$bin/zq4m-cli" cable --port "$dev" > /dev/null || fail "cable before send"
make_template "$work/radio.img" "$work/t.tpl"
"$bin/zq4m-cli" send "$work/new.rdf" --template "$work/t.tpl" --port "$dev" 2> "$work/err" \
  || fail "send after the cable test: $(cat "$work/err")"
wait_sim || fail "the radio did not complete the send after the cable test"

# Ports that do not open: the message of the other radio commands, exit 1, nothing on stdout.
port_row() {
  local name="$1" port="$2" want_err="$3" status=0
  "$bin/zq4m-cli" cable --port "$port" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$name: exit $status"
  [ ! -s "$work/out" ] || fail "$name: printed $(cat "$work/out")"
  [ "$(cat "$work/err")" == "$want_err" ] || fail "$name: stderr was
$(cat "$work/err")
wanted
$want_err"
}
: > "$work/plain.rdf"
"$bin/zq4m-cli" receive --port "$work/plain.rdf" -o "$work/x.rdf" 2> "$work/receive.err" || true
grep -q "^Com port error: $work/plain.rdf: " "$work/receive.err" || fail "receive on a file: $(cat "$work/receive.err")"
port_row "regular file" "$work/plain.rdf" "$(cat "$work/receive.err")"
# A pseudo-terminal that is gone: not the number a simulator just freed (tests running side by
# side take freed numbers at once), but one well above every number in use.
gone="/dev/pts/$(( $(ls /dev/pts | grep -E '^[0-9]+$' | sort -n | tail -n 1) + 100 ))"
port_row "vanished device" "$gone" "Com port error: $gone: Invalid or unsupported port."

status=0
"$bin/zq4m-cli" cable 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "cable without --port: exit $status"
echo "cable OK"
