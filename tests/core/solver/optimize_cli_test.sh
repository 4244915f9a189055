#!/usr/bin/env bash
# kratovan-tool optimize on a small collection: the best of a level's Solution
# sections shortened by pushes or by moves and proven optimal, a level without
# a usable solution, -o writing solutions that verify and read back as the
# starting point of a second run (which keeps them), bad usage as one line.
# Usage: optimize_cli_test.sh TOOL SOURCE_DIR
set -u
tool=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export KRATOVAN_HOME="$work"  # no records of the player here
failures=0
source "$source_dir/tests/support/cli_expect.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1: a detour of walks (7 moves, 3 pushes) and a push back and forth (13, 5);
# the best is 3 moves, 3 pushes. 2: its only "solution" does not solve it.
# 3: no solution at all.
{
  printf 'Title: Fixture\n\n'
  printf '#######\n#     #\n#@$  .#\n#     #\n#######\nTitle: Padded\n\n'
  printf 'Solution (moves 13, pushes 5)\nRRurrdLulldRR\n\nSolution\nudud\nRRR\n\n'
  printf '######\n#@$ .#\n######\n\nSolution\nR\n\n'
  printf '######\n#@$ .#\n######\n'
} > fix.sok

expect 0 "^level 1: improved moves 7 -> 3, pushes 3 -> 3, proven push-optimal seconds=" "" -- optimize fix.sok 1
expect 0 "^level 1: improved moves 7 -> 3, pushes 3 -> 3, proven move-optimal " "" -- optimize fix.sok 1 --metric moves
expect 1 "^level 2: not optimized: no solution of the level to start from$" "" -- optimize fix.sok 2
expect 1 "^level 3: not optimized: no solution of the level to start from$" "" -- optimize fix.sok 3
"$tool" optimize fix.sok --time-limit 5 -o out.sok > run.txt
[ $? -eq 1 ] || fail "a run with levels without solutions did not exit 1"
grep -qE '^optimized 1/3: improved 1, proven optimal 1$' run.txt || fail "no summary: $(cat run.txt)"
grep -qE '^moves 7 -> 3, pushes 3 -> 3$' run.txt || fail "no totals: $(cat run.txt)"
# The solution written replays by the game's rules, and a second run keeps it.
lurd=$(grep -A1 '^Solution (moves 3, pushes 3)$' out.sok | tail -n 1)
[ "$lurd" = "RRR" ] || fail "the solution written is \"$lurd\": $(cat out.sok)"
expect 0 "solved" "" -- verify out.sok 1 "$lurd"
expect 0 "^level 1: kept moves 3 -> 3, pushes 3 -> 3, proven push-optimal " "" -- optimize out.sok 1

# Bad usage: one line on standard error, exit 2.
while IFS='|' read -r pattern args; do
  # shellcheck disable=SC2086
  expect 2 "" "$pattern" -- optimize $args
done <<'TABLE'
optimize needs COLLECTION|
--metric needs pushes or moves, not "steps"|fix.sok --metric steps
--time-limit needs a number of seconds above 0, not "0"|fix.sok --time-limit 0
level "4" is not in "fix.sok" \(levels 1..3\)|fix.sok 4
unknown option "--movie"|fix.sok --movie
cannot open file "missing.sok"|missing.sok
TABLE

[ "$failures" -eq 0 ] && echo "all optimize checks passed"
exit $((failures > 0))
