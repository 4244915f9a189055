#!/usr/bin/env bash
# The real game, started offscreen in a temporary working folder, ends by itself
# at its quit time (KRATOVAN_QUIT_AFTER_MS) whatever is open then, and special
# files never hold it up: the pack chooser open (no message for the choice the
# quit cancelled), a named pipe called fifo.dat (the chooser says so in its error
# box), the save-solution dialog after a solved level, a named pipe in place of
# files/titel.bmp (the start-up error box says so).
# Usage: game_quit_test.sh GAME INJECTOR GAMEDIR TOOL
set -u
game=$1 injector=$2 gamedir=$3 tool=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A working folder $work/$1 with the game's files and one bundled collection.
prepare() {
  mkdir -p "$work/$1/files"
  cp "$gamedir"/files/* "$work/$1/files/"
  cp "$gamedir/1-microban-1.sok" "$work/$1/"
}

# run_case NAME STATUS KEYS: runs the game in $work/NAME, pressing KEYS (see
# input_injector.cpp) and quitting after 1500 ms; it must end with STATUS within
# 20 s. Its report of shown windows is $work/NAME.log.
run_case() {
  local name=$1 status=$2 keys=$3 got start elapsed
  start=$(date +%s%N)
  (cd "$work/$name" && env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$injector" KRATOVAN_QUIT_AFTER_MS=1500 \
     KRATOVAN_TEST_KEYS="$keys" timeout -s KILL 20 "$game" >"$work/$name.log" 2>&1)
  got=$?
  elapsed=$((($(date +%s%N) - start) / 1000000))
  if [ "$got" -eq 137 ]; then
    fail "$name: the game did not end by itself (killed after 20 s)"
  elif [ "$got" -ne "$status" ]; then
    fail "$name: exit status $got, not $status"
  fi
  echo "$name: ended with status $got after $elapsed ms"
}

# expect_log NAME PATTERN / reject_log NAME PATTERN: the report holds (or lacks) a line.
expect_log() { grep -qE -- "$2" "$work/$1.log" || { fail "$1: no line /$2/"; sed 's/^/  /' "$work/$1.log"; }; }
reject_log() { ! grep -qE -- "$2" "$work/$1.log" || { fail "$1: a line /$2/"; sed 's/^/  /' "$work/$1.log"; }; }

prepare chooser_open
run_case chooser_open 0 300:Space
expect_log chooser_open "^shown: kratovan::TLevelpac$"
reject_log chooser_open "^message:"

prepare fifo_pack
mkfifo "$work/fifo_pack/fifo.dat"
run_case fifo_pack 0 300:Space
expect_log fifo_pack "^shown: kratovan::TLevelpac$"
expect_log fifo_pack "^message: Cannot open file \"fifo.dat\": it is a named pipe, not a regular file$"
reject_log fifo_pack "^message: Cannot open file \"\""

# A level that one push to the right solves: the save dialog is open at the quit,
# which cancels it, so no movie is saved.
prepare save_dialog
rm "$work/save_dialog/1-microban-1.sok"
printf '#####\n#@$.#\n#####\n' >"$work/one.sok"
"$tool" import "$work/one.sok" -o "$work/save_dialog/one.dat" --title One
run_case save_dialog 0 300:Space,600:Down,800:Return,1000:Right
expect_log save_dialog "^shown: kratovan::Tmoviesafe$"
reject_log save_dialog "^message:"
[ -e "$work/save_dialog/one/ZEVA0001.MOV" ] && fail "save_dialog: the cancelled dialog saved a movie"

prepare fifo_picture
rm "$work/fifo_picture/files/titel.bmp"
mkfifo "$work/fifo_picture/files/titel.bmp"
run_case fifo_picture 1 ""
expect_log fifo_picture "^message: Cannot open file \"files/titel.bmp\": it is a named pipe, not a regular file$"

[ "$failures" -eq 0 ] && echo "all game quit checks passed"
exit $((failures > 0))
