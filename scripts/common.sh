# Shared by play.sh and test.sh: install what is missing, configure and build.
# Sourced, not run. ROTORSTORM_BUILD_DIR overrides the build folder (default: ./build).

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ROTORSTORM_BUILD_DIR:-$ROOT/build}
# What a fresh Debian or Ubuntu machine lacks to build, play and test the game.
PACKAGES=(cmake make g++ pkg-config libsdl1.2-compat-dev libsdl-mixer1.2-dev libgtest-dev)

install_missing_packages() {
    local missing=() package
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# Warnings are errors here, as in CI, so a newcomer sees exactly what CI sees.
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD" -DROTORSTORM_WERROR=ON -DROTORSTORM_TESTS=ON
    cmake --build "$BUILD" -j "$(nproc)"
}
