#!/usr/bin/env bash
# Makes the PortMaster port of Rotorstorm for today's ARM Linux handhelds, and tries it.
#
#   ROTORSTORM_PORTER=handle scripts/portmaster-port.sh
#
# On Debian 12, as root or as a user who may use sudo. ROTORSTORM_PORTER names whoever
# submits the port to PortMaster, by their PortMaster handle (several: separated by commas);
# it is empty by default, and PortMaster's checks refuse a port without one.
#
# One zip for every device PortMaster offers it to: the game is built for aarch64 (64-bit
# firmware, most devices) and armhf (32-bit firmware), both on Debian 11 (GNU C library
# 2.31; see scripts/baseline-common.sh), and the launch script starts the build that
# PortMaster's DEVICE_ARCH names. Results, in build-portmaster/:
#   ports/rotorstorm/   the port as PortMaster's repository holds it: port.json, README.md,
#                       screenshot.png, cover.png, gameinfo.xml, Rotorstorm.sh and the port
#                       folder
#   rotorstorm.zip      the port as PortMaster installs it: Rotorstorm.sh and rotorstorm/
#   launch-tested       the architectures the launch test started the port on, one a line
# The port folder holds rotorstorm.aarch64 and rotorstorm.armhf, each with libs.ARCH/ (SDL
# 1.2 (sdl12-compat) and SDL_mixer 1.2), then gfx/, sfx/ and licenses/.
#
# Then it checks the result: PortMaster's layout and port.json rules; that no ELF file in
# the zip needs a C library newer than 2.31, and that port.json's min_glibc is the newest
# any of them needs; under qemu, from a stand-in PortMaster tree on SDL's dummy drivers, for
# a device with an aarch64 system and for one with a 32-bit system only, that the launch
# script starts the right build, a pad reaches play, the game keeps its files in conf/, and
# it ends with status 0 on SIGTERM and on Select+Start; and that the golden replays give the
# recorded screen digests, and the replay files verify, on both builds. scripts/portmaster-check.sh then runs PortMaster's
# own checks on the zip, and scripts/portmaster-screens.sh tries it at handhelds' screen sizes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[ $# -eq 0 ] || { echo "usage: [ROTORSTORM_PORTER=handle] $0" >&2; exit 2; }
install_missing_packages zip unzip python3 python3-jsonschema python3-pil
# Debian's Python, which has the modules just installed.
python=/usr/bin/python3

