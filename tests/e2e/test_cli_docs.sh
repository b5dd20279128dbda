#!/usr/bin/env bash
# The reference pages keep up with the programs: docs/cli.md shows exactly what `zq4m-cli --help`
# and `zq4m-radio-sim --help` print and has a section for every command, the README shows what
# `zq4m --help` prints and its command table names each command, and the three programs print
# one version. A new command or option fails here until its documentation is written; the
# manual pages are made from these same texts.
set -euo pipefail
bin="$1"
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
doc="$top/docs/cli.md"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The block that follows a line "$ COMMAND" in a markdown file, up to its closing fence.
shown() { sed -n "\\|^\\\$ $2\$|,/^\`\`\`\$/p" "$1" | sed '1d;$d'; }
same_as_shown() {  # FILE COMMAND OUTPUT
  [ -n "$(shown "$1" "$2")" ] || fail "$1 shows no '\$ $2' block"
  [ "$(shown "$1" "$2")" == "$3" ] || fail "$1's '$2' block differs from the program's:
$(diff <(shown "$1" "$2") <(echo "$3"))"
}

help=$("$bin/zq4m-cli" --help)
same_as_shown "$doc" "zq4m-cli --help" "$help"
same_as_shown "$doc" "zq4m-radio-sim --help" "$("$bin/zq4m-radio-sim" --help)"
same_as_shown "$top/README.md" "zq4m --help" "$("$bin/zq4m" --help)"

for name in $(echo "$help" | sed -n 's/^  \([a-z]*\).*/\1/p'); do
  grep -q "^## $name\$" "$doc" || fail "docs/cli.md has no section '## $name'"
  grep -q "^| \`$name\` |" "$top/README.md" || fail "README.md's command table has no row for $name"
done

version=$("$bin/zq4m-cli" --version | sed -n 's/^zq4m-cli \([0-9][0-9.]*\)$/\1/p')
[ -n "$version" ] || fail "zq4m-cli --version prints no version: $("$bin/zq4m-cli" --version)"
for program in zq4m zq4m-radio-sim; do
  [ "$("$bin/$program" --version)" == "$program $version" ] ||
    fail "$program --version: '$("$bin/$program" --version)', wanted '$program $version'"
done
grep -q "\`zq4m-cli --version\` prints the version (\`zq4m-cli $version\`)" "$doc" ||
  fail "docs/cli.md does not name version $version"
# The header names of the import: the definitions column lists the definitions in the order the
# export writes them as its header, and every name the table gives for a definition makes a
# header import give that field to that definition (seen in the export of the result), in any
# letter case.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=$(sed -n '/^| definition | header names recognised |$/,/^$/p' "$doc" | sed '1,2d;/^$/d')
[ -n "$table" ] || fail "docs/cli.md has no table of header names"
"$bin/zq4m-cli" new -o "$work/doc.rdf"
"$bin/zq4m-cli" export "$work/doc.rdf" "$work/new.csv"
documented=$(echo "$table" | sed 's/^| `\([^`]*\)` |.*/"\1"/' | paste -sd,)
[ "$documented" == "$(head -n 1 "$work/new.csv")" ] ||
  fail "docs/cli.md's definitions ($documented) are not the export's header ($(head -n 1 "$work/new.csv"))"
# definition|a field value|the export column that shows it|what that column then holds
while IFS='|' read -r definition value column wanted; do
  row=$(echo "$table" | grep "^| \`$definition\` |") || fail "no row for $definition"
  names=$(echo "$row" | sed 's/^| `[^`]*` | \(.*\) |$/\1/')
  IFS=',' read -ra list <<<"$names"
  for name in "${list[@]}"; do
    name="${name# }"
    for header in "$name" "${name^^}"; do
      if [ "$definition" == "RX Frequency" ]; then
        printf '%s\n%s\n' "$header" "$value" >"$work/list.csv"
      else
        printf 'RX Frequency,%s\n146.52,%s\n' "$header" "$value" >"$work/list.csv"
      fi
      "$bin/zq4m-cli" import "$work/doc.rdf" "$work/list.csv" --headers --start 1 -o "$work/got.rdf" ||
        fail "header '$header' ($definition) does not import"
      "$bin/zq4m-cli" export "$work/got.rdf" "$work/got.csv"
      got=$(sed -n 2p "$work/got.csv" | cut -d, -f"$column")
      [ "$got" == "\"$wanted\"" ] ||
        fail "docs/cli.md names '$name' for $definition, but a header '$header' is not read as it: column $column is $got"
    done
  done
done <<'EOF_DEFINITIONS'
RX Frequency|147.33|1|147.3300
TX Frequency|147.12|3|+
Offset|-|3|-
Tone|ED|4|ED
Skip|S|5|Skip
Power|L|6|Low3
Enc Frequency|88.5|7|88.5
Dec Frequency|88.5|4|ED
Name|ZZ|9|ZZ      
Comment|zz|10|zz
EOF_DEFINITIONS
echo "ok"
