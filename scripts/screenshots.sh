#!/usr/bin/env bash
# Writes pictures of the desktop program to docs/screenshots/ (the home window, every screen
# in a typical state, the how-to screen and the About box), under a virtual display.
# SCALE=2 renders them at 200 % (QT_SCALE_FACTOR) into docs/screenshots/scale-2/, to check
# that every window fits its contents on a high-density screen.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
tool="$build/app/numiko-screenshots"
if ! cmake --build "$build" --target numiko-screenshots >/dev/null; then
  echo "numiko-screenshots could not be built in $build: configure it first (make build)." >&2
  exit 1
fi
scale=${SCALE:-1}
out="$root/docs/screenshots"
if [ "$scale" != 1 ]; then
  out="$out/scale-$scale"
  export QT_SCALE_FACTOR=$scale
fi
mkdir -p "$out"
if [ -n "${DISPLAY:-}" ]; then
  "$tool" "$out"
else
  xvfb-run -a -s "-screen 0 1600x1200x24" "$tool" "$out"
fi
