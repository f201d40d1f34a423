#!/usr/bin/env bash
# Installs what is missing, builds the game with its pictures and sounds (not the tests) and
# starts it in a window sized to the screen, with sharp pixels. Gamepads that SDL knows play
# by their standard layout. ROTORSTORM_FULLSCREEN=1 starts in full screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Without a display the game would run where nobody sees it: say so before building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
    echo "rotorstorm: no display was found, so there is nowhere to show the game; start it in" \
        "a desktop session, or set SDL_VIDEODRIVER=dummy to run it without a window on purpose" >&2
    exit 1
fi

install_missing_packages cmake make g++ pkg-config libsdl1.2-compat-dev libsdl-mixer1.2-dev
# The same build folder as a build by hand or the test command, configured the same way; only
# the installable game is built, so playing needs no GoogleTest and starts sooner.
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -DROTORSTORM_WERROR=ON
fi
cmake --build "$BUILD" -j "$(nproc)" --target installable
cd "$BUILD" # the game reads ./gfx and ./sfx
export SDL12COMPAT_USE_GAME_CONTROLLERS=${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}
exec ./rotorstorm
