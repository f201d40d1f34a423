# Shared by play.sh and test.sh: install what is missing, configure and build.
# Sourced, not run. ROTORSTORM_BUILD_DIR overrides the build folder (default: ./build).

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
# What a fresh Debian or Ubuntu machine lacks to build, play and test the game.
PACKAGES=(cmake make g++ pkg-config libsdl1.2-compat-dev libsdl-mixer1.2-dev libgtest-dev)

step() { printf '\n== %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages given (default: PACKAGES) that are not installed yet.
install_missing_packages() {
    local wanted=("$@") missing=() package
    [ ${#wanted[@]} -gt 0 ] || wanted=("${PACKAGES[@]}")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=600 update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
}

# Warnings are errors here, as in CI, so a newcomer sees exactly what CI sees.
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD" -DROTORSTORM_WERROR=ON -DROTORSTORM_TESTS=ON
    cmake --build "$BUILD" -j "$(nproc)"
}

# The classic SDL 1.2.15 that handhelds and older distributions ship, unpacked into the build
# folder (installing it would replace sdl12-compat). Sets CLASSIC_SDL to its library folder.
unpack_classic_sdl() {
    local folder=$BUILD/classic-sdl deb
    CLASSIC_SDL=$folder/root/usr/lib/$(gcc -dumpmachine)
    if [ -e "$CLASSIC_SDL/libSDL-1.2.so.0" ]; then
        return
    fi
    rm -rf "$folder"
    mkdir -p "$folder"
    # Lists that are missing or old do not know the current file: read them again once.
    (cd "$folder" && apt-get download libsdl1.2debian) ||
        { as_root apt-get -o DPkg::Lock::Timeout=600 update && (cd "$folder" && apt-get download libsdl1.2debian); }
    deb=$(echo "$folder"/libsdl1.2debian_*.deb)
    dpkg-deb -x "$deb" "$folder/root"
    # What the library itself links to (X11, ALSA, PulseAudio, libcaca), without versions.
    # shellcheck disable=SC2046
    install_missing_packages $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/|[^,]*//g; s/,/ /g')
}

# Starts a game command (headless: SDL's dummy drivers) from an empty folder, lets it reach
# the title, and asks it to quit with SIGTERM, as a desktop session does at log-out: it must
# end by itself, with status 0.
starts_and_quits_on_sigterm() {
    local folder pid status=0
    folder=$(mktemp -d)
    (cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$@") &
    pid=$!
    sleep "${ROTORSTORM_START_SECONDS:-3}"
    if ! kill -0 "$pid" 2> /dev/null; then
        wait "$pid" || status=$?
        echo "$* stopped by itself during start-up (status $status)" >&2
        return 1
    fi
    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        kill -KILL "$pid"
        wait "$pid" || true
        echo "$* did not stop within 5 s of SIGTERM" >&2
        return 1
    fi
    wait "$pid" || status=$?
    rmdir "$folder"
    if [ "$status" -ne 0 ]; then
        echo "$* ended with status $status on SIGTERM" >&2
        return 1
    fi
    echo "$*: started from $folder, still running after ${ROTORSTORM_START_SECONDS:-3} s, ended with status 0 on SIGTERM"
}
