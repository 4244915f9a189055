#!/usr/bin/env bash
# Builds KRATOVAN (installing missing Debian packages first) and starts the game
# through the build's launcher, which prepares the player's working directory
# (~/.local/share/kratovan or $KRATOVAN_HOME) as the installed game's does.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
kratovan_install_deps
kratovan_build
exec "$KRATOVAN_BUILD/launcher/kratovan" "$@"
