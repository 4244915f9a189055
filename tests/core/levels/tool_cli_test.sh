#!/usr/bin/env bash
# kratovan-tool from the command line: exit codes, output lines, one-line
# errors naming the file, and no output file left behind by a failed command;
# hostile inputs (endless devices and pipes, damaged and huge packs, byte-order
# marks, named pipes), outputs it may not replace, planted links, concurrent
# imports of one output, a full disk and stale temporary files.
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

# Level counts whose byte is LF, CR or the old end-of-file mark 26, and their
# neighbours: import, info, export and import again give the same pack.
for count in 10 13 25 26 27; do
  : > "count$count.sok"
  for n in $(seq 1 "$count"); do
    gap=$(printf '%*s' $((n % 3)) '') rest=$(printf '%*s' $((2 - n % 3)) '')
    printf '#######\n#@%s$.%s#\n#######\nTitle: Room %d\n\n' "$gap" "$rest" "$n" >> "count$count.sok"
  done
  expect 0 "" "" -- import "count$count.sok" -o "count$count.dat" --title "Count $count"
  expect 0 "^levels: $count$" "" -- info "count$count.dat"
  expect 0 "^ +$count  7x3 +1 +1  +Room $count$" "" -- info "count$count.dat"
  expect 0 "^Title: Room $count$" "" -- export "count$count.dat"
  "$tool" export "count$count.dat" > "count$count.out.sok" &&
    "$tool" import "count$count.out.sok" -o "count$count.again.dat" &&
    cmp -s "count$count.dat" "count$count.again.dat" &&
    [ "$(grep -c '^Title: Room' "count$count.out.sok")" -eq "$count" ] ||
    { echo "FAIL: $count levels: import(export(pack)) differs"; failures=$((failures + 1)); }
  expect 0 "^solved moves=" "" -- verify "count$count.dat" "$count" "$(printf 'r%.0s' $(seq 0 $((count % 3))))"
done

expect 1 "" "bad.sok: level 2 \"Lost\" \(line 5\): no keeper; nothing written" -- import bad.sok -o bad.dat
[ -e bad.dat ] && { echo "FAIL: refused import left bad.dat"; failures=$((failures + 1)); }
expect 0 "" "skipped: bad.sok: level 2 \"Lost\"" -- import bad.sok -o bad.dat --skip-bad
printf '##### \t\r\n#@$.#\t\r\n#####  \r\n' > trailing.sok
printf '#####\n#@ \t$.#\n#####\n' > tabbed.sok
expect 0 "" "" -- import trailing.sok -o trailing.dat
expect 0 "^    1  5x3 " "" -- info trailing.dat
expect 1 "" "tabbed.sok: level 1 \(line 1\): tab in line 2, column 4 \(tabs are not expanded; use blanks\); nothing written" \
  -- import tabbed.sok -o tabbed.dat
# UTF-8 titles and authors are stored in Windows-1252 and come back as UTF-8;
# a character without a Windows-1252 form becomes "?" with a warning naming the level.
printf 'Title: Größe\n#####\n#@$.#\n#####\nTitle: Café – 日本\nAuthor: Zoë\n' > utf8.sok
expect 0 "" "warning: utf8.sok: level 1 \"Café – 日本\" \(line 2\): title .* is stored as \"Café – \?\?\": 2 characters" \
  -- import utf8.sok -o utf8.dat
[ "$(head -c 8 utf8.dat | tail -c 6)" = "$(printf 'Gr\366\337e\r')" ] ||
  { echo "FAIL: utf8.dat does not hold its title in Windows-1252"; failures=$((failures + 1)); }
expect 0 "^    1  5x3 +1 +1  Zoë           Café – \?\?$" "" -- info utf8.dat
expect 0 "^Title: Café – \?\?$" "" -- export utf8.dat
# The limit of --title counts characters: 29 of them in 30 bytes of UTF-8 fit.
expect 0 "" "" -- import good.sok -o long.dat --title "Übung macht den Meister, jaa!" --author "Ådne"
expect 0 "^title: Übung macht den Meister, jaa!$" "" -- info long.dat
expect 2 "" "longer than 29" -- import good.sok -o g.dat --title "Übung macht den Meister, jaaa!"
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

