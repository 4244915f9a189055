#!/usr/bin/env bash
# Writes the screenshots of this tree (title screen, game screen, movie panel at
# 640x480, 800x600, 1280x720 and 1920x1080) and compares them pixel by pixel with
# those in EXPECTED_DIR, written the same way from another tree (for example
# from the commit before a change that must not change what a player sees):
#   scripts/screenshots.sh /tmp/before          # on the old commit
#   scripts/compare_screenshots.sh /tmp/before  # on the new one
# Exits 1 unless every picture is identical. Uses an existing build (build/, or
# KRATOVAN_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KRATOVAN_BUILD:-$root/build}
[ $# -eq 1 ] || { echo "usage: scripts/compare_screenshots.sh EXPECTED_DIR" >&2; exit 2; }
actual=$(mktemp -d)
trap 'rm -rf "$actual"' EXIT
"$root/scripts/screenshots.sh" "$actual" 2>/dev/null
"$build/tests/window/ui/kratovan_screenshots" --compare "$1" "$actual"
