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
make_template "$work/radio.img" "$work/t.tpl"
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