version=$(sed -n 's/^project(Rotorstorm VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
released=$(sed -n 's/^set(ROTORSTORM_RELEASE_DATE \([0-9-]*\))$/\1/p' "$ROOT/cmake/Install.cmake")
out=$ROOT/build-portmaster
submission=$out/ports/rotorstorm
game=$submission/rotorstorm
portmaster=$ROOT/packaging/portmaster
# PortMaster's names for the Debian architectures built.
declare -A device_arch_of=([arm64]=aarch64 [armhf]=armhf)
# Per PortMaster architecture: the build folder, the device's system (its C library and SDL
# 2, no SDL 1.2) and the processor qemu emulates.
declare -A build_of device_of qemu_cpu_of_arch

rm -rf "$out"
mkdir -p "$game/licenses"
for arch in arm64 armhf; do
  device_arch=${device_arch_of[$arch]}
  source "$ROOT/scripts/baseline-common.sh"
  baseline_build
  build_of[$device_arch]=$BASELINE_BUILD
  device_of[$device_arch]=$BASELINE_DEVICE
  qemu_cpu_of_arch[$device_arch]=$(qemu_cpu_of "$arch")
  triplet=$(triplet_of "$arch")

  step "the $device_arch build, its libraries and the tests' pad and screen probes"
  "$triplet-strip" -o "$game/rotorstorm.$device_arch" "$BASELINE_BUILD/rotorstorm"
  mkdir -p "$game/libs.$device_arch"
  for library in libSDL-1.2.so.0 libSDL_mixer-1.2.so.0; do
    "$triplet-strip" --strip-unneeded -o "$game/libs.$device_arch/$library" \
      "$BASELINE_STAGE/usr/lib/$triplet/$library"
  done
  # The pictures and sounds are drawn by the generator each build runs: both builds must
  # draw the same ones, since the port holds one set.
  if [ -d "$game/gfx" ]; then
    if ! diff -r "$game/gfx" "$BASELINE_BUILD/gfx" || ! diff -r "$game/sfx" "$BASELINE_BUILD/sfx"; then
      echo "the $device_arch build drew other pictures or sounds than the first build" >&2
      exit 1
    fi
    echo "the same pictures and sounds as the first build"
  else
    cp -r "$BASELINE_BUILD/gfx" "$BASELINE_BUILD/sfx" "$game/"
  fi
  in_baseline "cd /build/$arch && $triplet-gcc --sysroot=/sysroot/$arch -O2 -Wall -Werror -shared -fPIC \
      -o pad-probe.so /src/tests/portmaster/PadProbe.c -ldl &&
    $triplet-gcc --sysroot=/sysroot/$arch -O2 -Wall -Werror -DPAD_PROBE_PRINT_GUID \
      -o pad-guid /src/tests/portmaster/PadProbe.c -ldl &&
    $triplet-gcc --sysroot=/sysroot/$arch -O2 -Wall -Werror -shared -fPIC -I/sysroot/$arch/usr/include/SDL \
      -o screen-probe.so /src/tests/portmaster/ScreenProbe.c -lSDL -ldl"
done
cp "$ROOT/LICENSE" "$game/licenses/LICENSE.rotorstorm.txt"
cp "$BASELINE_STAGE/licenses/sdl12-compat.txt" "$game/licenses/LICENSE.sdl12-compat.txt"
cp "$BASELINE_STAGE/licenses/SDL_mixer.txt" "$game/licenses/LICENSE.SDL_mixer.txt"
cp "$portmaster/rotorstorm.gptk" "$game/"

step "the port's description"
glibc=$("$python" "$ROOT/tests/portmaster/elf-glibc.py" newest "$game")
porter=$("$python" -c 'import json, sys; print(json.dumps([n.strip() for n in sys.argv[1].split(",") if n.strip()]))' \
  "${ROTORSTORM_PORTER:-}")
sed -e "s/@MIN_GLIBC@/$glibc/" -e "s|@PORTER@|$porter|" "$portmaster/port.json.in" > "$submission/port.json"
sed -e "s/@VERSION@/$version/" -e "s/@GLIBC@/$glibc/" "$portmaster/README.md.in" > "$submission/README.md"
sed "s/@RELEASE_DATE@/${released//-/}/" "$portmaster/gameinfo.xml.in" > "$submission/gameinfo.xml"
cp "$ROOT/docs/art/mission1.png" "$submission/screenshot.png"
# The cover is the title picture the build drew, at twice its size.
"$python" - "$game/gfx/title/title.bmp" "$submission/cover.png" <<'COVER'
import sys
from PIL import Image
with Image.open(sys.argv[1]) as title:
    title.resize((title.width * 2, title.height * 2), Image.NEAREST).save(sys.argv[2], optimize=True)
COVER
cp "$portmaster/Rotorstorm.sh" "$submission/"
echo "min_glibc $glibc, the newest C library version any ELF file in the port needs"
echo "porter: $porter"
[ "$porter" != "[]" ] ||
  echo "note: no porter named; PortMaster refuses the zip until ROTORSTORM_PORTER names who submits it"

# PortMaster's release tool zips a port this way: the script at the top, and the port's
# description files inside its folder.
packing=$out/packing
mkdir -p "$packing"
cp -r "$game" "$packing/"
cp "$submission"/{port.json,README.md,screenshot.png,cover.png,gameinfo.xml} "$packing/rotorstorm/"
cp "$submission/Rotorstorm.sh" "$packing/"
(cd "$packing" && zip -qrX "$out/rotorstorm.zip" Rotorstorm.sh rotorstorm)
rm -rf "$packing"
echo "$out/rotorstorm.zip: $(du -h "$out/rotorstorm.zip" | cut -f1)"

step "PortMaster's rules"
"$python" "$ROOT/tests/portmaster/check-port.py" "$submission" "$out/rotorstorm.zip"

step "the C library every ELF file in the zip needs (at most $BASELINE_GLIBC, and port.json's min_glibc)"
"$python" "$ROOT/tests/portmaster/elf-glibc.py" check "$out/rotorstorm.zip" "$BASELINE_GLIBC"

# A device's system decides what PortMaster's DEVICE_ARCH says: the device with an aarch64
# system is Debian 11 for arm64, the one with a 32-bit system only is Debian 11 for armhf.
for device_arch in aarch64 armhf; do
  step "starting the port under qemu on a device with an $device_arch system, from a stand-in PortMaster tree"
  QEMU_CPU=${qemu_cpu_of_arch[$device_arch]} "$ROOT/tests/portmaster/launch-test.sh" "$out/rotorstorm.zip" \
    "${device_of[$device_arch]}" "$device_arch" "${build_of[$device_arch]}/pad-probe.so" \
    "${build_of[$device_arch]}/pad-guid"
  echo "$device_arch" >> "$out/launch-tested"
done

for device_arch in aarch64 armhf; do
  step "golden replays and replay files on the $device_arch build, with its own libraries"
  for script in "$ROOT"/tests/replay/goldens/*.script; do
    expected=${script%.script}.expected
    [ -f "$expected" ] || continue
    QEMU_LD_PREFIX=${device_of[$device_arch]} QEMU_CPU=${qemu_cpu_of_arch[$device_arch]} \
      LD_LIBRARY_PATH=$game/libs.$device_arch SDL_JOYSTICK_DISABLE_UDEV=$(device_without_udev) \
      "${build_of[$device_arch]}/rotorstorm-replay" --events --digest-every 10 --check "$expected" "$script"
    echo "$(basename "$script" .script): the same events and screen digests as recorded"
  done
  for replay in "$ROOT"/tests/replay/replays/*.rsr; do
    QEMU_LD_PREFIX=${device_of[$device_arch]} QEMU_CPU=${qemu_cpu_of_arch[$device_arch]} \
      LD_LIBRARY_PATH=$game/libs.$device_arch SDL_JOYSTICK_DISABLE_UDEV=$(device_without_udev) \
      "${build_of[$device_arch]}/rotorstorm-replay" --verify "$replay"
    echo "$(basename "$replay"): verified, every state check as recorded"
  done
done
step "the port passed: $out/rotorstorm.zip"
