#!/usr/bin/env bash
# A receive by the command-line tool never waits for ever, Ctrl+C and SIGTERM end a transfer
# cleanly (the abort byte to a radio that has begun, the port and its lock file released, exit 1),
# and the abort byte after an Acknowledge Error reaches the radio even when a retry follows.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"

make_image "$work/radio.img"
timeout_text="Communications Error: Receive Timeout
Radio > Test cable... checks the cable."

# lock_file: the path of the lock file of $dev, if one exists.
lock_file() {
  local name="LCK..$(echo "$dev" | sed 's|^/dev/||; s|/|_|g')" d
  for d in /var/lock /run/lock /var/spool/locks /var/spool/uucp /tmp /var/tmp; do
    [ -e "$d/$name" ] && { echo "$d/$name"; return 0; }
  done
  return 1
}

# wait_sim_says TEXT: waits until the simulator printed a line TEXT on standard error.
wait_sim_says() {
  for _ in $(seq 600); do
    grep -qx "zq4m-radio-sim: $1" "$work/sim.err" && return 0
    sleep 0.05
  done
  fail "the simulator never said '$1': $(cat "$work/sim.err")"
}

# --wait: a radio that never starts.
start_sim send --image "$work/radio.img" --delay 600000
rc=0
"$bin/zq4m-cli" receive --port "$dev" -o "$work/none.rdf" --wait 2 2> "$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "--wait 2: exit $rc"
[ "$(cat "$work/err")" = "$timeout_text" ] || fail "--wait 2: $(cat "$work/err")"
[ ! -e "$work/none.rdf" ] || fail "--wait 2 wrote a file"
kill "$sim_pid"; wait_sim || true

for bad in -1 x 86401 ""; do
  rc=0
  "$bin/zq4m-cli" template --port /dev/null -o "$work/t.tpl" --wait "$bad" 2> "$work/err" || rc=$?
  [ "$rc" -eq 2 ] || fail "--wait '$bad': exit $rc"
  grep -qx "zq4m-cli template: --wait takes a number of seconds from 0 to 86400" "$work/err" \
    || fail "--wait '$bad': $(cat "$work/err")"
done

# A radio that stops after its last block, without the checksum, and stays connected (the
# simulator would leave after 10 seconds of silence): 10 seconds of silence end the receive, and
# Cancel's abort byte goes to the radio.
/usr/bin/python3 - "$work/radio.img" "$work/quiet.out" <<'PY' & quiet_pid=$!
import os, pty, select, sys, time, tty
image = open(sys.argv[1], "rb").read()
master, slave = pty.openpty()
tty.setraw(slave)
out = open(sys.argv[2], "w", buffering=1)
out.write(os.ttyname(slave) + "\n")
os.close(slave)
def echo_until_ack():
    while True:
        b = os.read(master, 1)
        os.write(master, b)  # the single-wire cable echoes the program's byte
        if b == b"\x06":
            return
time.sleep(0.2)
os.write(master, image[:10]); echo_until_ack()
os.write(master, image[10:26]); echo_until_ack()
os.write(master, image[26:])
end = time.time() + 60
while time.time() < end:
    if select.select([master], [], [], 0.5)[0]:
        try:
            b = os.read(master, 1)
        except OSError:
            break
        if b == b"\xff":
            out.write("abort\n")
            break
time.sleep(0.5)
PY
for _ in $(seq 400); do [ -s "$work/quiet.out" ] && break; sleep 0.05; done
quiet_dev=$(head -n 1 "$work/quiet.out")
rc=0
"$bin/zq4m-cli" receive --port "$quiet_dev" -o "$work/stopped.rdf" 2> "$work/err" || rc=$?
[ "$rc" -eq 1 ] || fail "stopped radio: exit $rc"
[ "$(cat "$work/err")" = "$timeout_text" ] || fail "stopped: $(cat "$work/err")"
wait "$quiet_pid" || true
grep -qx abort "$work/quiet.out" || fail "stopped radio: no abort byte"
[ ! -e "$work/stopped.rdf" ] || fail "stopped radio: a file was written"

