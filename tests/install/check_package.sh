#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and checks it:
# lintian reports no error (every tag it gives is printed, warnings and
# information included), the package names the configured maintainer, and it
# carries the machine-readable copyright and the changelog. Exits 77 (skipped)
# when cpack or lintian is missing; scripts/setup.sh installs lintian.
# Arguments: BUILD_DIR MAINTAINER
set -uo pipefail

build=$1 maintainer=$2
command -v lintian >/dev/null 2>&1 || { echo "SKIP: lintian is not installed (scripts/setup.sh installs it)"; exit 77; }
cpack=$(dirname "$(command -v cmake)")/cpack
[ -x "$cpack" ] || { echo "SKIP: cpack not found"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

echo "== cpack"
(cd "$build" && "$cpack" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log"; echo "FAIL: cpack failed" >&2; exit 1; }
deb=$(ls "$tmp"/*.deb 2>/dev/null | head -n 1)
[ -f "$deb" ] || { cat "$tmp/cpack.log"; echo "FAIL: cpack made no .deb" >&2; exit 1; }

echo "== control fields"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
  fail "Maintainer is \"$(dpkg-deb -f "$deb" Maintainer)\", not \"$maintainer\""
contents=$(dpkg-deb -c "$deb")
for path in ./usr/share/doc/kratovan/copyright ./usr/share/doc/kratovan/changelog.gz \
            ./usr/share/games/kratovan/skins/garden.png; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
# Extracted whole first: a pipe closed after the first line would kill dpkg-deb
# and fail the pipeline, as pipefail is on.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/kratovan/copyright >"$tmp/copyright" 2>/dev/null
head -n 1 "$tmp/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"

echo "== lintian"
# Informational tags too, so that the log lists everything lintian noticed.
lintian --info --display-info --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
status=$?
grep -E '^[EWIPX]: ' "$tmp/lintian.log" || echo "(no tags)"
if grep -q '^E: ' "$tmp/lintian.log"; then
  fail "lintian reports errors"
elif [ "$status" -ne 0 ] && ! grep -q '^[WIPX]: ' "$tmp/lintian.log"; then
  cat "$tmp/lintian.log"
  fail "lintian failed (exit status $status)"
fi

[ "$failures" -eq 0 ] && echo "OK: the package passes lintian without errors" && exit 0
exit 1
