#!/usr/bin/env bash
# Keys act only in the window and the control they were typed in: no source installs an event
# filter on the application object. Prints every offending line and fails when there is one.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
pattern='(qApp|QCoreApplication::instance\(\)|QApplication::instance\(\)|QGuiApplication::instance\(\)|\bapp)(->|\.)installEventFilter'
files=$(git ls-files -- '*.h' '*.cpp' 2>/dev/null || find . -name '*.h' -o -name '*.cpp')
if grep -nE "$pattern" $files; then
  echo "an event filter on the application object sees the keys of every window"
  exit 1
fi
exit 0
