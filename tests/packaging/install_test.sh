#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of it: the three
# programs, the menu entry and the software-centre description (both valid), the icons, the
# compressed manual pages, and the copyright and changelog.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
need() {
  if [ ! -e "$prefix/$1" ]; then
    echo "missing after install: $1"
    status=1
  fi
}
for program in numiko numiko-calc numiko-run; do
  need "bin/$program"
  need "share/man/man1/$program.1.gz"
done
need share/doc/numiko/copyright
need share/doc/numiko/changelog.Debian.gz
need share/applications/org.numiko.Numiko.desktop
need share/metainfo/org.numiko.Numiko.metainfo.xml
need share/icons/hicolor/scalable/apps/org.numiko.Numiko.svg
for size in 16 24 32 48 64 128 256; do
  need "share/icons/hicolor/${size}x${size}/apps/org.numiko.Numiko.png"
done

desktop-file-validate "$prefix/share/applications/org.numiko.Numiko.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/org.numiko.Numiko.metainfo.xml" || status=1
"$prefix/bin/numiko-calc" "1 + 2" | grep -qx 3 || { echo "installed numiko-calc does not answer"; status=1; }
exit $status
