#!/usr/bin/env bash
# Cross-builds Rotorstorm for ARM Linux and runs its tests under qemu-user.
#
#   scripts/arm-build-and-test.sh [armhf] [armel] [arm64]     (no argument: all three)
#
# On a Debian machine (as root, or through sudo) it installs what is missing -
# Debian's ARM cross compilers, qemu-user-static with binfmt-support, and
# mmdebstrap - and unpacks Debian's own ARM builds of SDL 1.2, SDL_mixer 1.2,
# GoogleTest and zlib into a sysroot per architecture (build-sysroot/<arch>), so
# the machine's own packages stay as they are. Then it configures build-<arch>
# with cmake/toolchains, builds the game, its pictures and sounds and the tests,
# and runs the tests and the golden replays under qemu with SDL's dummy drivers.
#
# JOBS sets the build's parallelism (default 2). A sysroot is made once and
# reused; delete build-sysroot/<arch> to make it again.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-2}
arches=("$@")
[ ${#arches[@]} -gt 0 ] || arches=(armhf armel arm64)

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

step() { printf '\n== %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

triplet_of() {
  case $1 in
    armhf) echo arm-linux-gnueabihf ;;
    armel) echo arm-linux-gnueabi ;;
    arm64) echo aarch64-linux-gnu ;;
    *) echo "unknown architecture '$1' (armhf, armel or arm64)" >&2; exit 2 ;;
  esac
}

# The name of qemu's user-mode emulator (and its binfmt_misc entry) for an architecture.
qemu_of() {
  if [ "$1" = arm64 ]; then echo qemu-aarch64; else echo qemu-arm; fi
}

install_host_tools() {
  # The host's own compiler and SDL build a host art generator to compare the ARM one with.
  local wanted=(cmake make pkg-config g++ libsdl1.2-compat-dev libsdl-mixer1.2-dev zlib1g-dev
    qemu-user-static binfmt-support mmdebstrap) missing=() arch pkg
  for arch in "${arches[@]}"; do wanted+=("g++-$(triplet_of "$arch")"); done
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    step "installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Some tests start the game or the art generator as a child process; the kernel can
# only run those ARM programs by handing them to qemu through binfmt_misc.
enable_arm_binfmt() {
  local arch qemu
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || true
  fi
  for arch in "${arches[@]}"; do
    qemu=$(qemu_of "$arch")
    if ! grep -qs '^enabled' "/proc/sys/fs/binfmt_misc/$qemu"; then
      as_root update-binfmts --enable "$qemu" || true
    fi
    if ! grep -qs '^enabled' "/proc/sys/fs/binfmt_misc/$qemu"; then
      echo "warning: binfmt_misc has no $qemu entry (a container without privileges?):" \
        "the tests that start the game as a child process will fail" >&2
    fi
  done
}

# The ARM packages the game links against, matched to the cross compiler's libstdc++.
sysroot_packages() {
  local gcc_major
  gcc_major=$("$(triplet_of "$1")-g++" -dumpversion | cut -d. -f1)
  echo "libc6-dev,libstdc++-${gcc_major}-dev,libsdl1.2-compat-dev,libsdl-mixer1.2-dev,libgtest-dev,zlib1g-dev"
}

# Unpacks the ARM packages (no maintainer scripts, so no emulation needed) from the
# same Debian release as the host. Absolute symlinks such as libm.so -> /lib/...
# would point into the host, so they are made relative to the sysroot.
make_sysroot() {
  local arch=$1 root=$2 packages suite stamp
  packages=$(sysroot_packages "$arch")
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  stamp="$suite $packages"
  if [ -f "$root/.rotorstorm-sysroot" ] && [ "$(cat "$root/.rotorstorm-sysroot")" = "$stamp" ]; then
    return
  fi
  step "making the $arch sysroot ($suite: $packages)"
  as_root rm -rf "$root"
  mkdir -p "$(dirname "$root")"
  as_root mmdebstrap --mode=root --variant=extract --architectures="$arch" \
    --include="$packages" "$suite" "$root"
  as_root chown -R "$(id -u):$(id -g)" "$root"
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -sm --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done < <(find "$root/usr" "$root/lib" -type l -lname '/*' -print0)
  echo "$stamp" > "$root/.rotorstorm-sysroot"
}

# The pictures and sounds must not depend on the machine that draws them: the ARM art
# generator's output, drawn again under qemu, must equal a host build's byte for byte.
compare_art_with_host() {
  local arch=$1 build=$2 root=$3 host="$source_dir/build-arm-hostref"
  step "comparing the $arch art generator's pictures and sounds with the host's"
  if [ ! -f "$host/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$host" -DROTORSTORM_TESTS=OFF > /dev/null
  fi
  cmake --build "$host" -j"$jobs" --target rotorstorm-artgen > /dev/null
  rm -rf "$host/art-host" "$host/art-$arch"
  "$host/rotorstorm-artgen" --out "$host/art-host"
  "$(qemu_of "$arch")-static" -L "$root" -cpu "$QEMU_CPU" "$build/rotorstorm-artgen" --out "$host/art-$arch"
  diff -r "$host/art-host" "$host/art-$arch"
  echo "identical: $(find "$host/art-host" -type f | wc -l) files"
}

build_and_test() {
  local arch=$1 triplet build root
  triplet=$(triplet_of "$arch")
  build="$source_dir/build-$arch"
  root="$source_dir/build-sysroot/$arch"
  make_sysroot "$arch" "$root"
  # For ARM programs that the tests start themselves, through binfmt_misc.
  export QEMU_LD_PREFIX="$root" QEMU_CPU
  QEMU_CPU=$(sed -n 's/^set(ROTORSTORM_ARM_QEMU_CPU \(.*\))$/\1/p' "$source_dir/cmake/toolchains/$triplet.cmake")

  step "configuring $build"
  ROTORSTORM_ARM_SYSROOT="$root" cmake -S "$source_dir" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/$triplet.cmake" \
    -DROTORSTORM_ARM_SYSROOT="$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  step "building for $arch (the art generator and test discovery run under $(qemu_of "$arch"))"
  cmake --build "$build" -j"$jobs"

  compare_art_with_host "$arch" "$build" "$root"

  # A test that fails is run once more before it counts: qemu-user now and then loses a
  # child process that the game's tests start (seen once in ~50 runs of the launcher
  # test). A real fault fails both times.
  step "running the $arch tests under qemu"
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -LE golden --repeat until-pass:2

  # ---- Golden replays under emulation -------------------------------------------
  # Recorded games whose screen digests must match what the x86 build recorded.
  if ctest --test-dir "$build" -N -L golden | grep -q 'Total Tests: [1-9]'; then
    step "golden replays on $arch"
    ctest --test-dir "$build" --output-on-failure -L golden
  else
    step "golden replays on $arch: none recorded yet, skipped"
  fi
}

install_host_tools
enable_arm_binfmt
started=$SECONDS
for arch in "${arches[@]}"; do
  build_and_test "$arch"
done
step "ARM builds passed: ${arches[*]} in $((SECONDS - started)) s"
