#!/usr/bin/env bash
# The command-line tool against the simulated radio through the real serial backend: a receive,
# a template and a send, each compared byte for byte.
set -euo pipefail
bin="$1"
source "$(dirname "$0")/link_common.sh"

make_image "$work/radio.img"

start_sim send --image "$work/radio.img" --fast
"$bin/zq4m-cli" receive --port "$dev" -o "$work/got.rdf" 2> "$work/err" || fail "receive: $(cat "$work/err")"
wait_sim || fail "the radio did not complete its send"
[ ! -s "$work/err" ] || fail "receive printed: $(cat "$work/err")"
cmp <(image_of "$work/got.rdf") "$work/radio.img" || fail "received image differs"
"$bin/zq4m-cli" check "$work/got.rdf" || fail "the received file does not load"

start_sim send --image "$work/radio.img" --fast --noise 20
"$bin/zq4m-cli" template --port "$dev" -o "$work/mine.tpl" || fail "template"
wait_sim || fail "the radio did not complete the template transfer"
"$bin/zq4m-cli" check --template "$work/mine.tpl" || fail "the template does not load"
cmp <(image_of "$work/mine.tpl") "$work/radio.img" || fail "template image differs"

start_sim receive --out "$work/sent.img" --fast
"$bin/zq4m-cli" send "$work/got.rdf" --template "$work/mine.tpl" --port "$dev" 2> "$work/err" \
  || fail "send: $(cat "$work/err")"
wait_sim || fail "the radio did not take the image"
cmp "$work/sent.img" "$work/radio.img" || fail "sent image differs"
cmp <(image_of "$work/got.rdf") "$work/radio.img" || fail "send changed the file"
echo "transfers OK"
