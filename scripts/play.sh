#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window three times the
# console's size, with sharp pixels (set SDL12COMPAT_WINDOW_SCALING or
# SDL12COMPAT_SCALE_METHOD yourself to choose otherwise).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_and_build
cd "$BUILD" # the game reads ./gfx and ./sfx
export SDL12COMPAT_WINDOW_SCALING=${SDL12COMPAT_WINDOW_SCALING:-3}
export SDL12COMPAT_SCALE_METHOD=${SDL12COMPAT_SCALE_METHOD:-nearest}
exec ./rotorstorm
