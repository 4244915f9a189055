#!/usr/bin/env bash
# Writes the screenshots of the title screen, a game screen and the movie panel
# for the four usual screen sizes into OUTPUT_DIR/<width>x<height>/ (from an
# existing build, build/ unless KRATOVAN_BUILD names another).
#   scripts/screenshots.sh OUTPUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KRATOVAN_BUILD:-$root/build}
program=$build/tests/window/ui/kratovan_screenshots
[ $# -eq 1 ] || { echo "usage: scripts/screenshots.sh OUTPUT_DIR" >&2; exit 2; }
[ -x "$program" ] || { echo "error: $program not built (run ./test.sh or cmake --build)" >&2; exit 1; }
for size in 640x480 800x600 1280x720 1920x1080; do
  "$program" "$1/$size" "$size"
done
