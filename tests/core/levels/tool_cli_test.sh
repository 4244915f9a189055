#!/usr/bin/env bash
# kratovan-tool from the command line: exit codes, output lines, one-line
# errors naming the file, and no output file left behind by a failed command.
# Usage: tool_cli_test.sh TOOL SOURCE_DIR
set -u
tool=$(realpath "$1")
levels=$(realpath "$2")/levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

source "$(dirname "$levels")/tests/support/cli_expect.sh"

printf '####\n#@$.#\n#####\nTitle: One\n\n#####\n#@$ .#\n######\nAuthor: Me\n' > good.sok
printf '#####\n#@$.#\n#####\n\n#####\n# $.#\n#####\nTitle: Lost\n' > bad.sok
# Binary garbage: every byte value but '#' (so no line can read as a board row), twelve times.
for round in 1 2 3 4 5 6 7 8 9 10 11 12; do
  for byte in $(seq 255 -1 0); do
    [ "$byte" -eq 35 ] || printf "\\$(printf '%03o' "$byte")"
  done
done > garbage.bin
: > empty.sok

expect 0 "" "" -- import good.sok -o good.dat --title "Good Pack"
expect 0 "^title: Good Pack$" "" -- info good.dat
expect 0 "^    2  6x3 +1 +1  Me +Level 2$" "" -- info good.dat
expect 0 "^Title: One$" "" -- export good.dat
"$tool" export good.dat > exported.sok && "$tool" import exported.sok -o again.dat &&
  cmp -s good.dat again.dat || { echo "FAIL: import(export(pack)) differs"; failures=$((failures + 1)); }

expect 1 "" "bad.sok: level 2 \"Lost\" \(line 5\): no keeper; nothing written" -- import bad.sok -o bad.dat
[ -e bad.dat ] && { echo "FAIL: refused import left bad.dat"; failures=$((failures + 1)); }
expect 0 "" "skipped: bad.sok: level 2 \"Lost\"" -- import bad.sok -o bad.dat --skip-bad
expect 1 "" "garbage.bin: no levels found" -- import garbage.bin -o g.dat
expect 1 "" "empty.sok: no levels found" -- import empty.sok -o g.dat
expect 2 "" "cannot open file \"missing.sok\"" -- import missing.sok -o g.dat
expect 2 "" "longer than 29" -- import good.sok -o g.dat --title "$(printf 'x%.0s' {1..30})"
expect 2 "" "nowhere/g.dat" -- import good.sok -o nowhere/g.dat
[ -e g.dat ] && { echo "FAIL: failed imports left g.dat"; failures=$((failures + 1)); }
expect 2 "" "missing.dat" -- info missing.dat
expect 2 "" "garbage.bin" -- export garbage.bin

expect 0 "^solved moves=1 pushes=1$" "" -- verify good.dat 1 r
expect 0 "^solved moves=2 pushes=2$" "" -- verify --strict good.dat 2 RR
expect 1 "^not solved moves=1 pushes=1$" "" -- verify good.dat 2 R
expect 1 "^invalid move 2: a wall is in the way$" "" -- verify good.dat 2 ru
expect 1 "^invalid move 1: 'r' walks but the move pushes a box$" "" -- verify --strict good.dat 1 r
expect 1 "" "solution \"3\": count without a move after it at character 1" -- verify good.dat 1 3
expect 2 "" "cannot open file \"nosuch.sol\"" -- verify good.dat 1 nosuch.sol
expect 2 "" "level \"3\" is not in \"good.dat\"" -- verify good.dat 3 r
expect 2 "" "usage|needs" -- verify good.dat 1

printf '2(r)\n' > two.sol
expect 0 "^solved moves=2 pushes=2$" "" -- movie good.dat 2 two.sol -o two.mov
[ "$(cat two.mov)" = "77" ] || { echo "FAIL: movie bytes $(cat two.mov)"; failures=$((failures + 1)); }
expect 0 "^RR$" "" -- lurd two.mov
expect 0 "^solved moves=2 pushes=2$" "" -- verify --strict good.dat 2 two.mov
expect 1 "" "not solved moves=1 pushes=1; no movie written" -- movie good.dat 2 r -o one.mov
expect 1 "" "invalid move 1: a wall is in the way; no movie written" -- movie good.dat 2 u -o one.mov
[ -e one.mov ] && { echo "FAIL: failed movie left one.mov"; failures=$((failures + 1)); }
printf '129' > bad.mov
expect 1 "" "bad.mov: byte 3 is no move code" -- lurd bad.mov
expect 1 "" "garbage.bin" -- lurd garbage.bin
expect 2 "" "unknown command" -- frobnicate
expect 2 "" "unknown option" -- info --bogus good.dat
expect 2 "" "no command" --

# The bundled solutions, checked end to end on one level of each collection.
"$tool" import "$levels/gri.sok" -o gri.dat --title Gri 2>/dev/null
expect 0 "^solved moves=" "" -- verify gri.dat 1 "$levels/gri/0003.sol"
ls ./*.tmp >/dev/null 2>&1 && { echo "FAIL: temporary files left"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all kratovan-tool checks passed"
exit $((failures > 0))
