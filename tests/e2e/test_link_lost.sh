#!/usr/bin/env bash
# A device that goes away under an open port (the radio's pseudo-terminal closed, as when a USB
# adapter is pulled out): the program lets go of it at once and says so, instead of reading an
# endless end of file or waiting for a time-out.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"

make_image "$work/radio.img"

# The desktop program holds the port with no transfer running; the device hangs up.
make_config "$work/config"
start_sim send --image "$work/radio.img" --delay 600000
ZQ4M_CONFIG_DIR="$work/config" ZQ4M_PORT="$dev" QT_QPA_PLATFORM=offscreen \
  "$bin/zq4m" > "$work/app.out" 2>&1 & app=$!
wait_open "$app"
kill "$sim_pid"; wait_sim || true
wait_released "$app"
kill -0 "$app" 2>/dev/null || fail "the desktop program ended when the device hung up"
kill "$app"; wait "$app" 2>/dev/null || true

# A send whose radio vanishes: the lost-port message, not a time-out, and exit 1.
"$bin/zq4m-cli" new -o "$work/new.rdf"
/usr/bin/python3 - "$work/radio.img" "$work/t.tpl" "$work/new.rdf" <<'PY'
import sys
img = open(sys.argv[1], "rb").read()
rec = bytearray(open(sys.argv[3], "rb").read())
rec[0:4] = b"TPL\0"
rec[3060:3060 + 8122] = img
rec[80] = sum(img) % 256
rec[81] = 0
for i in range(82, 100): rec[i] = 0
rec[81] = (-sum(rec)) % 256
open(sys.argv[2], "wb").write(bytes(rec))
PY
# A radio that never answers the header (the send waits for it), and one in the middle of the
# transfer.
for when in unanswered answering; do
  start_sim receive --out "$work/sent.img" $([ "$when" = unanswered ] && echo --no-ack)
  "$bin/zq4m-cli" send "$work/new.rdf" --template "$work/t.tpl" --port "$dev" 2> "$work/err" &
  sender=$!
  wait_open "$sender"
  kill "$sim_pid"; wait_sim || true
  rc=0
  wait "$sender" || rc=$?
  [ "$rc" -eq 1 ] || fail "$when: send exit $rc"
  grep -qx "Communications Error: $dev: The port is no longer there (was the cable unplugged?)." \
    "$work/err" || fail "$when: $(cat "$work/err")"
  grep -qx "The transfer has been stopped." "$work/err" || fail "$when: $(cat "$work/err")"
  ! grep -q "Timeout" "$work/err" || fail "$when: reported as a time-out: $(cat "$work/err")"
done
echo "lost device OK"
