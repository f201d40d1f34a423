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

source "$source_dir/scripts/arm-common.sh"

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
  QEMU_CPU=$(qemu_cpu_of "$arch")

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