# Text collections at any size: info, verify, movie and lurd read them as the
# game plays them; import refuses what a pack cannot hold. The corridor is open
# at its left end, the last level has no keeper.
wall40=$(printf '#%.0s' {1..40})
{
  printf 'Title: Large ones\nAuthor: Wide Author\n\n%s\n @ $%34s.#\n%s\nTitle: Corridor\n\n' "$wall40" "" "$wall40"
  printf '###\n#@#\n#$#\n'
  for row in $(seq 17); do printf '# #\n'; done
  printf '#.#\n###\nTitle: Shaft\n\n####\n#@$.#\n#####\n\n####\n# $.#\n#####\nTitle: Nobody\n'
} > large.sok
cp large.sok large.XSB
expect 0 "^title: Large ones$" "" -- info large.sok
expect 0 "^    1  40x3 +1 +1  Wide Author +Corridor$" "" -- info large.sok
expect 0 "^    2  3x22 +1 +1  Wide Author +Shaft$" "" -- info large.XSB
expect 0 "^    3  5x3 " "" -- info large.sok
expect 0 "^    4  cannot be played: level 4 \"Nobody\" \(line 37\): no keeper$" "" -- info large.sok
expect 0 "^solved moves=36 pushes=35$" "" -- verify --strict large.sok 1 r35R
expect 0 "^solved moves=18 pushes=18$" "" -- verify large.XSB 2 18d
expect 1 "^invalid move 2: the keeper would leave the board$" "" -- verify large.sok 1 ll
expect 1 "^not solved moves=35 pushes=34$" "" -- verify large.sok 1 r34R
# On a level larger than 15 x 15 the history holds more than the 5000 moves of a pack level.
expect 0 "^solved moves=5036 pushes=35$" "" -- verify --strict large.sok 1 "2500(rl)r35R"
expect 1 "" "more than 5000 moves" -- verify good.dat 1 "2500(rl)R"
expect 2 "" "level \"5\" is not in \"large.sok\" \(levels 1..4\)" -- verify large.sok 5 r
expect 1 "" "large.sok: level 4 \"Nobody\" \(line 37\): no keeper$" -- verify large.sok 4 r
expect 1 "" "empty.sok: no levels found" -- verify empty.sok 1 r
mkdir -p large
expect 0 "^solved moves=5036 pushes=35$" "" -- movie large.sok 1 "2500(rl)r35R" -o large/ZEVA0001.MOV
[ "$(head -c 4 large/ZEVA0001.MOV)" = "3434" ] && [ "$(wc -c < large/ZEVA0001.MOV)" -eq 5036 ] ||
  { echo "FAIL: the large level's movie bytes"; failures=$((failures + 1)); }
expect 0 "^(rl){2500}rR{35}$" "" -- lurd large/ZEVA0001.MOV
expect 0 "^(rl){2500}rR{35}$" "" -- lurd large.sok 1
expect 0 "^solved moves=36 pushes=35$" "" -- movie large.sok 1 r35R -o large/ZEVA0002.MOV
expect 1 "" "large/ZEVA0002.MOV: invalid move 1: a wall is in the way" -- lurd large.sok 2 large/ZEVA0002.MOV
expect 2 "" "cannot open file \"large/ZEVA0003.MOV\"" -- lurd large.sok 3
printf '6%.0s' {1..17} > down17.mov
expect 0 "^D{17}$" "note: down17.mov does not solve level 2" -- lurd large.sok 2 down17.mov
expect 1 "" "large.sok: level 1 \"Corridor\" \(line 4\): 40 x 3 is larger than 15 x 15, the board of a pack; the game plays the text file directly \(and 2 more levels refused\); nothing written" -- import large.sok -o large.dat
[ -e large.dat ] && { echo "FAIL: a refused import left large.dat"; failures=$((failures + 1)); }
expect 0 "" "skipped: large.sok: level 2 \"Shaft\" \(line 9\): 3 x 22 is larger than 15 x 15" -- import large.sok -o large.dat --skip-bad
expect 0 "^levels: 1$" "" -- info large.dat

