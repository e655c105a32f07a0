#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and benchmarking Numiko need;
# "install-deps.sh fuzz" also those of the fuzzing build (clang and its sanitizer runtime).
# Quick and silent when everything is already there; apt-get update only when a package
# cannot be found in the current lists.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libboost-dev
  fonts-nanum fonts-dejavu-core xvfb xauth bc python3 time
  qt6-translations-l10n desktop-file-utils appstream libedit-dev
  xdotool x11-apps
  dpkg-dev lintian
)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
if ! "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
