#!/usr/bin/env bash
# Faults on the line as the command-line tool reports them: the message, exit status 1, nothing
# written; --retries lets a second attempt succeed.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"

make_image "$work/radio.img"

# A wrong checksum: answered Cancel (abort byte sent), no file.
start_sim send --image "$work/radio.img" --fast --bad-checksum
rc=0
"$bin/zq4m-cli" receive --port "$dev" -o "$work/got.rdf" 2> "$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "bad checksum: exit $rc"
grep -qx "Communications Error: Checksum Error" "$work/err" || fail "bad checksum: $(cat "$work/err")"
[ ! -e "$work/got.rdf" ] || fail "a failed receive wrote a file"
kill "$sim_pid" 2>/dev/null || true; wait_sim || true

# The same with one retry: the radio starts again, this time right.
start_sim send --image "$work/radio.img" --fast --bad-checksum
"$bin/zq4m-cli" receive --port "$dev" -o "$work/got.rdf" --retries 1 2> "$work/err" \
  || fail "retry: $(cat "$work/err")"
wait_sim || fail "the radio did not complete after the retry"
cmp <(image_of "$work/got.rdf") "$work/radio.img" || fail "image after retry differs"

# A radio that refuses the first block.
start_sim receive --out "$work/sent.img" --fast --nak
rc=0
make_template "$work/radio.img" "$work/t.tpl"
"$bin/zq4m-cli" send "$work/new.rdf" --template "$work/t.tpl" --port "$dev" 2> "$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "nak: exit $rc"
grep -qx "Communications Error: Acknowledge Error" "$work/err" || fail "nak: $(cat "$work/err")"
kill "$sim_pid" 2>/dev/null || true; wait_sim || true

# The radio's end goes away in the middle (a pulled cable): one clear message, no file.
start_sim send --image "$work/radio.img"
"$bin/zq4m-cli" receive --port "$dev" -o "$work/lost.rdf" 2> "$work/err" & receiver=$!
wait_open "$receiver"
sleep 1
kill "$sim_pid" 2>/dev/null || true
rc=0
wait "$receiver" || rc=$?
wait_sim || true
[ "$rc" -eq 1 ] || fail "lost device: exit $rc"
[ "$(grep -c "The port is no longer there" "$work/err")" -eq 1 ] || fail "lost device: $(cat "$work/err")"
[ ! -e "$work/lost.rdf" ] || fail "a lost transfer wrote a file"

# A port another program holds.
start_sim send --image "$work/radio.img" --delay 5000
"$bin/zq4m-cli" receive --port "$dev" -o "$work/first.rdf" 2>/dev/null & holder=$!
wait_open "$holder"
rc=0
"$bin/zq4m-cli" receive --port "$dev" -o "$work/second.rdf" 2> "$work/err" || rc=$?
kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true
kill "$sim_pid" 2>/dev/null || true; wait_sim || true
[ "$rc" -eq 1 ] || fail "held port: exit $rc"
grep -qx "Com port error: $dev: Is already open." "$work/err" || fail "held port: $(cat "$work/err")"

# A device that is not there.
rc=0
"$bin/zq4m-cli" receive --port /dev/zq4m-none -o "$work/x.rdf" 2> "$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "missing device: exit $rc"
grep -qx "Com port error: /dev/zq4m-none: Invalid or unsupported port." "$work/err" \
  || fail "missing device: $(cat "$work/err")"
echo "faults OK"
