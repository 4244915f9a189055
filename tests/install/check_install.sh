#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file the game
# needs is there, then starts the installed launcher on the offscreen platform
# and checks that it prepared the working directory, left the player's own
# files alone, ran the game there and that the game stopped cleanly.
# Arguments: CMAKE BUILD_DIR GAMEDIR BINDIR LIBEXECDIR DATADIR HAS_TOOL(0|1)
set -uo pipefail

cmake=$1 build=$2 gamedir=$3 bindir=$4 libexecdir=$5 datadir=$6 has_tool=$7
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need_file() { [ -f "$1" ] || fail "missing: ${1#"$prefix"/}"; }
need_program() { [ -f "$1" ] && [ -x "$1" ] || fail "missing or not executable: ${1#"$prefix"/}"; }
same_file() { cmp -s "$1" "$2" || fail "$2 differs from $1"; }

# Width and height of a PNG file from its IHDR chunk, as "WxH".
png_size() {
  local bytes
  bytes=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 1
  echo "$((16#${bytes:0:8}))x$((16#${bytes:8:8}))"
}

echo "== install into $prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; echo "FAIL: cmake --install failed" >&2; exit 1; }

echo "== installed files"
launcher=$prefix/$bindir/kratovan
data=$prefix/$datadir
need_program "$launcher"
need_program "$prefix/$libexecdir/kratovan"
[ "$has_tool" = 1 ] && need_program "$prefix/$bindir/kratovan-tool"
need_file "$data/kratovan.hlp"
need_file "$data/kratovan_de.hlp"
for name in titel.bmp titel2.bmp backgr8.bmp playal8n.bmp undo.wav done.wav deadlock.wav; do
  need_file "$data/files/$name"
done
for name in garden.png pixel-warehouse.png high-contrast.png; do
  need_file "$data/skins/$name"
done
need_file "$prefix/share/doc/kratovan/copyright"
packs=("$data"/*.sok)
[ -f "${packs[0]}" ] || fail "no level collection (*.sok) in ${data#"$prefix"/}"
# Everything the build prepared for the game is installed unchanged.
for file in "$gamedir"/*.sok "$gamedir"/*.hlp "$gamedir"/files/* "$gamedir"/skins/*; do
  [ -f "$file" ] && same_file "$file" "$data/${file#"$gamedir"/}"
done

desktop=$prefix/share/applications/kratovan.desktop
need_file "$desktop"
if [ -f "$desktop" ]; then
  for line in "Exec=$launcher" "Icon=kratovan" "Categories=Game;LogicGame;" "Type=Application"; do
    grep -qxF "$line" "$desktop" || fail "kratovan.desktop lacks the line $line"
  done
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects kratovan.desktop"
  fi
fi

for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kratovan.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "${size}x${size}" ] ||
      fail "${icon#"$prefix"/} is no ${size}x${size} PNG ($(png_size "$icon" || echo "not a PNG"))"
  else
    fail "missing: ${icon#"$prefix"/}"
  fi
done

pages=(kratovan)
[ "$has_tool" = 1 ] && pages+=(kratovan-tool)
for page in "${pages[@]}"; do
  man=$prefix/share/man/man6/$page.6
  [ -f "$man.gz" ] && man=$man.gz
  need_file "$man"
  if [ -f "$man" ] && command -v groff >/dev/null 2>&1; then
    warnings=$(zcat -f "$man" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page.6 gives roff warnings: $warnings"
  fi
done

# Runs the installed launcher with the environment given as arguments until the
# game quits by itself; "$tmp/game.log" gets its output. While the game runs,
# checks that the launcher's process became the installed game running in
# $expect_cwd. Returns 0 when all of that held and the game exited with 0.
game_binary=$(readlink -f "$prefix/$libexecdir/kratovan")
run_launcher() {
  local expect_cwd=$1 pid seen="" rc
  shift
  env -u KRATOVAN_HOME -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen KRATOVAN_QUIT_AFTER_MS=3000 "$@" \
    timeout -s TERM 45 "$launcher" >"$tmp/game.log" 2>&1 &
  pid=$!
  # timeout runs the launcher as its child, which execs the game.
  for _ in $(seq 200); do
    local child
    for child in $(pgrep -P "$pid" 2>/dev/null); do
      if [ "$(readlink -f "/proc/$child/exe" 2>/dev/null)" = "$game_binary" ]; then
        seen=$(readlink -f "/proc/$child/cwd")
      fi
    done
    [ -n "$seen" ] && break
    sleep 0.02
  done
  wait "$pid"
  rc=$?
  if [ -z "$seen" ]; then
    fail "the installed game was never seen running (exit status $rc)"
  elif [ "$seen" != "$(readlink -f "$expect_cwd")" ]; then
    fail "the game ran in $seen, not in $expect_cwd"
  fi
  case $rc in
    0) ;;
    124) fail "the game did not quit by itself (stopped by timeout)" ;;
    *) fail "the game exited with status $rc" ;;
  esac
  [ "$rc" = 0 ] && [ -n "$seen" ] || { sed 's/^/  game: /' "$tmp/game.log" >&2; return 1; }
}

echo "== launcher, KRATOVAN_HOME set"
home=$tmp/home
mkdir -p "$home/1microban" "$home/files"
printf 'a saved movie' >"$home/1microban/ZEVA0001.MOV"
printf 'a pack of my own' >"$home/mine.dat"
printf 'an old picture' >"$home/files/titel.bmp"
printf 'a note of my own' >"$home/files/notes.txt"
touch -d '2001-01-01 00:00' "$home/1microban/ZEVA0001.MOV" "$home/mine.dat" "$home/files/notes.txt"
stamps() { stat -c '%n %s %Y' "$home/1microban" "$home/1microban/ZEVA0001.MOV" "$home/mine.dat" "$home/files/notes.txt"; }
before=$(stamps)
run_launcher "$home" KRATOVAN_HOME="$home"
for file in "$data"/*.sok "$data"/*.hlp "$data"/files/*; do
  [ -f "$file" ] && same_file "$file" "$home/${file#"$data"/}"
done
[ "$(stamps)" = "$before" ] || fail "the player's files changed: $(diff <(echo "$before") <(stamps))"
[ "$(ls "$home/1microban")" = ZEVA0001.MOV ] || fail "the movie folder's contents changed: $(ls "$home/1microban")"
[ "$(cat "$home/1microban/ZEVA0001.MOV")" = "a saved movie" ] || fail "the saved movie changed"

echo "== launcher, XDG_DATA_HOME set"
run_launcher "$tmp/xdg/kratovan" XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/nohome"
need_file "$tmp/xdg/kratovan/kratovan.hlp"
need_file "$tmp/xdg/kratovan/kratovan_de.hlp"

echo "== launcher, neither set"
run_launcher "$tmp/user/.local/share/kratovan" HOME="$tmp/user"
need_file "$tmp/user/.local/share/kratovan/files/playal8n.bmp"

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "install checks passed"
