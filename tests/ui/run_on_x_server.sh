#!/bin/sh
# Runs a UI test program on an X server of its own, so that clicks and keys give the focus as
# they do for a user. Xvfb picks a free display itself (-displayfd), so tests running side by side
# never share a server. Without Xvfb the test is skipped with a plain message (exit code 77).
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (scripts/setup.sh installs it); this test needs an X server"
  exit 77
fi
work=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
server=$!
stop() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM
# Xvfb writes the display number once it accepts clients; wait for it (up to a minute under load).
tries=0
while ! grep -q '^[0-9]' "$work/display" 2>/dev/null; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 600 ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
"$@"
