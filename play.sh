#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
(
    cd "$here"
    source scripts/setup.sh
    install_packages
    build release bramblehop
)
exec "$here/build/bramblehop" "$@"
