#!/usr/bin/env bash
# Checks the layering of the sources: no library includes a folder above its own layer, the
# interpreter does not include the built-ins, and nothing below the views includes Qt.
# Prints every offending include and fails when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The layer of a source file: 0 text, 1 numeric, 2 interpreter and builtins, 3 screen logic,
# 4 Qt views, 5 programs. In calculators/ and programming/ the views are the *_dialog and
# *_view files beside the logic.
layer_of() {
  case "$1" in
    text/*) echo 0 ;;
    numeric/*) echo 1 ;;
    interpreter/* | builtins/*) echo 2 ;;
    calculators/*_dialog.* | calculators/*_view.* | programming/*_dialog.* | programming/*_view.*) echo 4 ;;
    shell/* | calculators/* | programming/*) echo 3 ;;
    views/*) echo 4 ;;
    app/* | cli/*) echo 5 ;;
    *) echo "" ;;
  esac
}

status=0
report() {
  echo "$1: $2"
  status=1
}

while IFS= read -r file; do
  own=$(layer_of "$file")
  [ -n "$own" ] || continue
  while IFS= read -r line; do
    included=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
    target=$(layer_of "$included")
    [ -n "$target" ] || continue
    if [ "$target" -gt "$own" ]; then
      report "$file" "includes $included from a higher layer"
    elif [[ $file == interpreter/* && $included == builtins/* ]]; then
      report "$file" "includes $included: the interpreter is handed its built-ins"
    fi
  done < <(grep -E '^#include "' "$file" || true)
  if [ "$own" -le 3 ] && grep -qE '^#include <Q' "$file"; then
    report "$file" "includes Qt below the views"
  fi
done < <(git ls-files -- '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp')

exit $status
