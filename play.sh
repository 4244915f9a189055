#!/usr/bin/env bash
# Builds KRATOVAN (installing missing Debian packages first) and starts the game
# in the player's working directory (~/.local/share/kratovan or $KRATOVAN_HOME).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
kratovan_install_deps
kratovan_build
kratovan_prepare_home
cd "$KRATOVAN_HOME_DIR"
exec "$KRATOVAN_BUILD/src/app/kratovan" "$@"
