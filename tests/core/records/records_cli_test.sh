#!/usr/bin/env bash
# kratovan-tool records: the records of the working directory that the launcher
# would choose, listed one level a line; --export writing the collection with
# its best solutions in a text that reads back as the same pack and whose
# solutions solve their levels; errors as one line naming the file.
# Usage: records_cli_test.sh TOOL RECORDS_SEED SOURCE_DIR
set -u
tool=$(realpath "$1")
seed=$(realpath "$2")
source_dir=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
source "$source_dir/tests/support/cli_expect.sh"
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

export KRATOVAN_HOME=$work/home
home=$KRATOVAN_HOME
mkdir -p "$home"
{
  printf 'Title: Rooms\n\n#####\n#@$.#\n#####\nTitle: One\nAuthor: Ann\n\n'
  printf '#######\n#   ###\n#   $ #\n#@  . #\n#######\nTitle: Two\n\n'
  printf '#######\n#@ $ .#\n#######\nTitle: Three\n'
} > rooms.sok
"$tool" import rooms.sok -o "$home/rooms.dat" || fail "import rooms.sok"

# No records yet: nothing listed, and no file made.
expect 0 "" "no records yet: \"$home/records.db\" does not exist" -- records
[ -e "$home/records.db" ] && fail "listing made a records file"

# Level 2 has a best by moves (14/5) and another best by pushes (16/3); level
# 3's second solution is better in both.
"$seed" "$home/records.db" "$home/rooms.dat" 1 R || fail "seed level 1"
"$seed" "$home/records.db" "$home/rooms.dat" 2 rrrruLdlluurDldR || fail "seed level 2, by pushes"
"$seed" "$home/records.db" "$home/rooms.dat" 2 rrrruLLulDldRR || fail "seed level 2, by moves"
"$seed" "$home/records.db" "$home/rooms.dat" 3 rlrRR || fail "seed level 3"
"$seed" "$home/records.db" "$home/rooms.dat" 3 rRR || fail "seed level 3 again"
# A level of another collection.
"$tool" import rooms.sok -o other.dat --title Other && "$seed" "$home/records.db" other.dat 1 R ||
  fail "seed other.dat"

expect 0 "^collection +level +by moves +by pushes +board$" "" -- records
expect 0 "^rooms.dat +2 +14/5 +16/3 +[0-9a-f]{16}$" "" -- records rooms.dat
[ "$(grep -c '^rooms.dat ' out.txt)" -eq 3 ] || fail "records rooms.dat lists $(grep -c '^rooms.dat ' out.txt) levels"
grep -q '^other.dat' out.txt && fail "records rooms.dat lists other.dat"
expect 0 "^rooms.dat +3 +3/2 +3/2 " "" -- records rooms
expect 0 "^other.dat +1 +1/1 +1/1 " "" -- records
expect 0 "^collection" "" -- records none.dat
[ "$(wc -l <out.txt)" -eq 1 ] || fail "records none.dat lists levels"

# Export: every level with its Title/Author lines, then its solution sections.
expect 0 "" "" -- records --export rooms.dat -o rooms-solved.sok
grep -qx 'Solution (moves 1, pushes 1)' rooms-solved.sok || fail "no section for level 1"
sections=$(grep -c '^Solution' rooms-solved.sok)
[ "$sections" -eq 4 ] || fail "not one section per best: $sections"
solution_after() { grep -A1 -x "$1" rooms-solved.sok | tail -n 1; }
[ "$(solution_after 'Solution (moves 14, pushes 5)')" = rrrruLLulDldRR ] || fail "level 2's best by moves"
[ "$(solution_after 'Solution (moves 16, pushes 3)')" = rrrruLdlluurDldR ] || fail "level 2's best by pushes"
"$tool" import rooms-solved.sok -o again.dat || fail "the export does not import"
cmp -s again.dat "$home/rooms.dat" || fail "the export reads back as another pack"
# Every section's moves solve the level it follows (level k ends at its k-th "Author:" line).
awk '/^Author: /{level++} /^Solution/{getline; print level, $0}' rooms-solved.sok > sections.txt
[ "$(wc -l <sections.txt)" -eq 4 ] || fail "sections.txt: $(cat sections.txt)"
while read -r level moves; do
  "$tool" verify --strict again.dat "$level" "$moves" >/dev/null ||
    fail "the exported $moves does not solve level $level"
done < sections.txt

# A text collection the game plays directly: its records are keyed by its file
# name, and the export is the text as it was read with the sections after the
# levels solved.
cp rooms.sok "$home/rooms.sok"
"$seed" "$home/records.db" "$home/rooms.sok" 2 rrrruLLulDldRR || fail "seed rooms.sok level 2"
expect 0 "" "" -- records --export rooms.sok -o text-solved.sok
[ "$(grep -c '^Solution' text-solved.sok)" -eq 1 ] || fail "rooms.sok's export: $(grep '^Solution' text-solved.sok)"
grep -A1 -x 'Solution (moves 14, pushes 5)' text-solved.sok | tail -n 1 | grep -qx rrrruLLulDldRR ||
  fail "rooms.sok's export lacks level 2's solution"