# Texts from files that would drive a terminal (an escape sequence that retitles
# or recolours it, a bell, NUL, C1 controls, malformed UTF-8): whatever the tool
# prints of them, on standard output or in a message, is valid UTF-8 with the
# controls escaped. Level 3 has no keeper, level 4 a NUL among its cells.
{
  printf 'Title: \033]0;owned\a Pack\nAuthor: \033[31mRed\033[0m\n\n'
  printf '#####\n#@$.#\n#####\nTitle: Bell\a NUL\0 end\nAuthor: C1\302\2336m\n\n'
  printf '#####\n#@$.#\n#####\nTitle: Bad \377\376 utf8\nAuthor: Over\300\257long\n\n'
  printf '#####\n# $.#\n#####\nTitle: Gone\033[2J\n\n'
  printf '#####\n#@$.\0#\n#####\nTitle: Zero\033[5m\n'
} > hostile.sok
printf '#####\n#@$.#\n#####\nTitle: Undefined \302\235\nAuthor: tab\there\n' > undefined.sok
hostile_name=$(printf 'no\033]0;x\a\r.dat')
# Each row: the expected exit code, a text that stdout or stderr must hold as
# it stands (the escapes written out), then the command.
hostile_cases=(
  '0|title: \x1b]0;owned\x07 Pack|info hostile.sok'
  '0|C1\u009b6m    Bell\x07 NUL\x00 end|info hostile.sok'
  '0|OverÀ¯long    Bad ÿþ utf8|info hostile.sok'
  '0|cannot be played: level 3 "Gone\x1b[2J" (line 16): no keeper|info hostile.sok'
  '0|cannot be played: level 4 "Zero\x1b[5m" (line 21)|info hostile.sok'
  '1|hostile.sok: level 3 "Gone\x1b[2J" (line 16): no keeper|import hostile.sok -o hostile.dat'
  '0|skipped: hostile.sok: level 4 "Zero\x1b[5m"|import hostile.sok -o hostile.dat --skip-bad'
  '0|author "C1\u009b6m" is stored as "C1?6m"|import hostile.sok -o hostile.dat --skip-bad'
  '0|title: \x1b]0;owned\x07 Pack|info hostile.dat'
  '0|Bell\x07 NUL\x00 end|info hostile.dat'
  '0|OverÀ¯long    Bad ÿþ utf8|info hostile.dat'
  '0||import undefined.sok -o undefined.dat'
  '0|tab\x09here   Undefined \u009d|info undefined.dat'
  '1|level 3 "Gone\x1b[2J" (line 16): no keeper|verify hostile.sok 3 r'
  '1|level 4 "Zero\x1b[5m" (line 21)|lurd hostile.sok 4'
  '1|level 3 "Gone\x1b[2J" (line 16): no keeper|movie hostile.sok 3 r -o hostile.mov'
  "1|level 4: not solved: unknown character '\\x00' in row 2|solve hostile.sok 4"
  '2|open file "no\x1b]0;x\x07\x0d.dat"|export HOSTILE_NAME'
  '2|open file "no\x1b]0;x\x07\x0d.dat"|info HOSTILE_NAME'
)
for row in "${hostile_cases[@]}"; do
  IFS='|' read -r code text command <<<"$row"
  read -ra words <<<"$command"
  for i in "${!words[@]}"; do [ "${words[i]}" = HOSTILE_NAME ] && words[i]=$hostile_name; done
  "$tool" "${words[@]}" >out.txt 2>err.txt
  got=$?
  problem=
  [ "$got" -eq "$code" ] || problem="exit $got, not $code"
  [ -z "$text" ] || cat out.txt err.txt | grep -qF -- "$text" || problem+=" no line holds: $text"
  terminal_safe out.txt err.txt || problem+=" the output is no UTF-8 or holds a control character"
  if [ -n "$problem" ]; then
    echo "FAIL: kratovan-tool $command: $problem"
    echo "  stdout: $(od -c out.txt | head -n 8)"; echo "  stderr: $(od -c err.txt | head -n 8)"
    failures=$((failures + 1))
  fi
done
rm -f hostile.mov

