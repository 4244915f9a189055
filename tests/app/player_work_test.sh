#!/usr/bin/env bash
# The real game keeps the player's work across program starts and kills, run
# offscreen in temporary working folders with keys pressed by the preloaded
# input injector:
# - resume: a level solved in one run, the next run's chooser (Enter at once)
#   opens the pack at the first unsolved level after it;
# - a kill: the game is killed (SIGKILL) while it commits the record of a
#   better solve, held at each file sync of the commit in turn; the records
#   file then opens whole (kratovan-tool runs SQLite's integrity check) and
#   holds the old record or the new one;
# - an update: the movies of a pack bundled before go to the matching levels of
#   the collection that replaced it, and the shipped pack goes.
# Usage: player_work_test.sh GAME INJECTOR GAMEDIR TOOL
set -u
game=$1 injector=$2 gamedir=$3 tool=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# prepare NAME LEVEL...: a working folder $work/NAME with the game's files and
# the pack test.dat of the given levels (rows separated by "/").
prepare() {
  local name=$1 level
  shift
  mkdir -p "$work/$name/files"
  cp "$gamedir"/files/* "$work/$name/files/"
  # The text beside the folder: in it, the game would list it as a collection.
  : >"$work/$name.sok"
  for level in "$@"; do printf '%s\n\n' "${level//\//$'\n'}" >>"$work/$name.sok"; done
  "$tool" import "$work/$name.sok" -o "$work/$name/test.dat" --title Test >/dev/null 2>&1 ||
    fail "$name: the pack could not be made"
}

# run NAME KEYS [QUIT_MS]: runs the game in $work/NAME pressing KEYS (see
# input_injector.cpp) until it quits by itself; its report goes to
# $work/NAME.log. Fails when it does not end within 20 s.
run() {
  local name=$1 keys=$2 quit=${3:-1500}
  (cd "$work/$name" && env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$injector" KRATOVAN_QUIT_AFTER_MS="$quit" \
     KRATOVAN_TEST_KEYS="$keys" timeout -s KILL 20 "$game" >"$work/$name.log" 2>&1)
  [ $? -eq 137 ] && fail "$name: the game did not end by itself"
}

expect_log() { grep -qE -- "$2" "$work/$1.log" || { fail "$1: no line /$2/"; sed 's/^/  /' "$work/$1.log"; }; }

# by_moves NAME: the best solution by moves of level 1 as kratovan-tool lists
# it ("moves/pushes"), or why it could not be read.
by_moves() {
  local listed
  listed=$(KRATOVAN_HOME="$work/$1" "$tool" records test 2>&1) || { echo "unreadable: $listed"; return; }
  awk '$1 == "test.dat" && $2 == 1 { print $3 }' <<<"$listed"
}

# --- resume after a restart of the program
one_push='#####/#@$.#/#####'
prepare resume "$one_push" "$one_push" "$one_push"
run resume "300:Space,600:Return,900:Right,1200:Return"
expect_log resume "^shown: kratovan::Tmoviesafe$"
expect_log resume "^level: 1$"
[ "$(by_moves resume)" = "1/1" ] || fail "resume: level 1 was not recorded: $(by_moves resume)"
run resume "300:Space,600:Return"
expect_log resume "^level: 2$"
echo "resume: the second start opened level $(sed -n 's/^level: //p' "$work/resume.log")"

# --- a kill while a better solve is recorded
room='######/#    #/#@$ .#/######'
prepare kill "$room"
run kill "300:Space,600:Return,800:Up,900:Down,1000:Right,1100:Right,1400:Return" 1800
[ "$(by_moves kill)" = "4/2" ] || fail "kill: the first solve was not recorded: $(by_moves kill)"
cp "$work/kill/records.db" "$work/seed.db"
held=0 old=0 new=0
for sync in 1 2 3 4 5 6; do
  cp "$work/seed.db" "$work/kill/records.db"
  rm -f "$work/kill/records.db-journal"
  (cd "$work/kill" && exec env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$injector" KRATOVAN_QUIT_AFTER_MS=1500 \
     KRATOVAN_TEST_KEYS="300:Space,600:Return,900:Right,1000:Right!" KRATOVAN_TEST_HOLD_SYNC=$sync \
     "$game" >"$work/kill.log" 2>&1) &
  pid=$!
  for _ in $(seq 200); do
    grep -q '^holding sync' "$work/kill.log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if grep -q '^holding sync' "$work/kill.log"; then
    kill -KILL "$pid"
    held=$((held + 1))
  fi
  wait "$pid" 2>/dev/null
  found=$(by_moves kill)
  case "$found" in
    4/2) old=$((old + 1)) ;;
    2/2) new=$((new + 1)) ;;
    *) fail "kill at sync $sync: the records hold neither the old nor the new solution: $found" ;;
  esac
  echo "kill at sync $sync: $(grep -c '^holding sync' "$work/kill.log") held, records hold $found"
done
[ "$held" -gt 0 ] || fail "kill: the game never reached a file sync after the solve"
[ "$old" -gt 0 ] || fail "kill: no kill came before the new record was committed"
[ "$new" -gt 0 ] || fail "kill: the new record was never committed"

# --- the packs bundled before: a player's working folder after an update holds
# the old pack (as the old game shipped it: the levels of the collection that fit
# 15 x 15) and its movie folder beside the collection that replaced it.
mkdir -p "$work/update/files" "$work/update/1microban"
cp "$gamedir"/files/* "$work/update/files/"
cp "$gamedir/1-microban-1.sok" "$work/update/"
"$tool" import "$work/update/1-microban-1.sok" -o "$work/update/1microban.dat" --skip-bad >/dev/null 2>&1 ||
  fail "update: the old pack could not be made"
printf '1111' >"$work/update/1microban/ZEVA0063.MOV"  # old level 63 is the collection's 64
run update "300:Space,600:Return"
expect_log update "^level: 1$"
[ "$(cat "$work/update/1-microban-1/ZEVA0064.MOV" 2>/dev/null)" = 1111 ] ||
  fail "update: the movie of old level 63 did not reach level 64 of the collection"
[ -e "$work/update/1-microban-1/ZEVA0063.MOV" ] && fail "update: a movie went to the old number"
[ -e "$work/update/1microban.dat" ] && fail "update: the shipped pack was not removed"
[ "$(cat "$work/update/1microban/ZEVA0063.MOV")" = 1111 ] || fail "update: the old movie folder changed"

[ "$failures" -eq 0 ] && echo "all player work checks passed"
exit $((failures > 0))
