#!/usr/bin/env bash
# Measures the real game in a real window: how much of a core the title screen takes, and
# the frame rate and its spread over a stretch of play, with each of SDL's renderers. It runs
# its own X server (Xvfb) with a window manager, so it works over SSH and in CI.
# usage: scripts/measure-pacing.sh [SECONDS]    (default 60 s of play per renderer)
# ROTORSTORM_BUILD_DIR overrides ./build; BUSY_LOOPS=N keeps N processes spinning beside the
# game during play, as on a shared machine. Needs xvfb, xdotool and openbox (installed if
# missing).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
SECONDS_OF_PLAY=${1:-60}
install_missing_packages "${PACKAGES[@]}" xvfb xdotool openbox

cmake -S "$ROOT" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target rotorstorm gamedata >/dev/null
g++ -std=c++17 -O2 -shared -fPIC "$ROOT/bench/pacing/FrameTimes.cc" -o "$BUILD/frametimes.so" \
    $(pkg-config --cflags sdl) -ldl

WORK=$(mktemp -d /tmp/rotorstorm-pacing.XXXXXX)
export DISPLAY=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
BUSY=()
stop_busy_loops() {
    [ ${#BUSY[@]} -eq 0 ] || kill "${BUSY[@]}" 2>/dev/null || true
    BUSY=()
}
trap 'kill $XVFB 2>/dev/null || true; stop_busy_loops' EXIT
sleep 1
openbox >"$WORK/openbox.log" 2>&1 &
sleep 1

# The game's own process time (user + system) in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

start_game() {
    (cd "$BUILD" && exec env LD_PRELOAD="$BUILD/frametimes.so" ROTORSTORM_FRAME_LOG="$1" \
        SDL_AUDIODRIVER=dummy ${2:+SDL_RENDER_DRIVER=$2} ./rotorstorm) >"$WORK/game.log" 2>&1 &
    GAME=$!
    for _ in $(seq 50); do
        xdotool search --name Rotorstorm >/dev/null 2>&1 && break
        sleep 0.1
    done
    WINDOW=$(xdotool search --name Rotorstorm | head -n 1 || true)
    [ -n "$WINDOW" ] || WINDOW=$(xdotool search --pid "$GAME" | head -n 1)
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
}

stop_game() {
    kill -TERM "$GAME" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$GAME" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$GAME" 2>/dev/null; then
        echo "the game ignored SIGTERM; killed" >&2
        kill -KILL "$GAME"
    fi
    wait "$GAME" 2>/dev/null || true
}

echo "== the title screen, 10 s"
start_game "$WORK/title.log" ""
sleep 2
before=$(cpu_ticks "$GAME")
sleep 10
after=$(cpu_ticks "$GAME")
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "title: %.1f %% of one core\n", 100 * t / hz / 10 }'
stop_game

for renderer in opengl software; do
    echo "== ${SECONDS_OF_PLAY} s of play, SDL renderer: $renderer, ${BUSY_LOOPS:-0} busy loops beside it"
    for _ in $(seq "${BUSY_LOOPS:-0}"); do
        sh -c 'while :; do :; done' &
        BUSY+=($!)
    done
    start_game "$WORK/$renderer.log" "$renderer"
    sleep 1
    xdotool key Return
    xdotool keydown space
    # Weave left and right so the helicopter keeps flying and firing.
    end=$((SECONDS + SECONDS_OF_PLAY))
    while [ $SECONDS -lt $end ]; do
        xdotool keydown Left; sleep 1; xdotool keyup Left
        xdotool keydown Right; sleep 1; xdotool keyup Right
    done
    xdotool keyup space
    stop_game
    stop_busy_loops
    cat "$WORK/$renderer.log"
done
echo "logs: $WORK"
