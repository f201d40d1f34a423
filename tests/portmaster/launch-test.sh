#!/usr/bin/env bash
# The port's launch script, run the way PortMaster runs it, on an ARM program under qemu:
# the zip unpacked into a stand-in ports folder, and a stand-in PortMaster folder whose
# control.txt sets what a device sets (where the ports are, the architecture, the pad's
# SDL_GAMECONTROLLERCONFIG) and records each of PortMaster's calls. A pad probe (PadProbe.c)
# presses Start on the title and plays; then the game must end with status 0, once on
# SIGTERM and once on Select+Start held on the pad.
#
#   launch-test.sh ZIP ARCH DEVICE_ROOT PAD_PROBE_SO PAD_GUID_PROGRAM
#
# DEVICE_ROOT is what the device has (its C library and SDL 2, no SDL 1.2): qemu's library
# prefix. ARCH is PortMaster's name (aarch64, armhf); QEMU_CPU may name qemu's processor.
set -euo pipefail
zip=$1 arch=$2 device=$3 probe=$4 guid_program=$5
# Under qemu on a shared two-core machine a start can take many seconds; none of the checks
# below depends on how long anything takes, only on what happens.
patience=${ROTORSTORM_PORT_PATIENCE:-300}

. "$(dirname "$0")/../packaging/check.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
guid=$(QEMU_LD_PREFIX=$device SDL_VIDEODRIVER=dummy "$guid_program")
echo "the test pad's GUID on this SDL 2: $guid"

# Prints the value of a line "KEY value" of a log, once it is there (or "missing").
wait_for_line() { # file prefix
    local waited=0
    while [ "$waited" -lt "$patience" ]; do
        if grep -q "^$2" "$1" 2> /dev/null; then
            grep -m1 "^$2" "$1"
            return
        fi
        sleep 1
        waited=$((waited + 1))
    done
    echo missing
}

wait_for_exit() { # pid
    local waited=0
    while kill -0 "$1" 2> /dev/null && [ "$waited" -lt "$patience" ]; do
        sleep 1
        waited=$((waited + 1))
    done
    ! kill -0 "$1" 2> /dev/null
}

stand_in_portmaster() { # tree
    local tree=$1 control=$1/share/PortMaster
    mkdir -p "$tree/roms/ports" "$control"
    unzip -q "$zip" -d "$tree/roms/ports"
    printf '#!/bin/sh\necho "gptokeyb $*" >> "%s/calls.log"\n' "$control" > "$control/gptokeyb"
    chmod +x "$control/gptokeyb"
    cat > "$control/control.txt" <<CONTROL
# A device's control.txt, reduced to what a port uses.
directory="${tree#/}/roms"
ESUDO=""
CUR_TTY=/dev/null
DEVICE_ARCH=$arch
CFW_NAME=StandIn
GPTOKEYB="\$controlfolder/gptokeyb"
note() { echo "\$*" >> "\$controlfolder/calls.log"; }
note "control.txt sourced"
get_controls() {
    note "get_controls"
    ANALOGSTICKS=2
    sdl_controllerconfig="$guid,Test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,platform:Linux,"
}
pm_platform_helper() { note "pm_platform_helper \$*"; }
# The status of the command before this call: the game's.
pm_finish() { note "pm_finish after status \$?"; }
CONTROL
}

run_port() { # mode: sigterm or select-start
    local mode=$1 tree=$work/$1 pid game_pid
    stand_in_portmaster "$tree"
    local control=$tree/share/PortMaster gamedir=$tree/roms/ports/rotorstorm log=$tree/probe.log
    # SDL's dummy window never has the focus that a device's screen has, and SDL drops pad
    # input for a window without it unless told otherwise. A device runs udev; where this
    # machine does not, SDL 2.0.14 crashes in SDL_Quit unless it looks for joysticks without.
    env -i HOME="$tree" PATH=/usr/bin:/bin XDG_DATA_HOME="$tree/share" \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 \
        SDL_JOYSTICK_DISABLE_UDEV="$([ -d /run/udev ] && echo 0 || echo 1)" \
        QEMU_LD_PREFIX="$device" QEMU_CPU="${QEMU_CPU:-}" \
        QEMU_SET_ENV="LD_PRELOAD=$probe,PAD_PROBE_LOG=$log,PAD_PROBE_QUIT=$mode" \
        bash "$tree/roms/ports/Rotorstorm.sh" > "$tree/out.txt" 2>&1 &
    pid=$!

    check "$mode: the game loads the port's SDL 1.2" "sdl1.2 $gamedir/libs.$arch/libSDL-1.2.so.0" \
        "$(wait_for_line "$log" "sdl1.2 ")"
    check "$mode: the device's controller mapping makes the pad a game controller" \
        "pad plugged in, game controller: yes" "$(wait_for_line "$log" "pad plugged in")"
    check "$mode: the pad's Start on the title" "title: pressing Start" "$(wait_for_line "$log" "title: pressing")"
    echo "     $(wait_for_line "$log" "title: left")"
    check "$mode: the game reaches play: 180 frames of it" "playing: 180 frames" "$(wait_for_line "$log" "playing:")"
    if [ "$mode" = sigterm ]; then
        game_pid=$(wait_for_line "$log" "pid " | cut -d' ' -f2)
        kill -TERM "$game_pid"
    fi
    check "$mode: the launch script ends" yes "$(wait_for_exit "$pid" && echo yes || echo no)"
    wait "$pid" || true

    check "$mode: control.txt sourced and get_controls called" "control.txt sourced get_controls" \
        "$(grep -E '^(control.txt sourced|get_controls)$' "$control/calls.log" | xargs)"
    check "$mode: gptokeyb watches the game, with the port's mapping" "gptokeyb rotorstorm.$arch -c ./rotorstorm.gptk" \
        "$(grep '^gptokeyb' "$control/calls.log")"
    check "$mode: PortMaster's platform helper hears of the game" "pm_platform_helper $gamedir/rotorstorm.$arch" \
        "$(grep '^pm_platform_helper' "$control/calls.log")"
    check "$mode: the game ends with status 0, then pm_finish" "pm_finish after status 0" \
        "$(grep '^pm_finish' "$control/calls.log")"
    check "$mode: the script logs to the port's log.txt" yes "$([ -f "$gamedir/log.txt" ] && echo yes || echo no)"
    if [ "$failures" -ne 0 ]; then
        echo "--- what the launch script printed:"
        cat "$tree/out.txt"
    fi
}

run_port sigterm
run_port select-start
[ "$failures" -eq 0 ]
