#!/usr/bin/env bash
# Builds the Debian package the way Debian does (dpkg-buildpackage, tests included), checks it
# with lintian, installs it, starts /usr/games/rotorstorm headless from an unrelated folder and
# stops it with SIGTERM, then removes it and checks that nothing is left behind.
#
#   scripts/package-deb.sh        (as root, or as a user who may use sudo)
#
# Works in build-deb/ (ROTORSTORM_DEB_DIR overrides), on a copy of the source tree, and
# leaves rotorstorm_<version>_<arch>.deb and its .changes there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

OUT=${ROTORSTORM_DEB_DIR:-$ROOT/build-deb}

step() { printf '\n== %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# dpkg-buildpackage writes next to the source folder, so the source is copied into $OUT.
copy_source() {
    local version=$1 source
    source="$OUT/rotorstorm-$version"
    rm -rf "$OUT"
    mkdir -p "$source"
    tar -C "$ROOT" --exclude='./build*' --exclude=./.git -c . | tar -C "$source" -x
    echo "$source"
}

PACKAGES=(dpkg-dev debhelper lintian)
install_missing_packages
version=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
source=$(copy_source "${version%-*}")
step "installing the build dependencies"
(cd "$source" && as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 build-dep -y --no-install-recommends ./)

step "building rotorstorm $version"
(cd "$source" && dpkg-buildpackage -us -uc -b -j"$(nproc)")
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb="$OUT/rotorstorm_${version}_$arch.deb"
changes="$OUT/rotorstorm_${version}_$arch.changes"

step "lintian (the .changes, which covers the .deb and the .buildinfo)"
lintian --fail-on error,warning --display-info "$changes"

step "installing $(basename "$deb")"
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y "$deb"
/usr/games/rotorstorm --version
starts_and_quits_on_sigterm /usr/games/rotorstorm

step "removing it"
installed=$(dpkg-query -L rotorstorm)
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y rotorstorm
left=$(for path in $installed; do
    case $path in /usr/games/* | /usr/lib/games/* | /usr/share/games/* | */rotorstorm*) ;; *) continue ;; esac
    [ -e "$path" ] && echo "$path"
done || true)
if [ -n "$left" ]; then
    echo "left behind after removal:" >&2
    echo "$left" >&2
    exit 1
fi
echo "nothing of the package is left"
step "built, checked, installed, started and removed: $deb"
