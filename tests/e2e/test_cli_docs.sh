#!/usr/bin/env bash
# The CLI reference keeps up with the tool: docs/cli.md shows exactly what `zq4m-cli --help`
# prints and has a section for every command, and the README's command table names each one.
# A new command or option fails here until its documentation is written.
set -euo pipefail
bin="$1"
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
doc="$top/docs/cli.md"
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$bin/zq4m-cli" --help)
shown=$(sed -n '/^\$ zq4m-cli --help$/,/^```$/p' "$doc" | sed '1d;$d')
[ "$shown" == "$help" ] || fail "docs/cli.md's --help block differs from the tool's:
$(diff <(echo "$shown") <(echo "$help"))"

for name in $(echo "$help" | sed -n 's/^  \([a-z]*\).*/\1/p'); do
  grep -q "^## $name\$" "$doc" || fail "docs/cli.md has no section '## $name'"
  grep -q "^| \`$name\` |" "$top/README.md" || fail "README.md's command table has no row for $name"
done
echo "ok"
