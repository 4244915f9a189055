#!/usr/bin/env bash
# kratovan-tool solve on a small collection: a line per level (solved,
# unsolvable, stopped at the time or memory limit, a level the solver cannot
# take), the summary and the exit codes; bad usage as one line; -o writing a
# collection that reads back as the same levels with solutions that verify;
# --movie writing the movie the movie command would, keeping an existing one
# unless --force, and reporting the levels a movie cannot hold; Ctrl+C.
# Usage: solve_cli_test.sh TOOL SOURCE_DIR
set -u
tool=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
source "$source_dir/tests/support/cli_expect.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1 solvable, 2 unsolvable (its box starts in a corner), 3 too hard to solve in
# a moment (Microban II level 131), 4 solvable but wider than a movie's board,
# 5 without a keeper.
{
  printf 'Title: Fixture\nAuthor: Tester\n\n'
  printf '#######\n#@ $ .#\n#  $ .#\n#######\nTitle: Two boxes\n\n'
  printf 'Cornered\n######\n#@  $#\n#.   #\n######\nAuthor: Someone\n\n'
  printf '            ####\n          ###  ###\n         ##.$.   #\n        ##.$.$$. #\n       ##.$.$$.$##\n      ##.$.$$.$.#\n     ##.$.$$.$.##\n    ##.$.$$.$.##\n   ##.$.$$.$.##\n  ##.$.$$.$.##\n ##.$.$$.$.##\n##.$.$$.$.##\n#.$.$$.$.##\n## $$.$.##\n #@  $.##\n ####.##\n    ###\n\n'
  printf '#################\n#@ $           .#\n#################\nTitle: Wide\n\n'
  printf '#####\n# $.#\n#####\n'
} > fix.sok
solved_line='^level 1: solved moves=[0-9]+ pushes=[0-9]+ seconds=[0-9.]+ expansions=[0-9]+ peak=[0-9.]+MB$'

# The lines and exit codes of each kind of level.
expect 0 "$solved_line" "" -- solve fix.sok 1
expect 0 "^solved 1/1, total [0-9.]+ s$" "" -- solve fix.sok 1
expect 1 "^level 2: unsolvable seconds=" "" -- solve fix.sok 2
expect 1 "^level 3: unsolved: limit reached \(time\) seconds=" "" -- solve fix.sok 3 --time-limit 0.05
expect 1 "^level 3: unsolved: limit reached \(memory\) seconds=" "" -- solve fix.sok 3 --memory 1
expect 1 "^level 5: not solved: the level has no keeper$" "" -- solve fix.sok 5
expect 0 "^level 4: solved moves=13 pushes=12 " "" -- solve fix.sok 4 --threads 3
expect 1 "^solved 2/3, total" "" -- solve fix.sok 1-2 4
"$tool" solve fix.sok 2 1 4-5 3 --time-limit 0.05 > run.txt
[ "$(cut -d: -f1 run.txt | head -5 | tr '\n' ' ')" = "level 2 level 1 level 4 level 5 level 3 " ] ||
  fail "levels not run in the order asked: $(cut -d: -f1 run.txt | tr '\n' ' ')"
grep -qE '^moves [0-9]+, pushes [0-9]+, expansions [0-9]+, peak memory median [0-9.]+ MB, max [0-9.]+ MB$' run.txt ||
  fail "no totals line: $(tail -n 1 run.txt)"
[ "$(wc -l < run.txt)" -eq 7 ] || fail "not one line per level, the summary and the totals: $(cat run.txt)"
# The same level and limits on one thread give the same solution every run.
"$tool" solve fix.sok 1 -o first.sok > /dev/null && "$tool" solve fix.sok 1 -o second.sok > /dev/null
cmp -s first.sok second.sok || fail "two runs of one level gave different solutions"

# Bad usage and bad input: one line on standard error, exit 2, nothing solved.
printf 'no levels here\n' > empty.sok
{ printf '\0\0Empty\r'; head -c 24 /dev/zero; } > empty.dat
while IFS='|' read -r pattern args; do
  # shellcheck disable=SC2086
  expect 2 "" "$pattern" -- solve $args
