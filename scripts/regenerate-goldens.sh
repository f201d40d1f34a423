#!/usr/bin/env bash
# Records the golden replays again from the game as it is now. Run it after a change that
# alters the game on purpose, read the diff of tests/replay/goldens/*.expected (the events
# show what changed in play), and say in the commit why the game changed.
# usage: scripts/regenerate-goldens.sh       ROTORSTORM_BUILD_DIR overrides ./build
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
# The same options as the golden tests in tests/replay/CMakeLists.txt.
OPTIONS=(--events --digest-every 10)

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" >/dev/null
fi
cmake --build "$BUILD" -j2 --target rotorstorm-replay >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for script in "$ROOT"/tests/replay/goldens/*.script; do
    expected=${script%.script}.expected
    {
        echo "# Recorded by scripts/regenerate-goldens.sh from $(basename "$script"): what the"
        echo "# replay must report, event by event and screen by screen. Do not edit by hand."
        "$BUILD/rotorstorm-replay" "${OPTIONS[@]}" "$script"
    } >"$expected.new"
    mv "$expected.new" "$expected"
    echo "$(basename "$expected"): $(tail -n 1 "$expected")"
done
# A new recording is a new test: let CMake see it.
cmake -S "$ROOT" -B "$BUILD" >/dev/null
