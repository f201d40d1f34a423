#!/usr/bin/env bash
# Makes the folder a player copies onto a handheld's card, packed as
# rotorstorm-<version>-<arch>.tar.gz in build-bundle/: the game, gfx/, sfx/, a start script
# that runs it from its own folder at the native 320 x 240, and a README.txt. Then unpacks
# it into a temporary folder and starts it under qemu-user, headless, as a check.
#
#   scripts/handheld-bundle.sh ARCH      (armhf, armel or arm64)
#
# Uses the ARM script's cross compilers and sysroot (made here if missing). The C++ runtime
# is linked in, so the device needs only its C library, SDL 1.2 and SDL_mixer 1.2.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[ $# -eq 1 ] || { echo "usage: $0 armhf|armel|arm64" >&2; exit 2; }
arch=$1
source_dir=$ROOT
arches=("$arch")
jobs=${JOBS:-2}
source "$ROOT/scripts/arm-common.sh"

triplet=$(triplet_of "$arch")
version=$(sed -n 's/^project(Rotorstorm VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
root=$ROOT/build-sysroot/$arch
build=$ROOT/build-bundle/build-$arch
name=rotorstorm-$version-$arch
folder=$ROOT/build-bundle/$name

install_host_tools
enable_arm_binfmt
make_sysroot "$arch" "$root"
export QEMU_LD_PREFIX=$root QEMU_CPU
QEMU_CPU=$(qemu_cpu_of "$arch")

step "building the game and its data for $arch"
ROTORSTORM_ARM_SYSROOT="$root" cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchains/$triplet.cmake" -DROTORSTORM_ARM_SYSROOT="$root" \
  -DROTORSTORM_TESTS=OFF -DROTORSTORM_WERROR=ON \
  -DCMAKE_EXE_LINKER_FLAGS="-static-libstdc++ -static-libgcc" > /dev/null
cmake --build "$build" -j"$jobs" --target rotorstorm gamedata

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

# What the device will see: only the bundle, its libraries from the sysroot, and qemu.
step "starting the unpacked bundle under $(qemu_of "$arch")"
check=$(mktemp -d)
tar -C "$check" -xzf "$ROOT/build-bundle/$name.tar.gz"
starts_and_quits_on_sigterm "$check/$name/rotorstorm.sh"
rm -rf "$check"
