#!/usr/bin/env bash
# Starts the desktop program of a build, or explains what to do without a display.
set -euo pipefail
build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start the desktop program under a virtual one with:"
  echo "    xvfb-run make run"
  echo "or use the command-line programs: $build/cli/numiko-calc \"1 + 2\" and $build/cli/numiko-run FILE"
  exit 0
fi
exec "$build/app/numiko"
