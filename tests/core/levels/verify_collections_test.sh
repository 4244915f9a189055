#!/usr/bin/env bash
# Every level of every text collection in a levels folder verifies from the
# collection with its reference solution through kratovan-tool verify, with the
# moves and pushes of the folder's manifest, at any size. Level k of NAME.sok is
# the k-th manifest row of NAME, whose solution is NAME/NNNN.sol. A level that
# its solution solves before the last move (one that starts solved) is counted
# apart. Prints one line per collection: levels, verified, the largest size.
# Usage: verify_collections_test.sh TOOL LEVELS_FOLDER
set -u
tool=$1
levels=$2
manifest=$levels/manifest.tsv
[ -r "$manifest" ] || { echo "FAIL: no manifest in $levels"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
collections=0
for collection in "$levels"/*.sok; do
  name=$(basename "$collection" .sok)
  rows=$(awk -F'\t' -v c="$name" 'NR > 1 && $1 == c' "$manifest")
  [ -n "$rows" ] || continue
  collections=$((collections + 1))
  count=$("$tool" info "$collection" | sed -n 's/^levels: //p')
  expected=$(printf '%s\n' "$rows" | wc -l)
  [ "$count" = "$expected" ] ||
    { echo "FAIL: $name.sok holds $count levels, the manifest $expected"; failures=$((failures + 1)); }
  level=0 verified=0 early=0 largest=0 largestSize=
  while IFS=$'\t' read -r _ number width height _ moves pushes _; do
    level=$((level + 1))
    result=$("$tool" verify "$collection" "$level" "$levels/$name/$number.sol" 2>"$work/err.txt")
    status=$?
    if [ "$status" -eq 0 ] && [ "$result" = "solved moves=$moves pushes=$pushes" ]; then
      verified=$((verified + 1))
    elif [ "$status" -eq 0 ] && grep -q "moves of the solution left" "$work/err.txt"; then
      early=$((early + 1))
    else
      echo "FAIL: $name.sok level $level ($number.sol): exit $status, \"$result\" $(cat "$work/err.txt"), manifest moves=$moves pushes=$pushes"
      failures=$((failures + 1))
    fi
    if [ $((width * height)) -gt "$largest" ]; then largest=$((width * height)) largestSize="$width x $height"; fi
  done <<<"$rows"
  echo "$name.sok: $level levels, $verified verified with the manifest's moves and pushes, $early solved early; largest $largestSize"
done
[ "$collections" -gt 0 ] || { echo "FAIL: no collection with manifest rows in $levels"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "every level verified"
exit $((failures > 0))
