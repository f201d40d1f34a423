#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test headless
# (SDL's dummy video and audio drivers) twice: on sdl12-compat, the SDL 1.2 of current
# desktops, then on the classic SDL 1.2.15 of handhelds and older distributions. Each run
# ends with CTest's summary line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The packaging tests check the desktop entry, metadata and manual page with these, and
# read the icons with Python.
TEST_TOOLS=(desktop-file-utils appstream groff-base python3)

# Which SDL 1.2 library the game loads, as the dynamic loader resolves it.
sdl_in_use() {
    ldd "$BUILD/rotorstorm" | awk '$1 == "libSDL-1.2.so.0" { print $3 }'
}

install_missing_packages "${PACKAGES[@]}" "${TEST_TOOLS[@]}"
configure_and_build
unpack_classic_sdl
cd "$BUILD"

echo "== the tests on sdl12-compat: $(readlink -f "$(sdl_in_use)")"
ctest --output-on-failure --no-tests=error -j "$(nproc)"

export LD_LIBRARY_PATH=$CLASSIC_SDL${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
classic=$(readlink -f "$(sdl_in_use)")
echo "== the tests on the classic SDL 1.2.15: $classic"
case $classic in
"$CLASSIC_SDL"/*) ;;
*) echo "the classic library is not the one loaded" >&2; exit 1 ;;
esac
ctest --output-on-failure --no-tests=error -j "$(nproc)"
