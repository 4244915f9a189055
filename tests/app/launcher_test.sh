#!/usr/bin/env bash
# The launcher (scripts/kratovan.in, as the build configures it): each failure to
# prepare the working folder is one sentence saying what is wrong and what to do;
# a folder that cannot be made stops the start, while a failed copy of bundled
# files into a usable folder still starts the game. The cases that need a
# folder the user cannot write run as an unprivileged user when the test runs as
# root (setpriv), and are skipped when that is not possible.
# Usage: launcher_test.sh LAUNCHER
set -u
launcher=$1
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null 2>&1; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); else as_user=(none); fi
fi

# launch CASE HOME [RUNNER...]: starts the launcher with KRATOVAN_HOME=HOME; the
# game quits by itself. Sets $status and the launcher's sentences in $work/CASE.said.
launch() {
  local name=$1 home=$2
  shift 2
  env -u XDG_DATA_HOME KRATOVAN_HOME="$home" QT_QPA_PLATFORM=offscreen KRATOVAN_QUIT_AFTER_MS=300 \
    "$@" timeout -s KILL 30 "$launcher" >"$work/$name.out" 2>&1
  status=$?
  grep '^kratovan: ' "$work/$name.out" >"$work/$name.said"
}

# expect CASE STATUS SENTENCES PATTERN: the exit status, the number of
# sentences the launcher said, and a pattern each of them matches.
expect() {
  local name=$1 want=$2 count=$3 pattern=$4 before=$failures
  [ "$status" -eq "$want" ] || fail "$name: exit status $status, not $want"
  [ "$(wc -l <"$work/$name.said")" -eq "$count" ] || fail "$name: $(wc -l <"$work/$name.said") sentences, not $count"
  if [ "$count" -gt 0 ] && grep -vqE -- "$pattern" "$work/$name.said"; then fail "$name: a sentence lacks /$pattern/"; fi
  if grep -qE '^(cp|mkdir|cd): ' "$work/$name.out"; then fail "$name: a raw error of cp, mkdir or cd"; fi
  [ "$failures" -eq "$before" ] || sed 's/^/  /' "$work/$name.out"
}

launch plain "$work/plain"
expect plain 0 0 ""
[ -f "$work/plain/files/titel.bmp" ] || fail "plain: the bundled files were not copied"
# The bundled collections, complete, in the order a new player meets them; the
# packs bundled before them are no longer copied in.
[ "$(cd "$work/plain" && echo *.sok)" = "1-microban-1.sok 2-microban-2.sok 3-grigorusha.sok 4-grigorusha-special.sok" ] ||
  fail "plain: the bundled collections are $(cd "$work/plain" && echo *.sok)"
[ "$(cd "$work/plain" && echo *.dat)" = "*.dat" ] || fail "plain: packs were copied: $(cd "$work/plain" && echo *.dat)"
grep -q '^Title: Microban I$' "$work/plain/1-microban-1.sok" || fail "plain: 1-microban-1.sok names no title"

printf 'not a folder' >"$work/afile"
launch home_is_a_file "$work/afile"
expect home_is_a_file 1 1 "^kratovan: the working folder .*/afile is a file, not a folder; move that file away or set KRATOVAN_HOME to another folder\.$"

mkdir "$work/files_file" && printf 'x' >"$work/files_file/files"
launch files_is_a_file "$work/files_file"
expect files_is_a_file 1 1 "files_file/files is a file, not a folder; .*KRATOVAN_HOME"

mkdir -p "$work/folders/kratovan.hlp" "$work/folders/files/done.wav"
launch bundled_file_is_a_folder "$work/folders"
expect bundled_file_is_a_folder 0 2 "^kratovan: cannot copy the bundled file (kratovan\.hlp|done\.wav) because .* is a folder; remove or rename that folder\.$"
[ -f "$work/folders/1-microban-1.sok" ] || fail "bundled_file_is_a_folder: the other files were not copied"

if [ "${as_user[0]:-}" = none ]; then
  echo "skipped: the read-only cases (running as root without setpriv)"
elif [ ${#as_user[@]} -gt 0 ] && ! "${as_user[@]}" test -x "$launcher"; then
  # A build inside a folder closed to other users (a home of mode 0700) cannot be
  # started as the unprivileged user the read-only cases need.
  echo "skipped: the read-only cases (the build folder is closed to the unprivileged user)"
else
  cp -r "$work/plain" "$work/readonly"
  chmod 555 "$work/readonly/files" "$work/readonly"
  launch readonly_folder "$work/readonly" "${as_user[@]}"
  expect readonly_folder 0 2 "^kratovan: cannot update the bundled files in .*readonly(/files)? because the folder is read-only; the game starts with the files already there"

  mkdir "$work/locked" && chmod 555 "$work/locked"
  launch cannot_create "$work/locked/home" "${as_user[@]}"
  expect cannot_create 1 1 "^kratovan: cannot create the working folder .*locked/home .*set KRATOVAN_HOME to a folder you can write\.$"
fi

[ "$failures" -eq 0 ] && echo "all launcher checks passed"
exit $((failures > 0))
