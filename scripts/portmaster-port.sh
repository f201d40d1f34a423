#!/usr/bin/env bash
# Makes the PortMaster port of Rotorstorm for one of today's ARM Linux handhelds, and tries it.
#
#   scripts/portmaster-port.sh aarch64|armhf
#
# On Debian 12, as root or as a user who may use sudo. The game and the libraries it brings
# are built on Debian 11 (GNU C library 2.31; see scripts/baseline-common.sh). Results, in
# build-portmaster/ARCH:
#   ports/rotorstorm/   the port as PortMaster's repository holds it: port.json, README.md,
#                       screenshot.png, gameinfo.xml, Rotorstorm.sh and the port folder
#   rotorstorm.zip      the port as PortMaster installs it: Rotorstorm.sh and rotorstorm/
# The port folder holds the game (rotorstorm.ARCH), gfx/, sfx/, libs.ARCH/ with SDL 1.2
# (sdl12-compat) and SDL_mixer 1.2, and licenses/.
#
# Then it checks the result: PortMaster's layout and port.json rules; that no ELF file in
# the zip needs a C library newer than 2.31; under qemu, from a stand-in PortMaster tree on
# SDL's dummy drivers, that the launch script starts the game, a pad reaches play, and the
# game ends with status 0 on SIGTERM and on Select+Start; and that the golden replays give
# the recorded screen digests on this build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[ $# -eq 1 ] || { echo "usage: $0 aarch64|armhf" >&2; exit 2; }
device_arch=$1
case $device_arch in
  aarch64) arch=arm64 ;;
  armhf) arch=armhf ;;
  *) echo "usage: $0 aarch64|armhf (PortMaster's names for 64- and 32-bit ARM)" >&2; exit 2 ;;
esac
source "$ROOT/scripts/baseline-common.sh"
install_missing_packages zip unzip python3 python3-jsonschema

version=$(sed -n 's/^project(Rotorstorm VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
released=$(sed -n 's/^set(ROTORSTORM_RELEASE_DATE \([0-9-]*\))$/\1/p' "$ROOT/cmake/Install.cmake")
triplet=$(triplet_of "$arch")
out=$ROOT/build-portmaster/$device_arch
submission=$out/ports/rotorstorm
game=$submission/rotorstorm
portmaster=$ROOT/packaging/portmaster

baseline_build

step "making the port for $device_arch"
rm -rf "$out"
mkdir -p "$game/libs.$device_arch" "$game/licenses"
"$triplet-strip" -o "$game/rotorstorm.$device_arch" "$BASELINE_BUILD/rotorstorm"
cp -r "$BASELINE_BUILD/gfx" "$BASELINE_BUILD/sfx" "$game/"
for library in libSDL-1.2.so.0 libSDL_mixer-1.2.so.0; do
  "$triplet-strip" --strip-unneeded -o "$game/libs.$device_arch/$library" "$BASELINE_STAGE/usr/lib/$triplet/$library"
done
cp "$ROOT/LICENSE" "$game/licenses/LICENSE.rotorstorm.txt"
cp "$BASELINE_STAGE/licenses/sdl12-compat.txt" "$game/licenses/LICENSE.sdl12-compat.txt"
cp "$BASELINE_STAGE/licenses/SDL_mixer.txt" "$game/licenses/LICENSE.SDL_mixer.txt"
glibc=$(newest_glibc_needed "$game/rotorstorm.$device_arch" "$game/libs.$device_arch"/*)
sed "s/@ARCH@/$device_arch/" "$portmaster/port.json.in" > "$submission/port.json"
sed -e "s/@VERSION@/$version/" -e "s/@GLIBC@/$glibc/" -e "s/@ARCH@/$device_arch/" \
  "$portmaster/README.md.in" > "$submission/README.md"
sed "s/@RELEASE_DATE@/${released//-/}/" "$portmaster/gameinfo.xml.in" > "$submission/gameinfo.xml"
cp "$ROOT/docs/art/mission1.png" "$submission/screenshot.png"
cp "$portmaster/Rotorstorm.sh" "$submission/"
cp "$portmaster/rotorstorm.gptk" "$game/"

# PortMaster's release tool zips a port this way: the script at the top, and the port's
# description files inside its folder.
packing=$out/packing
mkdir -p "$packing"
cp -r "$game" "$packing/"
cp "$submission"/{port.json,README.md,screenshot.png,gameinfo.xml} "$packing/rotorstorm/"
cp "$submission/Rotorstorm.sh" "$packing/"
(cd "$packing" && zip -qrX "$out/rotorstorm.zip" Rotorstorm.sh rotorstorm)
rm -rf "$packing"
echo "$out/rotorstorm.zip: $(du -h "$out/rotorstorm.zip" | cut -f1)"

step "PortMaster's rules"
python3 "$ROOT/tests/portmaster/check-port.py" "$submission" "$out/rotorstorm.zip" "$device_arch"

step "the C library every ELF file in the zip needs (at most $BASELINE_GLIBC)"
unpacked=$(mktemp -d)
unzip -q "$out/rotorstorm.zip" -d "$unpacked"
too_new=0
while IFS= read -r -d '' file; do
  [ "$(head -c4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  needed=$(newest_glibc_needed "$file")
  echo "${file#"$unpacked"/}: GLIBC_$needed"
  if [ "$(printf '%s\n%s\n' "$needed" "$BASELINE_GLIBC" | sort -V | tail -1)" != "$BASELINE_GLIBC" ]; then
    too_new=1
  fi
done < <(find "$unpacked" -type f -print0)
rm -rf "$unpacked"
[ "$too_new" -eq 0 ] || { echo "an ELF file needs a C library newer than $BASELINE_GLIBC" >&2; exit 1; }

step "starting the port under $(qemu_of "$arch") from a stand-in PortMaster tree"
in_baseline "cd /build/$arch && $triplet-gcc --sysroot=/sysroot/$arch -O2 -Wall -Werror -shared -fPIC \
    -o pad-probe.so /src/tests/portmaster/PadProbe.c -ldl &&
  $triplet-gcc --sysroot=/sysroot/$arch -O2 -Wall -Werror -DPAD_PROBE_PRINT_GUID \
    -o pad-guid /src/tests/portmaster/PadProbe.c -ldl"
QEMU_CPU=$(qemu_cpu_of "$arch") "$ROOT/tests/portmaster/launch-test.sh" "$out/rotorstorm.zip" "$device_arch" \
  "$BASELINE_DEVICE" "$BASELINE_BUILD/pad-probe.so" "$BASELINE_BUILD/pad-guid"

step "golden replays on the $device_arch port's build, with the port's own libraries"
for script in "$ROOT"/tests/replay/goldens/*.script; do
  expected=${script%.script}.expected
  [ -f "$expected" ] || continue
  QEMU_LD_PREFIX=$BASELINE_DEVICE QEMU_CPU=$(qemu_cpu_of "$arch") LD_LIBRARY_PATH=$game/libs.$device_arch \
    SDL_JOYSTICK_DISABLE_UDEV=$(device_without_udev) \
    "$BASELINE_BUILD/rotorstorm-replay" --events --digest-every 10 --check "$expected" "$script"
  echo "$(basename "$script" .script): the same events and screen digests as recorded"
done
step "the $device_arch port passed: $out/rotorstorm.zip"