# Ctrl+C and SIGTERM: before the radio began (nothing sent) and in the middle of its transfer
# (the abort byte); either way exit 1, no file, the port and its lock file released.
for signal in INT TERM; do
  for when in waiting sending; do
    delay=$([ "$when" = waiting ] && echo 600000 || echo 0)
    start_sim send --image "$work/radio.img" --delay "$delay"
    "$bin/zq4m-cli" receive --port "$dev" -o "$work/int.rdf" 2> "$work/err" & receiver=$!
    wait_open "$receiver"
    lock_file > /dev/null || fail "$signal $when: no lock file while the port is open"
    [ "$when" = waiting ] || wait_sim_says "the program acknowledged the header"
    kill -"$signal" "$receiver"
    rc=0
    wait "$receiver" || rc=$?
    [ "$rc" -eq 1 ] || fail "$signal $when: exit $rc"
    [ ! -e "$work/int.rdf" ] || fail "$signal $when: a file was written"
    ! lock_file > /dev/null || fail "$signal $when: lock file left: $(lock_file)"
    if [ "$when" = sending ]; then
      wait_sim_says "the program sent the abort byte"
    else
      ! grep -q "abort" "$work/sim.err" || fail "$signal $when: abort byte sent to a silent radio"
    fi
    kill "$sim_pid" 2>/dev/null || true; wait_sim || true
  done
done

# A send on Ctrl+C and SIGTERM: stopped as Cancel stops it (a send never sends the abort byte),
# exit 1, the lock file gone, and the radio took no image.
make_template "$work/radio.img" "$work/t.tpl"
for signal in INT TERM; do
  start_sim receive --out "$work/sent.img"
  "$bin/zq4m-cli" send "$work/new.rdf" --template "$work/t.tpl" --port "$dev" 2> "$work/err" &
  sender=$!
  wait_open "$sender"
  kill -"$signal" "$sender"
  rc=0
  wait "$sender" || rc=$?
  [ "$rc" -eq 1 ] || fail "send on $signal: exit $rc"
  ! lock_file > /dev/null || fail "send on $signal: lock file left: $(lock_file)"
  kill "$sim_pid" 2>/dev/null || true; wait_sim || true
  [ ! -e "$work/sent.img" ] || fail "send on $signal: the radio took an image"
done

# The cable test on Ctrl+C: exit 1 and the lock file gone, whether it was listening or done.
start_sim receive --out "$work/taken.img" --no-echo
"$bin/zq4m-cli" cable --port "$dev" > /dev/null 2> "$work/err" & tester=$!
wait_open "$tester"
kill -INT "$tester"
rc=0
wait "$tester" || rc=$?
[ "$rc" -eq 1 ] || fail "cable on Ctrl+C: exit $rc"
! lock_file > /dev/null || fail "cable on Ctrl+C: lock file left: $(lock_file)"
kill "$sim_pid" 2>/dev/null || true; wait_sim || true

# The desktop program on SIGTERM and SIGINT: its lock file goes with it.
make_config "$work/config"
for signal in TERM INT; do
  start_sim send --image "$work/radio.img" --delay 600000
  ZQ4M_CONFIG_DIR="$work/config" ZQ4M_PORT="$dev" QT_QPA_PLATFORM=offscreen \
    "$bin/zq4m" > "$work/app.out" 2>&1 & app=$!
  wait_open "$app"
  lock_file > /dev/null || fail "desktop: no lock file while the port is open"
  kill -"$signal" "$app"
  wait "$app" 2>/dev/null || true
  ! lock_file > /dev/null || fail "desktop $signal: lock file left: $(lock_file)"
  kill "$sim_pid" 2>/dev/null || true; wait_sim || true
done

# An Acknowledge Error answered Retry: the abort byte is on the line before the restart clears
# the queues, and the second attempt succeeds.
start_sim send --image "$work/radio.img" --nak
"$bin/zq4m-cli" receive --port "$dev" -o "$work/retry.rdf" --retries 1 2> "$work/err" \
  || fail "nak with a retry: $(cat "$work/err")"
wait_sim || fail "the radio did not complete after the retry"
grep -qx "zq4m-radio-sim: the program sent the abort byte" "$work/sim.err" \
  || fail "the abort byte after the Acknowledge Error was lost: $(cat "$work/sim.err")"
cmp <(image_of "$work/retry.rdf") "$work/radio.img" || fail "image after the retry differs"
echo "interrupts OK"