"$tool" import text-solved.sok -o text-again.dat || fail "rooms.sok's export does not import"
cmp -s text-again.dat "$home/rooms.dat" || fail "rooms.sok's export reads back as other levels"
expect 0 "^solved moves=14 pushes=5" "" -- verify --strict text-solved.sok 2 rrrruLLulDldRR

# An edited level loses its records; the others keep theirs.
sed 's/#@ \$ \.#/#@\$  .#/' rooms.sok > edited.sok
cmp -s rooms.sok edited.sok && fail "edited.sok is not edited"
"$tool" import edited.sok -o "$home/rooms.dat" || fail "import edited.sok"
expect 0 "" "" -- records --export rooms -o edited-solved.sok
[ "$(grep -c '^Solution' edited-solved.sok)" -eq 3 ] || fail "the edited level kept its solution"
expect 0 "^rooms.dat +3 " "" -- records rooms.dat

# Rows edited by hand or damaged: a best whose counts are out of range or do
# not match its LURD, or whose LURD does not solve its level with its last
# move, is neither listed nor exported; each is named on standard error and
# the bests are chosen from what is left. A record whose level is not in the
# working directory as it was is checked by its counts alone.
cp "$home/records.db" untampered.db
sql() { "$seed" --sql "$home/records.db" "$1" || fail "records_seed --sql $1"; }
sql "UPDATE level_records SET by_moves_moves = -1, by_moves_pushes = -5,
     by_moves_lurd = 'not LURD' || char(27) || ']0;x' || char(7) WHERE collection = 'rooms.dat' AND level = 2"
sql "UPDATE level_records SET by_moves_lurd = 'Rl', by_moves_moves = 2, by_moves_pushes = 1, by_pushes_lurd = 'Rl',
     by_pushes_moves = 2, by_pushes_pushes = 1 WHERE collection = 'rooms.dat' AND level = 1"
sql "UPDATE level_records SET by_pushes_pushes = 7 WHERE collection = 'other.dat'"
sql "UPDATE level_records SET by_moves_lurd = 'lrrruLLulDldRR', by_pushes_lurd = 'lrrruLLulDldRR'
     WHERE collection = 'rooms.sok'"
hostile=$(printf 'e\033]0;x\a\r\377.dat')
"$tool" import rooms.sok -o "$home/$hostile" && "$seed" "$home/records.db" "$home/$hostile" 1 R ||
  fail "seed a collection with control characters in its name"
skipped_level2='skipped: rooms.dat level 2: best by moves \(moves -1, pushes -5\): -1 moves are not 1 to 100000'
expect 0 "^rooms.dat +2 +16/3 +16/3 +[0-9a-f]{16}$" "$skipped_level2" -- records rooms.dat
grep -q -- '-1/-5' out.txt && fail "the listing shows the tampered counts: $(cat out.txt)"
grep -Eq '^rooms.dat +1 +- +- ' out.txt || fail "the listing shows level 1's bad solutions: $(cat out.txt)"
grep -q 'skipped: rooms.dat level 1: best by moves and by pushes (moves 2, pushes 1): the level is solved after 1 of the 2 moves' \
  err.txt || fail "level 1's bad best is not named: $(cat err.txt)"
[ "$(wc -l <err.txt)" -eq 2 ] || fail "not one line per bad solution: $(cat err.txt)"
expect 0 "^other.dat +1 +1/1 +1/1 " \
  "skipped: other.dat level 1: best by pushes \(moves 1, pushes 7\): 7 pushes are not 0 to the 1 move" -- records
grep -qF 'e\x1b]0;x\x07\x0d\xff.dat      1  1/1' out.txt || fail "the listing of a hostile name: $(cat out.txt)"
terminal_safe out.txt err.txt || fail "records prints control characters: $(od -c out.txt err.txt | head)"
expect 0 "" "$skipped_level2" -- records --export rooms.dat -o tampered.sok
[ "$(grep -c '^Solution' tampered.sok)" -eq 1 ] && grep -A1 -x 'Solution (moves 16, pushes 3)' tampered.sok |
  tail -n 1 | grep -qx rrrruLdlluurDldR || fail "the export of tampered records: $(grep -A1 '^Solution' tampered.sok)"
expect 0 "" "skipped: rooms.sok level 2: best by moves and by pushes \(moves 14, pushes 5\): on the level, invalid move 1: a wall is in the way" \
  -- records --export rooms.sok -o tampered-text.sok
grep -q '^Solution' tampered-text.sok && fail "the text collection's export holds a bad solution"
cp untampered.db "$home/records.db"
rm "$home/$hostile"

