#!/usr/bin/env bash
# Tries the PortMaster port full screen at the screen sizes of PortMaster's devices:
# 480x320, 640x480, 720x720, 854x480 and 1280x720 (or the sizes given, as WIDTHxHEIGHT).
#
#   scripts/portmaster-screens.sh [SIZE...]
#
# Run after scripts/portmaster-port.sh. For each size, the port's zip is unpacked into a
# stand-in PortMaster tree and its launch script starts the aarch64 build under qemu, with
# the port's own libraries on the device's SDL 2, in an X server of that size (Xvfb) with a
# window manager (openbox), as a handheld's screen. A probe in the game (ScreenProbe.c) keeps
# the last frame it showed; tests/portmaster/screen-shot.py waits for the display to show it,
# saves a screenshot in build-portmaster/screens/ and measures it against that frame: whole
# multiples where twice the game's size fits, the largest size that keeps the shape where it
# does not, centred, nothing cropped.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
. "$ROOT/tests/portmaster/stand-in-portmaster.sh"

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(480x320 640x480 720x720 854x480 1280x720)
out=$ROOT/build-portmaster
device=$ROOT/build-chroot/bullseye/device/arm64
probe=$ROOT/build-chroot/bullseye/build/arm64/screen-probe.so
if [ ! -f "$out/rotorstorm.zip" ] || [ ! -d "$device" ] || [ ! -f "$probe" ]; then
  echo "no port or device system yet: run scripts/portmaster-port.sh first" >&2
  exit 2
fi
install_missing_packages xvfb openbox x11-utils unzip python3-pil
qemu_cpu=$(sed -n 's/^set(ROTORSTORM_ARM_QEMU_CPU \(.*\))$/\1/p' "$ROOT/cmake/toolchains/aarch64-linux-gnu.cmake")

work=$(mktemp -d)
server='' window_manager='' port=''
stop_all() {
  # The port runs in a session of its own: its script, the game and gptokeyb's stand-in.
  [ -z "$port" ] || kill -TERM -- "-$port" 2> /dev/null || true
  [ -z "$window_manager" ] || kill "$window_manager" 2> /dev/null || true
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  wait 2> /dev/null || true
  server='' window_manager='' port=''
}
trap 'stop_all; rm -rf "$work"' EXIT

mkdir -p "$out/screens"
rm -f "$out/screens"/*.png
failed=0
for size in "${sizes[@]}"; do
  step "the port full screen at $size"
  tree=$work/$size
  stand_in_portmaster "$tree" "$out/rotorstorm.zip" "$device" 00000000000000000000000000000000
  # Xvfb names its display on descriptor 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$tree.display" 2> "$work/xvfb.log" &
  server=$!
  while [ ! -s "$tree.display" ]; do sleep 0.2; done
  display=:$(cat "$tree.display")
  DISPLAY=$display openbox > "$work/openbox.log" 2>&1 &
  window_manager=$!
  # A game that asks for full screen before the window manager runs keeps its first window.
  for _ in $(seq 300); do
    xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.2
  done
  setsid env -i HOME="$tree" PATH=/usr/bin:/bin XDG_DATA_HOME="$tree/share" DISPLAY="$display" \
    SDL_AUDIODRIVER=dummy SDL_JOYSTICK_DISABLE_UDEV="$([ -d /run/udev ] && echo 0 || echo 1)" \
    QEMU_LD_PREFIX="$device" QEMU_CPU="$qemu_cpu" \
    QEMU_SET_ENV="LD_PRELOAD=$probe,SCREEN_PROBE_FILE=$tree/frame.bmp" \
    bash "$tree/roms/ports/Rotorstorm.sh" > "$tree/out.txt" 2>&1 &
  port=$!
  if ! /usr/bin/python3 "$ROOT/tests/portmaster/screen-shot.py" "$display" "$tree/frame.bmp" \
    "$out/screens/$size.png"; then
    failed=1
    echo "--- what the launch script printed:"
    cat "$tree/out.txt"
  fi
  stop_all
  rm -rf "$tree"
done
echo "screenshots: $out/screens/"
[ "$failed" -eq 0 ]
