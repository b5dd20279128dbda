#!/usr/bin/env bash
# zq4m-cli export, import and merge: the files they write, the selection list, and every refusal
# with its exact message and exit status.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fixture="$here/../fixtures/import/repeaters.csv"
layouts="$here/../fixtures/import/layouts"
source "$here/cli_common.sh"
same() { cmp -s "$1" "$2" || fail "$3: $(diff <(cat -A "$1") <(cat -A "$2") | head -20)"; }

header='"RX Frequency","TX Frequency","Offset","Tone","Skip","Power","Enc Frequency","Dec Frequency","Name","Comment"'
one='"144.0000","0.6000","","","","High","100.0","100.0","        ",""'

expect 0 "" "$cli" new -o "$work/doc.rdf"

# --- export
expect 0 "" "$cli" export "$work/doc.rdf" "$work/doc.csv"
printf '%s\n%s\n' "$header" "$one" | as_written >"$work/want"
same "$work/doc.csv" "$work/want" "export of a new document"
expect 1 "ZQ-4M Programmer: Cannot create file:
$work/none/x.csv" "$cli" export "$work/doc.rdf" "$work/none/x.csv"
expect 1 "ZQ-4M Programmer: Not a radio data file:
$fixture" "$cli" export "$fixture" "$work/x.csv"
[ ! -e "$work/x.csv" ] || fail "a refused export wrote a file"

# --- import: the selection list exactly as the dialog builds it
expect 0 "" "$cli" import "$work/doc.rdf" "$fixture" --headers --list
printf '146.9400\t-\t88.5\tK0USA\tDenver, CO\n449.1000\t-\t     \tW0ABC\tCaf\xc3\xa9 "Le Pic"\n147.3900\t \t131.8\tW0WYV\t\n145.0125\t \t     \tNARROW\t12.5 kHz grid\n146.5200\t\xc2\xb1\t     \tSPLIT\t\n' >"$work/want"
same "$work/out" "$work/want" "import --list"

# --map overrides the header: Name from field 5 releases Comment's hold on it
expect 0 "" "$cli" import "$work/doc.rdf" "$fixture" --headers --map "name=5,Comment=4" --list
head -n 1 "$work/out" >"$work/got"
printf '146.9400\t-\t88.5\tDenver, C\tK0USA\n' >"$work/want"
same "$work/got" "$work/want" "import --map"

# NAME=0 takes a definition away from the header's field
expect 0 "" "$cli" import "$work/doc.rdf" "$fixture" --headers --map "Comment=0,Enc Frequency=0" --list
[ "$(head -n 1 "$work/out")" == "$(printf '146.9400\t-\t     \tK0USA\t')" ] || fail "--map NAME=0: $(head -n 1 "$work/out")"

# stored from channel 5, exported again
expect 0 "" "$cli" import "$work/doc.rdf" "$fixture" --headers --start 5 -o "$work/imp.rdf"
expect 0 "" "$cli" check "$work/imp.rdf"
expect 0 "" "$cli" export "$work/imp.rdf" "$work/imp.csv"
{
  printf '%s\n%s\n' "$header" "$one"
  printf '"146.9400","0.6000","-","E","","High","88.5","88.5","K0USA   ","Denver, CO"\n'
  printf '"449.1000","5.0000","-","","Skip","High","100.0","100.0","W0ABC   ","Caf\xc3\xa9 ""Le Pic"""\n'
  printf '"147.3900","0.6000","","E","","High","131.8","131.8","W0WYV   ",""\n'
  printf '"145.0125","0.6000","","","","High","100.0","100.0","NARROW  ","12.5 kHz grid"\n'
  printf '"146.5200","147.9000","\xc2\xb1","","","High","100.0","100.0","SPLIT   ",""\n'
} | as_written >"$work/want"
same "$work/imp.csv" "$work/want" "export after import"

