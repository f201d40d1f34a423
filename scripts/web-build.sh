#!/usr/bin/env bash
# Builds Rotorstorm for the browser into build-web/site/: installs what is missing
# (Emscripten), fetches and builds Debian's SDL 1.2 and SDL_mixer 1.2 with our browser
# backends once, then the game, its pictures and sounds, and the page. Any static web
# server can serve the folder as it is (scripts/web-serve.sh does, on this machine).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

PACKAGES=(emscripten cmake make dpkg-dev brotli optipng)
install_missing_packages
fetch_sdl_sources
build_web_sdl
build_web_game
echo "The page is in $SITE"
