#!/usr/bin/env bash
# What a frame costs: Google Benchmark timings (CPU time of the game's thread, median of the
# repetitions), then exact instruction counts with callgrind, printed as one table.
# usage: scripts/bench.sh          ROTORSTORM_BENCH_BUILD_DIR overrides ./build-bench
# For where the instructions go: callgrind_annotate on the files kept in the printed folder.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BENCH_BUILD_DIR:-$ROOT/build-bench}
OUT=$(mktemp -d /tmp/rotorstorm-bench.XXXXXX)

cmake -S "$ROOT" -B "$BUILD" -DROTORSTORM_BENCH=ON -DROTORSTORM_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target rotorstorm-bench >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
BENCH=$BUILD/rotorstorm-bench

"$BENCH" --benchmark_format=csv >"$OUT/times.csv" 2>"$OUT/times.log"

# The median CPU time of one measurement (or, with "real", its wall-clock time), in the unit
# the benchmark reports it in.
median() {
    local column=4
    if [ "${2:-}" = real ]; then
        column=3
    fi
    awk -F, -v name="\"$1/" -v column="$column" \
        'index($1, name) == 1 && $1 ~ /_median"$/ { print $column + 0 }' "$OUT/times.csv"
}

# Instructions counted between the benchmark's two toggles, in the game's own thread only
# (the mixer's thread runs on its own clock and would make the count wobble).
instructions() {
    valgrind --tool=callgrind --collect-atstart=no --separate-threads=yes \
        --callgrind-out-file="$OUT/$1.callgrind" "$BENCH" --callgrind "$1" >"$OUT/$1.frames" 2>"$OUT/$1.log"
    awk '/^totals:/ { print $2 }' "$OUT/$1.callgrind-01"
}
frames() { sed -n 's/^frames=//p' "$OUT/$1.frames"; }

# The desktop's share. sdl12-compat converts the whole 320x240 screen to the window's format
# on every SDL_UpdateRect, whatever the rectangle, and presents it there or, when it holds a
# present back, from the event pump (SDL_PumpEvents, reached through SDL_PollEvent). On the
# handheld the same calls only copy the rectangle and read the buttons.
screen_update() {
    callgrind_annotate --inclusive=yes "$OUT/$1.callgrind-01" 2>/dev/null |
        awk '/:SDL_UpdateRect \[/ && !update { gsub(",", "", $1); update = $1 }
             /:SDL_PumpEvents \[.*sdl12-compat/ && !pump { gsub(",", "", $1); pump = $1 }
             END { print update + pump }'
}

echo "| Scene | µs per frame (median) | Instructions per frame | of which SDL's screen update | the game's own work | Ratio to bare |"
echo "|---|---:|---:|---:|---:|---:|"
bare_per_frame=0
for scene in bare quiet busy worst; do
    total=$(instructions "$scene")
    count=$(frames "$scene")
    per_frame=$((total / count))
    update=$(($(screen_update "$scene") / count))
    if [ "$scene" = bare ]; then
        bare_per_frame=$per_frame
    fi
    ratio=$(awk -v a="$per_frame" -v b="$bare_per_frame" 'BEGIN { printf "%.2f", a / b }')
    printf '| %s | %.1f | %d | %d | %d | %s |\n' "$scene" "$(median "$scene")" "$per_frame" "$update" \
        "$((per_frame - update))" "$ratio"
done
startup_total=$(instructions startup)
cycle_total=$(instructions cycle)
echo
printf 'start-up (every picture, the mixer, 5 effects): %.2f ms CPU, %.2f ms wall (medians), %d instructions\n' \
    "$(median startup)" "$(median startup real)" "$startup_total"
printf 'four missions headless (%d frames): %.0f ms CPU, %.0f ms wall (medians), %d instructions per frame\n' \
    "$(frames cycle)" "$(median cycle)" "$(median cycle real)" "$((cycle_total / $(frames cycle)))"
echo "callgrind files and raw timings: $OUT"
