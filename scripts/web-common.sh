# Shared by web-build.sh, web-serve.sh and web-test.sh. Sourced, not run.
# ROTORSTORM_WEB_BUILD_DIR overrides the build folder (default: ./build-web).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

WEB_BUILD=${ROTORSTORM_WEB_BUILD_DIR:-$ROOT/build-web}
SITE=$WEB_BUILD/site
DEPS=$WEB_BUILD/deps # SDL's sources, its build and its installed tree, made once
JOBS=${JOBS:-$(nproc)}
# Emscripten's optimiser loads its helpers from Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src entries; where there are none, the machine's own Debian or
# Ubuntu entries are repeated as deb-src.
enable_source_packages() {
    if apt-get source --print-uris libsdl1.2 >/dev/null 2>&1; then
        return
    fi
    echo "Adding source package entries for apt"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /URIs:[^\n]*(debian|ubuntu)/ {
                 n = split($0, lines, "\n"); out = ""
                 for (i = 1; i <= n; i++) {
                     line = lines[i]
                     if (line ~ /^Types:/) line = "Types: deb-src"
                     if (line ~ /^(Types|URIs|Suites|Components|Signed-By):/) out = out line "\n"
                 }
                 print out
             }' "$file"
    done | as_root tee /etc/apt/sources.list.d/rotorstorm-sources.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\(debian\|ubuntu\).*\)/deb-src \1/p' /etc/apt/sources.list |
            as_root tee /etc/apt/sources.list.d/rotorstorm-sources.list >/dev/null
    fi
    as_root apt-get -o DPkg::Lock::Timeout=600 update
}

# Debian's SDL 1.2 and SDL_mixer 1.2, unpacked with Debian's patches applied, once.
fetch_sdl_sources() {
    if compgen -G "$DEPS/src/libsdl1.2-*/src/SDL.c" >/dev/null &&
        compgen -G "$DEPS/src/sdl-mixer1.2-*/mixer.c" >/dev/null; then
        return
    fi
    enable_source_packages
    rm -rf "$DEPS/src"
    mkdir -p "$DEPS/src"
    (cd "$DEPS/src" && apt-get source libsdl1.2 sdl-mixer1.2)
}

build_web_sdl() {
    local sdl mixer
    sdl=$(compgen -G "$DEPS/src/libsdl1.2-*/src/SDL.c" | head -n1)
    mixer=$(compgen -G "$DEPS/src/sdl-mixer1.2-*/mixer.c" | head -n1)
    emcmake cmake -S "$ROOT/web/sdl-backends" -B "$DEPS/sdl-build" \
        -DSDL_SOURCE_DIR="${sdl%/src/SDL.c}" -DSDL_MIXER_SOURCE_DIR="${mixer%/mixer.c}" \
        -DCMAKE_INSTALL_PREFIX="$DEPS/prefix" >/dev/null
    cmake --build "$DEPS/sdl-build" -j "$JOBS"
    cmake --install "$DEPS/sdl-build" >/dev/null
}

# The art generator runs under node; Emscripten's default node flags are for older ones.
build_web_game() {
    emcmake cmake -S "$ROOT" -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release -DROTORSTORM_WERROR=ON \
        -DROTORSTORM_TESTS=OFF -DROTORSTORM_WEB_SDL_PREFIX="$DEPS/prefix" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
    cmake --build "$WEB_BUILD" -j "$JOBS"
}
