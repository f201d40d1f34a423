#!/usr/bin/env bash
# Records the golden replays, and the replay files made from scripts, again from the game as
# it is now. Run it after a change that alters the game on purpose, read the diff of
# tests/replay/goldens/*.expected (the events show what changed in play), raise the rules
# version (src/game/RulesVersion.h says how) and say in the commit why the game changed.
#   NAME.expected        the events and the screen every 10 frames, with the lives and
#                        shield's plate read from the background picture
#   NAME.panel.expected  the events and the lives and shield's plate every 10 frames
# usage: scripts/regenerate-goldens.sh       ROTORSTORM_BUILD_DIR overrides ./build
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
# The same options as the golden tests in tests/replay/CMakeLists.txt.
OPTIONS=(--events --digest-every 10)
PANEL_OPTIONS=(--events --panel-digest-every 10)
# Replay files made from scripts carry fixed initials and day, so the same game gives the same file.
REPLAY_FILE_OPTIONS=(--initials AAA --date 2026-12-18)

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" >/dev/null
fi
cmake --build "$BUILD" -j2 --target rotorstorm-replay >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# record SCRIPT FILE WHAT OPTION...: plays SCRIPT with the options into FILE, which says
# the replay must report WHAT.
record() {
    local script=$1 file=$2 what=$3
    shift 3
    {
        echo "# Recorded by scripts/regenerate-goldens.sh from $(basename "$script"): what the"
        echo "# replay must report, $what. Do not edit by hand."
        "$BUILD/rotorstorm-replay" "$@" "$script"
    } >"$file.new"
    mv "$file.new" "$file"
    echo "$(basename "$file"): $(tail -n 1 "$file")"
}

for script in "$ROOT"/tests/replay/goldens/*.script; do
    record "$script" "${script%.script}.expected" "event by event and screen by screen" \
        "${OPTIONS[@]}"
    record "$script" "${script%.script}.panel.expected" \
        "event by event and the lives and shield as shown" "${PANEL_OPTIONS[@]}"
done
# The replay files made from scripts: replays/NAME.script, or the golden script of that name.
# Replays of real play have no script; they hold only under the rules they were recorded by.
for replay in "$ROOT"/tests/replay/replays/*.rsr; do
    name=$(basename "$replay" .rsr)
    script="$ROOT/tests/replay/replays/$name.script"
    [ -f "$script" ] || script="$ROOT/tests/replay/goldens/$name.script"
    [ -f "$script" ] || continue
    "$BUILD/rotorstorm-replay" "${REPLAY_FILE_OPTIONS[@]}" --record "$replay" "$script" >/dev/null
    echo "$(basename "$replay"): $(sed -n 's/^score //p' "$replay") points, $(sed -n 's/^frames //p' "$replay") frames"
done
# A new recording is a new test: let CMake see it.
cmake -S "$ROOT" -B "$BUILD" >/dev/null
