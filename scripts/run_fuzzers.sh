#!/usr/bin/env bash
# The fuzz stage of test.sh: installs the clang toolchain when missing, builds
# the libFuzzer targets (core only, clang) in build-fuzz/ and runs each for
# KRATOVAN_FUZZ_SECONDS seconds (default 20; 0 skips all of it), several at a
# time. A crash, a leak or a hang fails the run and leaves the input in
# build-fuzz/artifacts/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
jobs=$(kratovan_jobs)

# Runs fuzz target $1 for $fuzz_seconds seconds with extra seed folders "${@:2}";
# a crash, a leak or an input taking over 10 s fails it, and the input is kept
# as build-fuzz/artifacts/$1-*. Writes the exit status to logs/$1.rc.
run_fuzz_target() {
  local target=$1
  shift
  mkdir -p "$fuzz/corpus/$target"
  local status=0
  UBSAN_OPTIONS=print_stacktrace=1 "$fuzz/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -timeout=10 \
    -artifact_prefix="$fuzz/artifacts/$target-" -print_final_stats=1 \
    "$fuzz/corpus/$target" "$KRATOVAN_ROOT/fuzz/corpus/$target" "$@" >"$fuzz/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$fuzz/logs/$target.rc"
}

fuzz_seconds=${KRATOVAN_FUZZ_SECONDS:-20}
if [ "$fuzz_seconds" != 0 ]; then
  kratovan_install_deps clang libclang-rt-dev || echo "warning: the fuzzing toolchain could not be installed" >&2
fi
if [ "$fuzz_seconds" = 0 ]; then
  echo "== fuzzing skipped (KRATOVAN_FUZZ_SECONDS=0)"
elif ! command -v clang++ >/dev/null 2>&1; then
  echo "== fuzzing skipped: clang++ not found"
else
  echo "== fuzz build (core, libFuzzer + address + undefined)"
  fuzz=$KRATOVAN_ROOT/build-fuzz
  kratovan_configure_and_build "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRATOVAN_CORE_ONLY=ON \
    -DKRATOVAN_FUZZ=ON -DKRATOVAN_BUILD_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
  mkdir -p "$fuzz/artifacts" "$fuzz/logs"
  rm -f "$fuzz"/logs/*.rc
  levels=$KRATOVAN_ROOT/levels
  targets=(pack_reader movie_loader text_collection lurd navigation records_file solver)
  echo "== fuzzing: ${#targets[@]} targets, ${fuzz_seconds} s each, up to $jobs at a time"
  running=0
  for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
    running=$((running + 1))
    case $target in
      text_collection) run_fuzz_target "$target" "$levels/microban01" "$levels/gri" & ;;
      lurd) run_fuzz_target "$target" "$levels/microban01" & ;;
      *) run_fuzz_target "$target" & ;;
    esac
  done
  wait
  failed=()
  for target in "${targets[@]}"; do
    status=$(cat "$fuzz/logs/$target.rc" 2>/dev/null || echo missing)
    if [ "$status" = 0 ]; then
      echo "fuzz_$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$fuzz/logs/$target.log" | grep -o '[0-9]*$') inputs, no findings"
    else
      failed+=("$target")
      echo "fuzz_$target FAILED (exit status $status); log: $fuzz/logs/$target.log"
      grep -E 'ERROR|SUMMARY|check failed|Test unit written' "$fuzz/logs/$target.log" | head -8 || true
    fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "error: fuzzing found problems in: ${failed[*]}; the inputs are in $fuzz/artifacts/" >&2
    exit 1
  fi
fi
