#!/usr/bin/env bash
# Lists the file and folder names in backticks of the given Markdown files that are nowhere in the
# source tree (default: README.md and docs/*.md). A name is looked for as written, under src/,
# src/core/, src/ui/, resources/ and tests/, and finally by its last part anywhere; "NAME" and
# "..." are placeholders; build outputs and system headers are skipped. Exit 1 when something is missing.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
[ $# -gt 0 ] || set -- README.md docs/*.md
status=0
for doc in "$@"; do
  while read -r name; do
    case "$name" in */*|*.h|*.cpp|*.sh|*.txt|*.py|*.html|*.md) ;; *) continue ;; esac
    case "$name" in .*|*' '*|*NAME*|*...*|*TARGET*|/dev/*|'~'*|'$'*|build/*|build-*/*|dist/*|help/) continue ;; esac
    found=""
    for base in "" src/ src/core/ src/ui/ resources/ tests/; do
      stem="${name%.\*}"
      if [ -e "$base$name" ] || compgen -G "$base$name" >/dev/null || compgen -G "$base$stem.*" >/dev/null; then
        found=1
        break
      fi
    done
    [ -e "/usr/include/$name" ] && continue  # a system header such as unistd.h
    [ -n "$found" ] || [ -n "$(find src tests resources scripts bench fuzz -name "${name##*/}" -print -quit)" ] \
      || { echo "$doc: no such file: $name"; status=1; }
  done < <(grep -o '`[^`]*`' "$doc" | tr -d '`' | tr ',' '\n' | sed 's/^ *//; s/ *$//' | sort -u)
done
exit $status
