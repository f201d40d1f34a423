#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test headless
# (SDL's dummy video and audio drivers), ending with CTest's summary line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_and_build
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"
