#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what a packager checks: the
# dependencies computed from the programs (with the versions their symbols need), the
# maintainer and the description, the copyright and changelog, compressed manual pages, the
# distribution's hardening in every program, and, where lintian is installed, no errors.
set -euo pipefail
build=${1:?usage: package_test.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(find "$work" -maxdepth 1 -name 'numiko_*.deb' | head -1)
if [ -z "$deb" ]; then
  echo "cpack made no package"
  exit 1
fi

status=0
fail() {
  echo "$1"
  status=1
}

depends=$(dpkg-deb -f "$deb" Depends)
for need in 'libc6 (>= ' 'libstdc++6 (>= ' 'libgcc-s1' 'libqt6widgets6' 'qt6-qpa-plugins' \
  'fonts-nanum' 'fonts-dejavu-core'; do
  [[ $depends == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer == *localhost* || $maintainer != *@* ]] && fail "placeholder maintainer: $maintainer"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "the description is one line"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/share/doc/numiko/copyright ./usr/share/doc/numiko/changelog.Debian.gz \
  ./usr/share/man/man1/numiko.1.gz ./usr/share/man/man1/numiko-calc.1.gz \
  ./usr/share/man/man1/numiko-run.1.gz; do
  grep -qxF "$file" <<<"$contents" || fail "missing from the package: $file"
done
grep -q '\.1$' <<<"$contents" && fail "uncompressed manual pages: $(grep '\.1$' <<<"$contents")"

dpkg-deb -x "$deb" "$work/root"
for program in numiko numiko-calc numiko-run; do
  elf="$work/root/usr/bin/$program"
  dynamic=$(readelf -d "$elf")
  grep -q 'BIND_NOW' <<<"$dynamic" || fail "$program: not linked with -z now"
  grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$program: not position-independent"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$program: no read-only relocations"
  symbols=$(readelf --dyn-syms -W "$elf")
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program: no stack protector"
  grep -q '__[a-z]*_chk' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
    fail "$program: no checked string or memory calls (fortify)"
done

if command -v lintian >/dev/null; then
  # Errors fail the test; warnings are shown for the packager.
  lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
fi
exit $status