# A best the player finished from the solver's solution carries the mark.
sql "UPDATE level_records SET by_moves_helped = 1 WHERE collection = 'rooms.dat' AND level = 2"
expect 0 "^rooms.dat +2 +14/5 helped +16/3 +[0-9a-f]{16}$" "" -- records rooms.dat
grep -Eq '^rooms.dat +3 +3/2 +3/2 ' out.txt || fail "an unhelped best is marked: $(cat out.txt)"
cp untampered.db "$home/records.db"

# Errors, each one line naming the file, and no output left behind.
expect 2 "" "cannot open file \"$home/missing.dat\"|missing.dat" -- records --export missing.dat -o x.sok
expect 2 "" "needs COLLECTION and -o" -- records --export rooms.dat
expect 2 "" "-o goes with records --export" -- records rooms.dat -o x.sok
expect 2 "" "one COLLECTION" -- records a.dat b.dat
expect 2 "" "file name in the working directory" -- records --export ../rooms.dat -o x.sok
expect 2 "" "unknown option" -- records --bogus
expect 2 "" "nowhere/x.sok" -- records --export rooms.dat -o nowhere/x.sok
[ -e x.sok ] && fail "a failed export left x.sok"
cp "$home/records.db" good.db
head -c 3000 /dev/zero | tr '\0' 'x' > "$home/records.db"
expect 2 "" "Records file \"$home/records.db\" is damaged" -- records
cmp -s <(head -c 3000 /dev/zero | tr '\0' 'x') "$home/records.db" || fail "the damaged file was changed"
rm "$home/records.db" && mkfifo "$home/records.db"
expect 2 "" "Records file \"$home/records.db\" is not a regular file" -- records
rm "$home/records.db"
# Only a records file that is not there is "no records yet"; one that cannot be
# looked at is the error the system gives, for the listing and the export alike.
ln -s loop "$home/records.db" && ln -s records.db "$home/loop"
printf 'x' > plain-file
for command in "records" "records --export rooms.dat -o open-error.sok"; do
  read -ra words <<<"$command"
  expect 2 "" "Records file \"$home/records.db\" cannot be used \(Too many levels of symbolic links\)" -- "${words[@]}"
  (failures=0; export KRATOVAN_HOME=$work/plain-file
   expect 2 "" "Records file \"$work/plain-file/records.db\" cannot be used \(Not a directory\)" -- "${words[@]}"
   exit $failures) || fail "$command with KRATOVAN_HOME a file"
done
rm "$home/records.db" "$home/loop" && mkdir "$home/records.db"
expect 2 "" "Records file \"$home/records.db\" is not a regular file" -- records --export rooms.dat -o open-error.sok
rmdir "$home/records.db"
[ -e open-error.sok ] && fail "an export without its records file left open-error.sok"
# A home the user may not enter, and a records file the user may not read. As
# root the tool runs as an unprivileged user (setpriv), else it is skipped.
runner=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null 2>&1 && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$tool"; then
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    runner=(none)
  fi
fi
if [ "${runner[0]:-}" = none ]; then
  echo "skipped: records files the user may not read (running as root without setpriv for the tool)"
else
  chmod 0711 "$work"
  mkdir -m 0700 locked && cp good.db locked/records.db
  mkdir -m 0777 unreadable && cp good.db unreadable/records.db && chmod 0000 unreadable/records.db
  if [ ${#runner[@]} -gt 0 ]; then chown 65534 unreadable/records.db; fi
  for dir in locked unreadable; do
    for command in "records" "records --export rooms.dat -o $work/open-error.sok"; do
      read -ra words <<<"$command"
      KRATOVAN_HOME=$work/$dir "${runner[@]}" "$tool" "${words[@]}" >out.txt 2>err.txt
      got=$?
      { [ "$got" -eq 2 ] && grep -q "Records file \"$work/$dir/records.db\" cannot be used (.*Permission denied)" err.txt &&
        [ ! -s out.txt ]; } || fail "$command in $dir: exit $got, $(cat err.txt)"
    done
  done
  chmod 0700 "$work" locked unreadable
  [ -e open-error.sok ] && fail "an export without its records file left open-error.sok"
fi

# Without KRATOVAN_HOME: $XDG_DATA_HOME/kratovan, else ~/.local/share/kratovan.
mkdir -p xdg/kratovan fakehome/.local/share/kratovan
cp good.db xdg/kratovan/records.db
"$seed" fakehome/.local/share/kratovan/records.db other.dat 1 R
(failures=0; unset KRATOVAN_HOME; export XDG_DATA_HOME=$work/xdg
 expect 0 "^rooms.dat +3 " "" -- records rooms; exit $failures) || fail "with XDG_DATA_HOME"
(failures=0; unset KRATOVAN_HOME XDG_DATA_HOME; export HOME=$work/fakehome
 expect 0 "^other.dat +1 " "" -- records; grep -q '^rooms' out.txt && exit 1; exit $failures) ||
  fail "with HOME only"

[ "$failures" -eq 0 ] && echo "all kratovan-tool records checks passed"
exit $((failures > 0))
