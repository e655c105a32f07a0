#!/usr/bin/env bash
# Writes pictures of the desktop program to docs/screenshots/ (the home window, every screen
# in a typical state, the how-to screen and the About box), under a virtual display.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
tool="$build/app/numiko-screenshots"
if [ ! -x "$tool" ]; then
  echo "$tool is missing: build the desktop program first (make build)." >&2
  exit 1
fi
mkdir -p "$root/docs/screenshots"
if [ -n "${DISPLAY:-}" ]; then
  "$tool" "$root/docs/screenshots"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$root/docs/screenshots"
fi