# our own export imports back without any mapping
expect 0 "" "$cli" import "$work/doc.rdf" "$work/imp.csv" --headers --start 1 -o "$work/back.rdf"
expect 0 "" "$cli" export "$work/back.rdf" "$work/back.csv"
same "$work/back.csv" "$work/imp.csv" "export, import, export"

# --select takes the first N, from the largest free run (channel 2 here)
expect 0 "" "$cli" import "$work/doc.rdf" "$fixture" --headers --select 1 -o "$work/sel.rdf"
expect 0 "" "$cli" export "$work/sel.rdf" "$work/sel.csv"
[ "$(sed -n 3p "$work/sel.csv")" == "$(echo '"146.9400","0.6000","-","E","","High","88.5","88.5","K0USA   ","Denver, CO"' | as_written)" ] \
  || fail "--select 1: $(cat "$work/sel.csv")"
[ "$(wc -l <"$work/sel.csv")" -eq 3 ] || fail "--select 1 stored more than one channel"

too_many='Import Error: Too many frequencies are selected.
Deselect some of the frequencies so that
Selected is less that Available - Start.'
expect 1 "$too_many" "$cli" import "$work/doc.rdf" "$fixture" --headers --start 238 -o "$work/no.rdf"
expect 1 "Import Error: Illegal Start Channel" "$cli" import "$work/doc.rdf" "$fixture" --headers --start 0 -o "$work/no.rdf"
expect 1 "File error: Error opening file: none.csv" "$cli" import "$work/doc.rdf" "$work/none.csv" --list
printf '' >"$work/empty.csv"
expect 1 "File Read Error: Error reading file
File error: Error reading file: empty.csv
import: no line of $work/empty.csv holds a receive frequency the radio covers" \
  "$cli" import "$work/doc.rdf" "$work/empty.csv" --headers --list -o "$work/no.rdf"
[ ! -e "$work/no.rdf" ] || fail "a refused import wrote a file"
expect 2 "zq4m-cli import: bad --map entry 'Frequency=1'
usage: zq4m-cli import FILE.rdf IN [--layout auto|mapped|multi-radio|directory|commercial|plan] [--headers] [--field-sep C] [--text-sep C] [--map NAME=FIELD,...] [--start N] [--select N] [--list] [-o OUT.rdf]" \
  "$cli" import "$work/doc.rdf" "$fixture" --map "Frequency=1"

# separators: a tab-separated list without quotes
printf '146.52\tCALL\n446.5\tUHF\n' >"$work/tab.txt"
expect 0 "" "$cli" import "$work/doc.rdf" "$work/tab.txt" --field-sep '\t' --text-sep '' \
  --map "RX Frequency=1,Name=2" --list
printf '146.5200\t \t     \tCALL\t\n446.5000\t \t     \tUHF\t\n' >"$work/want"
same "$work/out" "$work/want" "tab-separated import"

# a mapped list's tone the radio lacks is reported, never stored as another tone
printf 'RX Frequency,Tone,Enc Frequency,Name\n146.52,E,88.5,GOOD\n146.54,E,159.8,ODD\n' >"$work/tones.csv"
expect 0 "import: line 3: tone 159.8 Hz is not one of the radio's tones" \
  "$cli" import "$work/doc.rdf" "$work/tones.csv" --headers --list
[ "$(cat "$work/out")" == "$(printf '146.5200\t \t88.5\tGOOD\t')" ] || fail "mapped refusal listed: $(cat "$work/out")"

# --- lists in a known layout: no mapping, refused rows on stderr with their line and reason
expect 0 "import: line 5: sending 100.0 Hz and listening for 88.5 Hz is a tone mode the radio lacks (one tone per channel)
import: line 7: the radio lacks the mode DMR" "$cli" import "$work/doc.rdf" "$layouts/directory.csv" --list
head -n 2 "$work/out" >"$work/got"
printf '53.0100\t-\t0.5000\tTone\t131.8\tKB5ITS\tFarmington\n145.1150\t-\t0.6000\tTSQL\t67.0\tNM5ML\tPinos Altos\n' >"$work/want"
same "$work/got" "$work/want" "directory --list"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "directory --list listed refused rows: $(cat "$work/out")"
# the same list forced through the mapping, without --headers, has no field mapped
expect 1 "import: no field of $layouts/directory.csv is the RX Frequency (give --headers or --map \"RX Frequency=N\")" \
  "$cli" import "$work/doc.rdf" "$layouts/directory.csv" --layout mapped --list
