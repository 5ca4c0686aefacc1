#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
source "$(dirname "$0")/tools/scripts/common.sh"
install_missing_packages
build_preset release --target vantrel
exec "$repo_root/build/release/bin/vantrel" "$@"
