#!/usr/bin/env bash
# Makes the folder a player copies onto a handheld's card, packed as
# rotorstorm-<version>-<arch>.tar.gz in build-bundle/: the game, gfx/, sfx/, a start script
# that runs it from its own folder at the native 320 x 240, and a README.txt. Then unpacks
# it into a temporary folder and starts it under qemu-user, headless, as a check.
#
#   scripts/handheld-bundle.sh ARCH      (armhf, armel or arm64)
#
# arm64 and armhf are the game of the PortMaster port, built on Debian 11 for GNU C library
# 2.31 (scripts/baseline-common.sh); the check starts it on Debian 11's C library and SDL 2,
# with the port's SDL 1.2 and SDL_mixer 1.2. Debian's registry no longer serves Debian 11
# for armel, so armel is built with the ARM script's Debian 12 cross compiler and sysroot
# and needs the C library of Debian 12. The C++ runtime is linked in, so the device needs
# only its C library, SDL 1.2 and SDL_mixer 1.2.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[ $# -eq 1 ] || { echo "usage: $0 armhf|armel|arm64" >&2; exit 2; }
arch=$1
jobs=${JOBS:-2}
version=$(sed -n 's/^project(Rotorstorm VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
name=rotorstorm-$version-$arch
folder=$ROOT/build-bundle/$name

if [ "$arch" = armel ]; then
  source_dir=$ROOT
  arches=("$arch")
  source "$ROOT/scripts/arm-common.sh"
  triplet=$(triplet_of "$arch")
  root=$ROOT/build-sysroot/$arch
  build=$ROOT/build-bundle/build-$arch
  install_host_tools
  enable_arm_binfmt
  make_sysroot "$arch" "$root"
  step "building the game and its data for $arch"
  ROTORSTORM_ARM_SYSROOT="$root" cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/$triplet.cmake" -DROTORSTORM_ARM_SYSROOT="$root" \
    -DROTORSTORM_TESTS=OFF -DROTORSTORM_WERROR=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-static-libstdc++ -static-libgcc" > /dev/null
  cmake --build "$build" -j"$jobs" --target rotorstorm gamedata
  # The device the check plays: Debian 12's ARM libraries.
  device_env=(QEMU_LD_PREFIX="$root")
else
  source "$ROOT/scripts/baseline-common.sh"
  triplet=$(triplet_of "$arch")
  baseline_build
  build=$BASELINE_BUILD
  device_env=(QEMU_LD_PREFIX="$BASELINE_DEVICE" LD_LIBRARY_PATH="$BASELINE_STAGE/usr/lib/$triplet"
    SDL_JOYSTICK_DISABLE_UDEV="$(device_without_udev)")
fi
export QEMU_CPU
QEMU_CPU=$(qemu_cpu_of "$arch")

step "making $name.tar.gz"
rm -rf "$folder"
mkdir -p "$folder"
"$triplet-strip" -o "$folder/rotorstorm" "$build/rotorstorm"
cp -r "$build/gfx" "$build/sfx" "$folder/"
cat > "$folder/rotorstorm.sh" <<'START'
#!/bin/sh
# Starts Rotorstorm from this folder, which holds its gfx/ and sfx/, at the handheld's own
# 320 x 240 with sharp pixels (SDL 1.2 over SDL 2 reads these; the classic SDL 1.2 needs none).
cd "$(dirname "$0")" || exit 1
export SDL12COMPAT_WINDOW_SCALING="${SDL12COMPAT_WINDOW_SCALING:-1}"
export SDL12COMPAT_SCALE_METHOD="${SDL12COMPAT_SCALE_METHOD:-nearest}"
export SDL12COMPAT_USE_GAME_CONTROLLERS="${SDL12COMPAT_USE_GAME_CONTROLLERS:-1}"
exec ./rotorstorm
START
chmod +x "$folder/rotorstorm.sh"
# The newest C library version the game asks for, so the README can say what the device needs.
glibc=$("$triplet-objdump" -T "$folder/rotorstorm" | grep -o 'GLIBC_[0-9.]*' | sort -uV | tail -1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@GLIBC@/${glibc#GLIBC_}/" \
  "$ROOT/packaging/handheld-README.txt.in" > "$folder/README.txt"
cp "$ROOT/LICENSE" "$folder/LICENSE.txt"
tar -C "$ROOT/build-bundle" -czf "$ROOT/build-bundle/$name.tar.gz" "$name"
echo "$ROOT/build-bundle/$name.tar.gz: $(du -h "$ROOT/build-bundle/$name.tar.gz" | cut -f1)"

# What the device will see: only the bundle, the device's libraries, and qemu.
step "starting the unpacked bundle under $(qemu_of "$arch")"
check=$(mktemp -d)
tar -C "$check" -xzf "$ROOT/build-bundle/$name.tar.gz"
starts_and_quits_on_sigterm env "${device_env[@]}" "$check/$name/rotorstorm.sh"
rm -rf "$check"