[ ! -s "$work/out" ] || fail "--layout mapped without --headers listed: $(cat "$work/out")"
expect 1 "import: no header row of a commercial programmer list in the first 20 records of $layouts/directory.csv" \
  "$cli" import "$work/doc.rdf" "$layouts/directory.csv" --layout commercial --list
# a list whose every row is refused stores nothing and says why
printf 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\n1,FAR,1282.5,-,20,,88.5,88.5\n' >"$work/far.csv"
expect 1 "import: line 2: receive frequency 1282.5000 MHz is outside the radio's coverage
import: no row of $work/far.csv holds a channel the radio can store" \
  "$cli" import "$work/doc.rdf" "$work/far.csv" -o "$work/no.rdf"
# a worksheet's title and section rows are passed over; --select counts storable rows only
expect 0 "import: line 12: sending DCS 172 without listening for it is a tone mode the radio lacks
import: line 17: the radio lacks the mode D (digital)" \
  "$cli" import "$work/doc.rdf" "$layouts/plan.csv" --layout plan --start 1 --select 3 -o "$work/plan.rdf"
expect 0 "" "$cli" export "$work/plan.rdf" "$work/plan.csv"
[ "$(cut -d, -f1,2,3,9 "$work/plan.csv" | sed -n 2,4p)" == '"146.9600","0.6000","-","V01PSR  "
"146.5200","0.6000","","V21652  "
"146.9250","0.6000","-","V72SGF  "' ] || fail "plan import: $(cat "$work/plan.csv")"

# the multi-radio export reads back through the same layout to the same file
expect 0 "import: line 8: listening for 127.3 Hz without sending it is a tone mode the radio lacks
import: line 12: the radio lacks the mode DV
import: line 13: tone 159.8 Hz is not one of the radio's tones
import: line 14: the radio lacks the DCS polarity RN
import: line 15: receive frequency 1282.5000 MHz is outside the radio's coverage" \
  "$cli" import "$work/doc.rdf" "$layouts/multi-radio-21.csv" --start 1 -o "$work/mr.rdf"
expect 0 "" "$cli" export "$work/mr.rdf" "$work/mr.csv" --layout multi-radio
sed -n '1,3p' "$work/mr.csv" >"$work/got"
printf '%s\n' 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE' \
  '1,RPT MINU,146.940000,-,0.600000,Tone,131.8,131.8,023,NN,023,Tone->Tone,FM,5.00,,5.0W,Hill top,,,,' \
  '2,Simplex,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,0.5W,,,,,' | as_written >"$work/want"
same "$work/got" "$work/want" "export --layout multi-radio"
expect 0 "" "$cli" import "$work/doc.rdf" "$work/mr.csv" --layout multi-radio --start 1 -o "$work/mr2.rdf"
expect 0 "" "$cli" export "$work/mr2.rdf" "$work/mr2.csv" --layout multi-radio
same "$work/mr2.csv" "$work/mr.csv" "multi-radio export, import, export"
expect 2 "zq4m-cli export: --layout takes multi-radio
usage: zq4m-cli export FILE.rdf OUT.csv [--layout multi-radio]" "$cli" export "$work/mr.rdf" "$work/x.csv" --layout own

# --- merge
expect 0 "" "$cli" merge "$work/doc.rdf" "$work/imp.rdf" --start 100 -o "$work/m.rdf"
expect 0 "" "$cli" export "$work/m.rdf" "$work/m.csv"
[ "$(wc -l <"$work/m.csv")" -eq 8 ] || fail "merge: $(cat "$work/m.csv")"
[ "$(sed -n 3,8p "$work/m.csv")" == "$(sed -n 2,7p "$work/imp.csv")" ] || fail "merge copied other channels"
expect 0 "" "$cli" merge "$work/doc.rdf" "$work/imp.rdf" --ham-only --key "le pic" --use-key --start 7 -o "$work/k.rdf"
expect 0 "" "$cli" export "$work/k.rdf" "$work/k.csv"
[ "$(sed -n 3p "$work/k.csv")" == "$(sed -n 4p "$work/imp.csv")" ] || fail "merge by key: $(cat "$work/k.csv")"

expect 1 "ZQ-4M Programmer: No memories selected for merge" \
  "$cli" merge "$work/doc.rdf" "$work/imp.rdf" --key zzz --use-key -o "$work/no.rdf"
expect 1 "ZQ-4M Programmer: Illegal Start Channel" \
  "$cli" merge "$work/doc.rdf" "$work/imp.rdf" --start 240 -o "$work/no.rdf"
expect 1 "ZQ-4M Programmer: Cannot fit selected memories.
Use lower start channel, and/or select overwrite." \
  "$cli" merge "$work/imp.rdf" "$work/imp.rdf" --start 4 -o "$work/no.rdf"
expect 0 "" "$cli" merge "$work/imp.rdf" "$work/imp.rdf" --start 4 --overwrite -o "$work/ow.rdf"
expect 1 "ZQ-4M Programmer: Not a radio data file:
$fixture" "$cli" merge "$work/doc.rdf" "$fixture" -o "$work/no.rdf"
expect 1 "ZQ-4M Programmer: Cannot open file:
$work/none.rdf" "$cli" merge "$work/doc.rdf" "$work/none.rdf" -o "$work/no.rdf"
head -c 400 "$work/imp.rdf" >"$work/short.rdf"
expect 1 "ZQ-4M Programmer: Radio data file has invalid format" \
  "$cli" merge "$work/doc.rdf" "$work/short.rdf" -o "$work/no.rdf"
# wrong usage of either command: the problem, the usage line, status 2, nothing written
import_usage='usage: zq4m-cli import FILE.rdf IN [--layout auto|mapped|multi-radio|directory|commercial|plan] [--headers] [--field-sep C] [--text-sep C] [--map NAME=FIELD,...] [--start N] [--select N] [--list] [-o OUT.rdf]'
merge_usage='usage: zq4m-cli merge FILE.rdf OTHER.rdf [--key K] [--use-key] [--ham-only] [--overwrite] [--start N] -o OUT.rdf'
while IFS='|' read -r command problem arguments; do
  usage_var="${command}_usage"
  want="${!usage_var}"
  [ -z "$problem" ] || want="zq4m-cli $command: $problem
$want"
  # shellcheck disable=SC2086
  expect 2 "$want" "$cli" "$command" $arguments
done <<EOF_USAGE
import|--start needs a channel|$work/doc.rdf $fixture -o $work/no.rdf --start
import|-o needs a file|$work/doc.rdf $fixture -o
import|unknown option --frequency|$work/doc.rdf $fixture --frequency 1
import|--select needs a number|$work/doc.rdf $fixture --select -1
import|--layout takes auto, mapped, multi-radio, directory, commercial or plan|$work/doc.rdf $fixture --layout own
import|--map applies to lists read through the mapping (--layout mapped)|$work/doc.rdf $layouts/directory.csv --map Name=1
import||$work/doc.rdf
import||$work/doc.rdf $fixture $fixture
merge|--start needs a channel|$work/doc.rdf $work/imp.rdf -o $work/no.rdf --start
merge|-o needs a file|$work/doc.rdf $work/imp.rdf -o
merge|--key needs a text|$work/doc.rdf $work/imp.rdf -o $work/no.rdf --key
merge|unknown option -x|$work/doc.rdf $work/imp.rdf -x
merge||$work/doc.rdf $work/imp.rdf
merge||$work/doc.rdf -o $work/no.rdf
EOF_USAGE
[ ! -e "$work/no.rdf" ] || fail "a refused merge wrote a file"
echo "ok"