# Endless or huge inputs are refused after 64 MiB, whatever their kind.
expect 2 "" "cannot read file \"/dev/zero\": it is larger than 64 MiB" -- import /dev/zero -o z.dat
expect 2 "" "cannot read file \"/dev/zero\": it is larger than 64 MiB" -- lurd /dev/zero
expect 2 "" "cannot read file \"/dev/zero\": it is larger than 64 MiB" -- verify good.dat 1 /dev/zero
expect 2 "" "cannot read file \"/dev/urandom\": it is larger than 64 MiB" -- import /dev/urandom -o z.dat
expect 2 "" "cannot read file \"/dev/stdin\": it is larger than 64 MiB" -- import /dev/stdin -o z.dat \
  < <(head -c 70000000 /dev/zero)
[ -e z.dat ] && { echo "FAIL: a refused input left z.dat"; failures=$((failures + 1)); }
expect 0 "" "" -- import /dev/stdin -o piped.dat --title "Good Pack" < <(cat good.sok)
cmp -s piped.dat good.dat || { echo "FAIL: a collection read from a pipe differs"; failures=$((failures + 1)); }
expect 2 "" "cannot open file \".\": it is a folder, not a regular file" -- import . -o z.dat

# A byte-order mark hides neither a board row nor a Title: line.
printf '\xef\xbb\xbfTitle: Marked\n#######\n#@ $ .#\n#  $ .#\n#######\n' > bom.sok
expect 0 "" "" -- import bom.sok -o bom.dat
expect 0 "^title: Marked$" "" -- info bom.dat
expect 0 "^    1  7x4 " "" -- info bom.dat
printf '\xef\xbb\xbfr' > bom.sol
expect 0 "^solved moves=1 pushes=1$" "" -- verify good.dat 1 bom.sol

# Damaged, huge and special pack files.
printf '\0' > one.dat
expect 2 "" "The pack file \"one.dat\" is damaged: it holds 1 byte, less than the 32-byte header" -- info one.dat
truncate -s 20000000 huge.dat
expect 2 "" "The pack file \"huge.dat\" is damaged: it holds 20000000 bytes, more than a pack of 255 levels" -- info huge.dat
truncate -s 3G sparse.dat
expect 2 "" "\"sparse.dat\" is damaged" -- export sparse.dat
mkfifo pipe.dat
expect 2 "" "Cannot open file \"pipe.dat\": it is a named pipe, not a regular file" -- info pipe.dat
expect 2 "" "Cannot open file \"pipe.dat\": it is a named pipe" -- verify pipe.dat 1 r

# Outputs: a planted link is never followed, permission bits stay, a read-only
# output is refused, and a folder at the old temporary name is no obstacle.
printf 'precious' > victim.txt
ln -s victim.txt planted.dat.tmp
expect 0 "" "" -- import good.sok -o planted.dat
{ [ "$(cat victim.txt)" = precious ] && [ -f planted.dat ] && [ ! -L planted.dat ]; } ||
  { echo "FAIL: the import wrote through a planted link"; failures=$((failures + 1)); }
cp good.dat private.dat && chmod 600 private.dat
expect 0 "" "" -- import good.sok -o private.dat --title Again
[ "$(stat -c %a private.dat)" = 600 ] || { echo "FAIL: mode $(stat -c %a private.dat), not 600"; failures=$((failures + 1)); }
chmod 444 private.dat && cp -p private.dat kept.dat
expect 2 "" "Cannot write file \"private.dat\": it is read-only, so it is not replaced" -- import good.sok -o private.dat
expect 2 "" "Cannot write file \"private.dat\": it is read-only" -- movie good.dat 1 r -o private.dat
cmp -s private.dat kept.dat || { echo "FAIL: a read-only output was replaced"; failures=$((failures + 1)); }
mkdir spot.dat.tmp
expect 0 "" "" -- import good.sok -o spot.dat

# A full disk: one sentence naming the output once, with the write's reason.
cat good.sok good.sok good.sok > six.sok
(trap '' XFSZ; ulimit -f 1; "$tool" import six.sok -o full.dat 2>full.err)
[ $? -eq 2 ] && [ "$(cat full.err)" = 'kratovan-tool: Cannot write file "full.dat": File too large' ] && [ ! -e full.dat ] ||
  { echo "FAIL: full disk: $(cat full.err)"; failures=$((failures + 1)); }

