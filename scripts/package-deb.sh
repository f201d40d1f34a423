#!/usr/bin/env bash
# Builds the Debian package the way Debian does (dpkg-buildpackage), checks it with lintian,
# installs it, starts /usr/games/rotorstorm headless and stops it with SIGTERM, then removes
# it and checks that nothing is left behind.
#
#   scripts/package-deb.sh          this machine's architecture, with the tests
#   scripts/package-deb.sh armhf    cross-built for armhf or arm64 (profiles cross,nocheck)
#
# As root, or as a user who may use sudo. A native build installs its build dependencies
# and the package on this machine. A cross build happens in a chroot of the same Debian
# release with the ARM architecture added (build-chroot/<arch>, made once by mmdebstrap), so
# this machine's packages stay as they are; the ARM package is installed and started there,
# under qemu-user. Results land in build-deb/<arch> (ROTORSTORM_DEB_DIR overrides).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"


# Runs a command in a folder where the package is built: on this machine, or in the chroot.
in_build() {
    local folder=$1
    shift
    if [ -n "$chroot" ]; then
        as_root chroot "$chroot" sh -c 'cd "$1" && shift && exec "$@"' sh "$folder" "$@"
    else
        (cd "$folder" && "$@")
    fi
}

# A buildd-like chroot of this Debian release that can install packages of both
# architectures, with the cross compilers; /proc and /dev/pts are mounted while the script runs.
make_build_chroot() {
    local suite stamp
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    stamp="$suite $host_arch,$arch"
    if [ "$(cat "$chroot/.rotorstorm-chroot" 2> /dev/null)" != "$stamp" ]; then
        step "making the $arch build chroot ($suite)"
        as_root rm -rf "$chroot"
        mkdir -p "$(dirname "$chroot")"
        as_root mmdebstrap --mode=root --variant=buildd --architectures="$host_arch,$arch" \
            --include="debhelper,crossbuild-essential-$arch" "$suite" "$chroot"
        echo "$stamp" | as_root tee "$chroot/.rotorstorm-chroot" > /dev/null
    fi
    as_root cp /etc/resolv.conf "$chroot/etc/resolv.conf"
    as_root mount -t proc proc "$chroot/proc"
    as_root mount --bind /dev/pts "$chroot/dev/pts" # apt's terminal log
    trap 'as_root umount "$chroot/proc" "$chroot/dev/pts"' EXIT
    as_root chroot "$chroot" apt-get update
}

host_arch=$(dpkg --print-architecture)
arch=${1:-$host_arch}
OUT=${ROTORSTORM_DEB_DIR:-$ROOT/build-deb/$arch}
chroot=
build_options=()
build_env=()
# Package management needs root; in the chroot everything runs as root already.
as_admin=()
[ "$(id -u)" -eq 0 ] || as_admin=(sudo)
PACKAGES=(dpkg-dev debhelper lintian)
if [ "$arch" != "$host_arch" ]; then
    source_dir=$ROOT
    arches=("$arch")
    source "$ROOT/scripts/arm-common.sh"
    PACKAGES+=(mmdebstrap qemu-user-static binfmt-support)
    chroot=$ROOT/build-chroot/$arch
    build_options=(-a"$arch" -Pcross,nocheck)
    # What dpkg-buildpackage and debhelper otherwise warn that they had to guess.
    build_env=(CC="$(triplet_of "$arch")-gcc" CXX="$(triplet_of "$arch")-g++" DEB_BUILD_OPTIONS=nocheck)
    as_admin=()
fi
install_missing_packages
version=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
rm -rf "$OUT"
mkdir -p "$OUT"
if [ -n "$chroot" ]; then
    enable_arm_binfmt
    make_build_chroot
    work=/build
    as_root rm -rf "$chroot$work"
else
    work=$OUT
fi
# dpkg-buildpackage writes next to the source folder, so the build gets a copy of its own.
source=$work/rotorstorm-${version%-*}
copy=()
[ -z "$chroot" ] || copy=(as_root)
"${copy[@]}" mkdir -p "$chroot$source"
tar -C "$ROOT" --exclude='./build*' --exclude=./.git -c . | "${copy[@]}" tar -C "$chroot$source" -x

step "installing the build dependencies"
in_build "$source" "${as_admin[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
    build-dep -y --no-install-recommends "${build_options[@]}" ./

step "building rotorstorm $version for $arch"
in_build "$source" env "${build_env[@]}" dpkg-buildpackage -us -uc -b "${build_options[@]}" -j"$(nproc)"
deb=rotorstorm_${version}_$arch.deb
changes=rotorstorm_${version}_$arch.changes
if [ -n "$chroot" ]; then
    cp "$chroot$work"/rotorstorm*_"$arch".* "$OUT/"
fi

step "lintian --pedantic (the .changes, which covers the .deb and the .buildinfo)"
lintian --pedantic --fail-on error,warning,info,pedantic --display-info "$OUT/$changes"

step "installing $deb"
in_build "$work" "${as_admin[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
    install -y "./$deb"
in_build / /usr/games/rotorstorm --version
# The manual page's SEE ALSO sends the reader to the README: it must be there.
readme=$(in_build / sh -c "zcat /usr/share/man/man6/rotorstorm.6.gz | sed -n 's/^\.IR \(.*README[^ ]*\) ,\$/\1/p'")
in_build / test -s "$readme"
echo "the manual page names $readme, which is installed"
if [ -n "$chroot" ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    starts_and_quits_on_sigterm "${sudo[@]}" chroot "$chroot" /usr/games/rotorstorm
else
    starts_and_quits_on_sigterm /usr/games/rotorstorm
fi

step "removing it"
installed=$(in_build / dpkg-query -L rotorstorm)
in_build / "${as_admin[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y rotorstorm
left=$(for path in $installed; do
    case $path in /usr/games/* | /usr/lib/games/* | /usr/share/games/* | */rotorstorm*) ;; *) continue ;; esac
    [ -e "$chroot$path" ] && echo "$path"
done || true)
if [ -n "$left" ]; then
    echo "left behind after removal:" >&2
    echo "$left" >&2
    exit 1
fi
echo "nothing of the package is left"
step "built, checked, installed, started and removed: $OUT/$deb"
