#!/usr/bin/env bash
# Builds everything and runs the whole suite: the normal build's tests, then the
# core and its tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target for KRATOVAN_FUZZ_SECONDS seconds (default 20, 0 skips
# them and the clang toolchain they need; see the README's Fuzzing section).
# Every build folder is configured on every run. Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
kratovan_install_deps
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
jobs=$(kratovan_jobs)

echo "== build"
kratovan_build
echo "== tests"
ctest --test-dir "$KRATOVAN_BUILD" --output-on-failure -j "$jobs"

echo "== sanitizer build (core, address + undefined)"
asan=$KRATOVAN_ROOT/build-asan
kratovan_configure_and_build "$asan" -DCMAKE_BUILD_TYPE=Debug -DKRATOVAN_CORE_ONLY=ON \
  -DKRATOVAN_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$asan" --output-on-failure -j "$jobs"

"$KRATOVAN_ROOT/scripts/run_fuzzers.sh"
echo "== all tests passed"