done <<'TABLE'
solve needs COLLECTION|
cannot open file "missing.sok"|missing.sok
empty.sok: no levels found|empty.sok
empty.dat: no levels found|empty.dat
missing.dat|missing.dat
level "0" is not in "fix.sok" \(levels 1..5\)|fix.sok 0
level "6" is not in "fix.sok"|fix.sok 1 6
level "3-2" is not in|fix.sok 3-2
level "2-9" is not in|fix.sok 2-9
level "x" is not in|fix.sok x
--time-limit needs a number of seconds above 0, not "0"|fix.sok --time-limit 0
--time-limit needs a number of seconds above 0, not "-1"|fix.sok --time-limit -1
--time-limit needs a number of seconds above 0, not "inf"|fix.sok --time-limit inf
--time-limit needs a number of seconds above 0, not "5s"|fix.sok --time-limit 5s
--memory needs a whole number of megabytes from 1 to 1048576, not "0"|fix.sok --memory 0
--memory needs a whole number of megabytes from 1 to 1048576, not "1.5"|fix.sok --memory 1.5
--memory needs a whole number of megabytes|fix.sok --memory 99999999999999999999
--threads needs a whole number from 1 to 256, not "0"|fix.sok --threads 0
--threads needs a whole number from 1 to 256, not "257"|fix.sok --threads 257
--time-limit needs a value|fix.sok --time-limit
-o needs a value|fix.sok -o
--force goes with --movie|fix.sok 1 --force
unknown option "--fast"|fix.sok --fast
TABLE
[ -d fix ] && fail "a refused run made the movie folder"

# -o: the collection with a solution after each solved level, as text that
# reads back as the same levels; each solution solves its level.
expect 1 "^solved 2/5" "" -- solve fix.sok --time-limit 0.05 -o solved.sok
[ "$(grep -c '^Solution (moves [0-9]*, pushes [0-9]*)$' solved.sok)" -eq 2 ] ||
  fail "not one solution section per solved level: $(grep '^Solution' solved.sok)"
"$tool" import fix.sok -o fix.dat --skip-bad 2>/dev/null && "$tool" import solved.sok -o solved.dat --skip-bad 2>/dev/null
cmp -s fix.dat solved.dat || fail "the written collection does not read back as the same levels"
expect 2 "" "level \"6\" is not in \"solved.sok\" \(levels 1..5\)" -- solve solved.sok 6
solution_of() { grep -A1 '^Solution' "$1" | grep -v '^Solution\|^--' | sed -n "$2p"; }
counts_of() { grep '^Solution' "$1" | sed -n "$2p" | sed 's/Solution (moves \([0-9]*\), pushes \([0-9]*\))/moves=\1 pushes=\2/'; }
expect 0 "^solved $(counts_of solved.sok 1)$" "" -- verify --strict fix.dat 1 "$(solution_of solved.sok 1)"
# A pack in, its export's text out, the same solutions.
expect 0 "^solved 1/1" "" -- solve fix.dat 1 -o from-pack.sok
grep -qx 'Title: Two boxes' from-pack.sok || fail "the pack's level lost its title"
[ "$(solution_of from-pack.sok 1)" = "$(solution_of solved.sok 1)" ] || fail "the pack's level got another solution"
expect 0 "^solved $(counts_of from-pack.sok 1)$" "" -- verify --strict fix.dat 1 "$(solution_of from-pack.sok 1)"
expect 2 "$solved_line" "nowhere/out.sok" -- solve fix.sok 1 -o nowhere/out.sok
[ -e nowhere ] && fail "a failed -o made a folder"

# --movie: NAME/ZEVAnnnn.MOV, the bytes the movie command writes for the solution.
expect 0 "$solved_line" "" -- solve fix.sok 1 --movie
"$tool" movie fix.dat 1 "$(solution_of solved.sok 1)" -o reference.mov > /dev/null
cmp -s fix/ZEVA0001.MOV reference.mov || fail "the movie differs from the movie command's"
printf '7' > fix/ZEVA0001.MOV
expect 0 "$solved_line" "level 1: no movie written: fix/ZEVA0001.MOV exists; kept \(--force replaces it\)" -- \
  solve fix.sok 1 --movie
