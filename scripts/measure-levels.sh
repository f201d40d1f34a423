#!/usr/bin/env bash
# Plays each level of difficulty headless with two scripted players and says how far each
# got: a first-timer's game, fire held with the helicopter still, and the autopilot's. The
# figures in docs/difficulty.md and the README come from here.
# usage: scripts/measure-levels.sh [FRAMES]     FRAMES (default 40000) caps each game;
#                                                ROTORSTORM_BUILD_DIR overrides ./build
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
FRAMES=${1:-40000}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" >/dev/null
fi
cmake --build "$BUILD" -j2 --target rotorstorm-replay rotorstorm-autopilot >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "0- fire" >"$work/fire-held.script"

# outcome SCRIPT LEVEL: "the frame the game ended at (or still flying), missions played".
# Missions count on through the rounds: 5 is mission 1 the second time.
outcome() {
    "$BUILD/rotorstorm-replay" --events --level "$2" --frames "$FRAMES" "$1" | awk -v cap="$FRAMES" '
        $3 == "mission" { missions++ }
        $3 == "game" && $4 == "over" { over = $2; exit }
        END { printf "%s, mission %d\n", over ? "over at frame " over : "still flying at frame " cap, missions }'
}

printf '%-8s %-40s %s\n' level "fire held, helicopter still" autopilot
for level in easy normal hard; do
    "$BUILD/rotorstorm-autopilot" "$FRAMES" --level "$level" >"$work/autopilot-$level.script" 2>/dev/null
    printf '%-8s %-40s %s\n' "$level" "$(outcome "$work/fire-held.script" "$level")" \
        "$(outcome "$work/autopilot-$level.script" "$level")"
done
