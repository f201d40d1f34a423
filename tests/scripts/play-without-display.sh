#!/bin/sh
# The play command with no display: one line saying so, a failure status, and no build.
#   play-without-display.sh path/to/play.sh
build=$(mktemp -d)/build
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ROTORSTORM_BUILD_DIR="$build" "$1" 2>&1)
status=$?
echo "$said"
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0"; exit 1; }
echo "$said" | grep -q "no display was found" || { echo "FAIL: no word of the missing display"; exit 1; }
[ ! -e "$build" ] || { echo "FAIL: it built anyway"; exit 1; }
rmdir "$(dirname "$build")"
