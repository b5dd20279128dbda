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
echo "ok"
