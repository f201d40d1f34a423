#!/usr/bin/env bash
# A million frames of random play, game after game, under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer. Fails on any sanitizer report, on more than 200 particles or
# other than 8 clouds after a frame, and on heap growth after the first cycle of missions.
# usage: scripts/soak.sh [FRAMES [SEED]]     (defaults: 1000000 frames, seed 1)
# ROTORSTORM_SOAK_BUILD_DIR overrides the build folder (default: ./build-soak).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_SOAK_BUILD_DIR:-$ROOT/build-soak}
FRAMES=${1:-1000000}
SEED=${2:-1}

cmake -S "$ROOT" -B "$BUILD" -DROTORSTORM_SANITIZE=ON -DROTORSTORM_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target rotorstorm-soak

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Any report ends the run with a failure; leaks are checked when the soak exits.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
time "$BUILD/rotorstorm-soak" --frames "$FRAMES" --seed "$SEED"
