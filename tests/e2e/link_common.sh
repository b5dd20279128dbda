# Shared by the link end-to-end tests: a simulated radio on a pseudo-terminal.
work=$(mktemp -d)
sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_sim ARGS...: starts zq4m-radio-sim and sets $dev to its device.
start_sim() {
  : > "$work/sim.out"
  "$bin/zq4m-radio-sim" "$@" > "$work/sim.out" 2> "$work/sim.err" &
  sim_pid=$!
  for _ in $(seq 400); do
    [ -s "$work/sim.out" ] && break
    sleep 0.05
  done
  dev=$(head -n 1 "$work/sim.out")
  [ -n "$dev" ] || fail "the simulator printed no device"
}

# wait_open PID: waits until process PID holds the simulator's device open (where /proc shows
# it; elsewhere a short pause), so that a step that needs the port taken does not race its start.
wait_open() {
  if [ ! -d /proc/self/fd ]; then sleep 0.5; return; fi
  for _ in $(seq 400); do
    for fd in /proc/"$1"/fd/*; do
      [ "$(readlink "$fd" 2>/dev/null)" != "$dev" ] || return 0
    done
    kill -0 "$1" 2>/dev/null || fail "process $1 ended before it opened $dev"
    sleep 0.05
  done
  fail "process $1 did not open $dev"
}

# wait_sim: the simulator's exit status.
wait_sim() {
  local rc=0
  wait "$sim_pid" || rc=$?
  sim_pid=""
  return $rc
}

# image_of FILE.rdf: the 8122 image bytes of a radio data file.
image_of() { tail -c +3061 "$1" | head -c 8122; }

# A radio image with varied bytes: the header starts with 0x0A, bytes 10 and 11 repeat 6 and 7
# (so sending it back with its own template changes nothing), the version byte is 0 and the
# radio is on a memory channel (no active-channel refresh).
make_image() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
b = bytearray((i * 131 + 7 + (i >> 8)) & 0xFF for i in range(8122))
b[0] = 0x0A
b[8] = 0
b[10], b[11] = b[6], b[7]
b[7394] = 2
open(sys.argv[1], "wb").write(bytes(b))
PY
}

# make_template IMAGE OUT: a template holding IMAGE in the frame of a new file of the program, with
# the image's sum and a record checksum that makes the whole record sum to zero.
make_template() {
  "$bin/zq4m-cli" new -o "$work/new.rdf"
  /usr/bin/python3 - "$1" "$2" "$work/new.rdf" <<'PY'
import sys
img = open(sys.argv[1], "rb").read()
rec = bytearray(open(sys.argv[3], "rb").read())
rec[0:4] = b"TPL\0"
rec[3060:3060 + 8122] = img
rec[80] = sum(img) % 256
for i in range(81, 100): rec[i] = 0
rec[81] = (-sum(rec)) % 256
open(sys.argv[2], "wb").write(bytes(rec))
PY
}

# holds_dev PID: true while process PID has the simulator's device open (a device removed under
# it shows as "DEV (deleted)").
holds_dev() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [ "$target" = "$dev" ] || [ "$target" = "$dev (deleted)" ] && return 0
  done
  return 1
}

# wait_released PID: waits until process PID no longer holds the device (fails after 60 s).
wait_released() {
  for _ in $(seq 1200); do
    holds_dev "$1" || return 0
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  fail "process $1 still holds $dev"
}

# A configuration folder for the desktop program: a configured user (no reminder, no defaults
# question), so it starts straight into its main window.
make_config() {
  mkdir -p "$1"
  printf '[ZQ-4M Programmer]\nDataDir=%s\nTemplateFile=%s/none.tpl\nUseDontAskDefaults=1\n' \
    "$1" "$1" > "$1/Orvik.ini"
}
