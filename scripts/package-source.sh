#!/usr/bin/env bash
# Makes the Debian source package as a distribution takes it, and checks it.
#
#   scripts/package-source.sh            the source package, checked by lintian (a minute)
#   scripts/package-source.sh --build    then builds it, with every test, in a clean chroot
#
# The upstream tarball is `git archive` of the commit checked out (without debian/, which
# the Debian tarball carries), so commit first: changes outside debian/ that are not
# committed are not in it. dpkg-buildpackage -S makes the .dsc beside it in build-deb/source;
# lintian --pedantic must find nothing but the overrides in debian/ (each says why).
#
# --build does what Debian's build daemons do: a fresh Debian 12 chroot made by mmdebstrap
# (kept nowhere) installs only the build dependencies the .dsc names, unpacks the source
# package and builds it, tests included. It fails if a test fails or is skipped there.
# It took 11 to 18 minutes on a shared two-core machine, so CI does not run it. As root, or through sudo.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build=no
case ${1:-} in
"") ;;
--build) build=yes ;;
*) echo "usage: $0 [--build]" >&2; exit 2 ;;
esac
wanted=(dpkg-dev debhelper lintian git)
[ "$build" = no ] || wanted+=(mmdebstrap)
install_missing_packages "${wanted[@]}"

version=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
upstream=${version%-*}
OUT=$ROOT/build-deb/source
rm -rf "$OUT"
mkdir -p "$OUT"

step "rotorstorm_$upstream.orig.tar.gz from git archive $(git -C "$ROOT" rev-parse --short HEAD)"
git -C "$ROOT" archive --format=tar --prefix="rotorstorm-$upstream/" HEAD -- . ':(exclude)debian' |
    gzip -n -9 > "$OUT/rotorstorm_$upstream.orig.tar.gz"
tar -C "$OUT" -xzf "$OUT/rotorstorm_$upstream.orig.tar.gz"
cp -r "$ROOT/debian" "$OUT/rotorstorm-$upstream/"

step "dpkg-buildpackage -S"
# -d: making the source package needs none of the build dependencies on this machine.
(cd "$OUT/rotorstorm-$upstream" && dpkg-buildpackage -S -us -uc -d)
changes=$OUT/rotorstorm_${version}_source.changes

step "lintian --pedantic on the source package"
lintian --pedantic --fail-on error,warning,info,pedantic --display-info "$changes"

if [ "$build" = yes ]; then
    step "building rotorstorm_$version.dsc in a clean Debian 12 chroot"
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    mkdir -p "$OUT/clean"
    as_root mmdebstrap --mode=root --variant=buildd "$suite" /dev/null \
        --customize-hook='mkdir -p "$1/build"' \
        --customize-hook="copy-in $OUT/rotorstorm_$version.dsc $OUT/rotorstorm_$upstream.orig.tar.gz $(echo "$OUT"/rotorstorm_"$version".debian.tar.*) /build" \
        --customize-hook='chroot "$1" sh -c "cd /build && apt-get build-dep -y --no-install-recommends ./*.dsc"' \
        --customize-hook="chroot \"\$1\" sh -c 'cd /build && dpkg-source -x ./*.dsc source && cd source && dpkg-buildpackage -b -us -uc -j$(nproc) > ../build.log 2>&1 || { tail -50 ../build.log; exit 1; }'" \
        --customize-hook="sync-out /build $OUT/clean"
    log=$OUT/clean/build.log
    grep -E '^[0-9]+% tests passed' "$log"
    if grep -E 'Not Run|\*\*\*Skipped|Skipped$' "$log"; then
        echo "a test was skipped in the clean chroot ($log)" >&2
        exit 1
    fi
    lintian --pedantic --fail-on error,warning,info,pedantic --display-info "$OUT"/clean/rotorstorm_"$version"_*.changes
    step "the source package built clean: $(cd "$OUT/clean" && ls ./*.deb)"
fi