[ "$(cat fix/ZEVA0001.MOV)" = 7 ] || fail "an existing movie was replaced without --force"
expect 0 "$solved_line" "" -- solve fix.sok 1 --movie --force
cmp -s fix/ZEVA0001.MOV reference.mov || fail "--force did not replace the movie"
# A level wider than a pack's board has its movie on a board of its own size.
expect 0 "^level 4: solved" "" -- solve fix.sok 4 --movie -o wide.sok
"$tool" movie fix.sok 4 "$(solution_of wide.sok 1)" -o wide.mov > /dev/null
cmp -s fix/ZEVA0004.MOV wide.mov || fail "the movie of a level wider than a pack's board differs from the movie command's"
expect 1 "^level 2: unsolvable" "" -- solve fix.sok 2 --movie
[ -e fix/ZEVA0002.MOV ] && fail "a movie was written for an unsolvable level"
mkdir pack && (cd pack && "$tool" solve ../fix.dat 1 --movie > /dev/null) && cmp -s pack/fix/ZEVA0001.MOV reference.mov ||
  fail "the movie of a pack's level differs"
mkdir blocked && touch blocked/fix
cd blocked && expect 2 "$solved_line" "level 1: no movie written: Cannot create folder \"fix\"" -- solve ../fix.sok 1 --movie
cd "$work" || exit 1
# A solution longer than the 5000 moves a pack's movie holds: a box pushed
# twice through a two-wide winding corridor of 64 x 64 cells, whose history
# holds it.
awk 'BEGIN {
  for (y = 0; y < 64; y++) for (x = 0; x < 64; x++) g[y, x] = "#"
  for (i = 0; i < 21; i++) {
    for (x = 1; x < 63; x++) { g[1 + 3 * i, x] = " "; g[2 + 3 * i, x] = " " }
    if (i < 20) { x = (i % 2 == 0) ? 61 : 1; g[3 + 3 * i, x] = " "; g[3 + 3 * i, x + 1] = " " }
  }
  g[1, 3] = "."; g[1, 4] = "."; g[2, 1] = "@"; g[61, 60] = "$"; g[61, 58] = "$"
  for (y = 0; y < 64; y++) { row = ""; for (x = 0; x < 64; x++) row = row g[y, x]; print row }
}' > long.sok
expect 0 "^level 1: solved moves=[0-9]{4} " "" -- solve long.sok --movie
"$tool" lurd long.sok 1 long/ZEVA0001.MOV > /dev/null || fail "the long level's movie does not replay"

# Ctrl+C stops the level under way and ends the run with what was found; an
# interrupt ignored from the start (a background job) stays ignored.
start=$SECONDS
timeout --preserve-status -s INT 1 env --default-signal=INT "$tool" solve fix.sok 1 3 2 --time-limit 60 -o cut.sok >int.txt 2>int.err
code=$?
[ "$code" -eq 1 ] || fail "interrupted run exited $code"
[ $((SECONDS - start)) -lt 20 ] || fail "the interrupt took $((SECONDS - start)) s"
grep -q "^level 3: unsolved: limit reached (cancelled) " int.txt || fail "no cancelled line: $(cat int.txt)"
grep -q "^level 2" int.txt && fail "a level after the interrupt was run"
grep -q "^solved 1/3, total" int.txt || fail "no summary after the interrupt: $(cat int.txt)"
[ "$(cat int.err)" = "kratovan-tool: interrupted; 1 of 3 levels not tried" ] || fail "interrupt message: $(cat int.err)"
[ "$(grep -c '^Solution' cut.sok)" -eq 1 ] || fail "-o after the interrupt lacks the solution found"
timeout -s INT 0.3 env --ignore-signal=INT "$tool" solve fix.sok 3 --time-limit 1.5 >ignored.txt 2>&1
grep -q "^level 3: unsolved: limit reached (time) " ignored.txt || fail "an ignored interrupt cancelled: $(cat ignored.txt)"

[ -z "$(find . -name '*.tmp')" ] || fail "temporary files left: $(find . -name '*.tmp')"
[ "$failures" -eq 0 ] && echo "all kratovan-tool solve checks passed"
exit $((failures > 0))
