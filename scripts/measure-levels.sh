#!/usr/bin/env bash
# Plays each level of difficulty headless with three scripted players and says how far each
# got: fire held with the helicopter still (a newcomer who only shoots), the autopilot (a
# steady player), and seven games of the soak's restless player (one who presses at random,
# as many do in their first games). The figures in docs/difficulty.md and the README come
# from here.
# usage: scripts/measure-levels.sh [FRAMES]     FRAMES (default 40000) caps the first two
#                                                players' games, a fifth of it the restless
#                                                player's; ROTORSTORM_BUILD_DIR overrides ./build
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
FRAMES=${1:-40000}
RESTLESS_GAMES=7
RESTLESS_FRAMES=$((FRAMES / 5))
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" >/dev/null
fi
cmake --build "$BUILD" -j2 --target rotorstorm-replay rotorstorm-autopilot >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "0- fire" >"$work/fire-held.script"

# outcome SCRIPT LEVEL [CAP]: "FRAMES MISSIONS", the frame the first game ended at (CAP when
# it had not ended) and the missions it played. Missions count on through the rounds: 5 is
# mission 1 the second time.
outcome() {
    local cap=${3:-$FRAMES}
    "$BUILD/rotorstorm-replay" --events --level "$2" --frames "$cap" "$1" | awk -v cap="$cap" '
        $3 == "mission" { missions++ }
        $3 == "game" && $4 == "over" { over = $2; exit }
        END { print (over ? over : cap), missions }'
}

# told FRAMES MISSIONS: "mission M, over at frame F (S s)".
told() {
    if [ "$1" -ge "$FRAMES" ]; then
        echo "mission $2, still flying at frame $1"
    else
        echo "mission $2, over at frame $1 ($(($1 / 60)) s)"
    fi
}

printf '%-7s| %-38s| %-42s| %s\n' level "fire held, helicopter still" autopilot \
    "restless player, $RESTLESS_GAMES games"
for level in easy normal hard; do
    read -r still stillMissions < <(outcome "$work/fire-held.script" "$level")
    "$BUILD/rotorstorm-autopilot" "$FRAMES" --level "$level" >"$work/autopilot.script" 2>/dev/null
    read -r piloted pilotedMissions < <(outcome "$work/autopilot.script" "$level")
    restless=()
    for seed in $(seq 1 "$RESTLESS_GAMES"); do
        "$BUILD/rotorstorm-autopilot" "$RESTLESS_FRAMES" --restless "$seed" --level "$level" \
            >"$work/restless.script" 2>/dev/null
        restless+=("$(outcome "$work/restless.script" "$level" "$RESTLESS_FRAMES")")
    done
    summary=$(printf '%s\n' "${restless[@]}" | sort -n | awk -v games="$RESTLESS_GAMES" '
        { frames[NR] = $1; if ($2 >= 2) past++
          if (NR == 1 || $2 < least) least = $2; if ($2 > most) most = $2 }
        END { printf "%d of %d past mission 1 (missions %d to %d), %d to %d s, median %d s",
              past, games, least, most, frames[1] / 60, frames[NR] / 60,
              frames[int((NR + 1) / 2)] / 60 }')
    printf '%-7s| %-38s| %-42s| %s\n' "$level" "$(told "$still" "$stillMissions")" \
        "$(told "$piloted" "$pilotedMissions")" "$summary"
done
