# Shared set-up of play.sh and test.sh (sourced, not run): installs missing build
# dependencies from Debian's packages, then configures and builds into build/.
# Defines kratovan_install_deps, kratovan_configure_and_build and
# kratovan_build. The player's working directory is prepared by the launcher
# (scripts/kratovan.in), which the build configures as build/launcher/kratovan.

KRATOVAN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KRATOVAN_BUILD=${KRATOVAN_BUILD:-$KRATOVAN_ROOT/build}
KRATOVAN_PACKAGES=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
                   qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
                   fonts-liberation2 lintian)

kratovan_jobs() { nproc 2>/dev/null || echo 2; }

# Installs every package of the list (plus "$@") that is not installed yet.
kratovan_install_deps() {
  local missing=() pkg
  for pkg in "${KRATOVAN_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      echo "       install them with your package manager and run this script again." >&2
      return 1
    fi
  fi
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: apt-get not found; install these packages by hand: ${missing[*]}" >&2
    return 1
  fi
  "${sudo[@]}" apt-get update -qq || { echo "error: apt-get update failed" >&2; return 1; }
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" ||
    { echo "error: could not install: ${missing[*]}" >&2; return 1; }
}

# Configures build folder $1 with the options "${@:2}" and builds it. It is
# configured on every run (quick when nothing changed), so that changed options
# reach a folder that exists already.
kratovan_configure_and_build() {
  local folder=$1
  shift
  mkdir -p "$folder"
  cmake -S "$KRATOVAN_ROOT" -B "$folder" "$@" >"$folder/configure.log" 2>&1 ||
    { cat "$folder/configure.log" >&2; return 1; }
  cmake --build "$folder" -j "$(kratovan_jobs)" || return 1
}

# Configures and builds the game, the tool, the tests and the benchmarks in build/.
kratovan_build() {
  kratovan_configure_and_build "$KRATOVAN_BUILD" -DCMAKE_BUILD_TYPE=Release "$@"
}