# A temporary file left by a killed writer goes when its output is written next.
sleep 0 &
wait $!
ended=$!
printf 'half a pack' > ".again.dat.$ended.AbCdEf.tmp"
expect 0 "" "" -- import good.sok -o again.dat
[ -e ".again.dat.$ended.AbCdEf.tmp" ] && { echo "FAIL: a stale temporary file stayed"; failures=$((failures + 1)); }

# An output the user may write but not read (mode 0200): the new pack is read
# back before it takes that mode, so the output is replaced and keeps it. As
# root the import runs as an unprivileged user (setpriv), else it is skipped.
writeonly_runner=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null 2>&1 && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$tool"; then
    writeonly_runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    writeonly_runner=(none)
  fi
fi
if [ "${writeonly_runner[0]:-}" = none ]; then
  echo "skipped: the write-only output (running as root without setpriv for the tool)"
else
  mkdir -m 0777 writeonly
  cp good.sok writeonly/good.sok && chmod 0644 writeonly/good.sok
  printf 'old' > writeonly/w.dat && chmod 0666 writeonly/w.dat
  if [ ${#writeonly_runner[@]} -gt 0 ]; then chown 65534:65534 writeonly/w.dat; fi
  chmod 0200 writeonly/w.dat
  chmod 0711 "$work"
  (cd writeonly && "${writeonly_runner[@]}" "$tool" import good.sok -o w.dat) > writeonly.err 2>&1 ||
    { echo "FAIL: a write-only output was not replaced: $(cat writeonly.err)"; failures=$((failures + 1)); }
  chmod 0700 "$work"
  [ "$(stat -c %a writeonly/w.dat)" = 200 ] || { echo "FAIL: the write-only output lost its mode"; failures=$((failures + 1)); }
  chmod 0600 writeonly/w.dat
  "$tool" import good.sok -o writeonly-ref.dat
  cmp -s writeonly/w.dat writeonly-ref.dat || { echo "FAIL: the write-only output holds another pack"; failures=$((failures + 1)); }
fi

# Two imports of one output at once: the pack is one of them, whole, and both succeed.
# (The bundled collections hold levels larger than a pack's board: --skip-bad.)
"$tool" import "$levels/microban01.sok" -o ref1.dat --skip-bad 2>/dev/null
"$tool" import "$levels/gri.sok" -o ref2.dat --skip-bad 2>/dev/null
mixed=0 failed=0
for round in $(seq 20); do
  "$tool" import "$levels/microban01.sok" -o shared.dat --skip-bad 2>/dev/null &
  first=$!
  "$tool" import "$levels/gri.sok" -o shared.dat --skip-bad 2>/dev/null &
  second=$!
  wait "$first" || failed=$((failed + 1))
  wait "$second" || failed=$((failed + 1))
  cmp -s shared.dat ref1.dat || cmp -s shared.dat ref2.dat || mixed=$((mixed + 1))
done
[ "$mixed" -eq 0 ] && [ "$failed" -eq 0 ] ||
  { echo "FAIL: concurrent imports: $mixed mixed packs, $failed failed imports"; failures=$((failures + 1)); }
rm -rf planted.dat.tmp spot.dat.tmp

# The bundled solutions, checked end to end on one level of each collection.
# Level 1 of the pack is the collection's level 3: levels 1 and 2 are larger than 15 x 15.
"$tool" import "$levels/gri.sok" -o gri.dat --title Gri --skip-bad 2>/dev/null
expect 0 "^solved moves=" "" -- verify gri.dat 1 "$levels/gri/0003.sol"
ls ./*.tmp >/dev/null 2>&1 && { echo "FAIL: temporary files left"; failures=$((failures + 1)); }
[ -z "$(find . -name '*.tmp')" ] || { echo "FAIL: temporary files left: $(find . -name '*.tmp')"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "all kratovan-tool checks passed"
exit $((failures > 0))
