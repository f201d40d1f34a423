#!/usr/bin/env bash
# The port's launch script, run the way PortMaster runs it, on an ARM program under qemu:
# the zip unpacked into a stand-in ports folder, and a stand-in PortMaster folder whose
# control.txt sets what a device sets (where the ports are, the architecture, the pad's
# SDL_GAMECONTROLLERCONFIG) and records each of PortMaster's calls. A pad probe (PadProbe.c)
# presses Start on the title and plays; then the game must end with status 0, once on
# SIGTERM and once on Select+Start held on the pad. The game must get its places for scores
# and settings in the port's conf/ folder, and unpacking the zip again over the port, as an
# update does, must leave what is there alone.
#
#   launch-test.sh ZIP DEVICE_ROOT EXPECTED_ARCH PAD_PROBE_SO PAD_GUID_PROGRAM
#
# DEVICE_ROOT is the device's system (its C library and SDL 2, no SDL 1.2): qemu's library
# prefix, and what the stand-in control.txt reads DEVICE_ARCH from, as PortMaster's
# device_info.txt does. EXPECTED_ARCH is PortMaster's name (aarch64, armhf) for the build
# that system must run; QEMU_CPU may name qemu's processor.
set -euo pipefail
zip=$1 device=$2 arch=$3 probe=$4 guid_program=$5
# Under qemu on a shared two-core machine a start can take many seconds; none of the checks
# below depends on how long anything takes, only on what happens.
patience=${ROTORSTORM_PORT_PATIENCE:-300}

. "$(dirname "$0")/../packaging/check.sh"
. "$(dirname "$0")/stand-in-portmaster.sh"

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

# One variable of a running process's environment, as the process got it.
environment_of() { # pid name
    { tr '\0' '\n' < "/proc/$1/environ"; } 2> /dev/null | sed -n "s/^$2=//p"
}

run_port() { # tree mode: sigterm or select-start
    local tree=$1 mode=$2 pid game_pid
    local control=$tree/share/PortMaster gamedir=$tree/roms/ports/rotorstorm log=$tree/probe.log
    rm -f "$log" "$control/calls.log"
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

    check "$mode: the game loads the port's $arch SDL 1.2" "sdl1.2 $gamedir/libs.$arch/libSDL-1.2.so.0" \
        "$(wait_for_line "$log" "sdl1.2 ")"
    check "$mode: the device's controller mapping makes the pad a game controller" \
        "pad plugged in, game controller: yes" "$(wait_for_line "$log" "pad plugged in")"
    if [ "$mode" = sigterm ]; then
        game_pid=$(wait_for_line "$log" "pid " | cut -d' ' -f2)
        # Scores go to XDG_DATA_HOME/rotorstorm, settings to XDG_CONFIG_HOME (or
        # HOME/.config)/rotorstorm: both must end up in the port's conf/.
        check "$mode: the game's XDG_DATA_HOME is the port's conf/" "$gamedir/conf" \
            "$(environment_of "$game_pid" XDG_DATA_HOME)"
        local config_home
        config_home=$(environment_of "$game_pid" XDG_CONFIG_HOME)
        config_home=${config_home:-$(environment_of "$game_pid" HOME)/.config}
        check "$mode: the game's settings folder leads to the port's conf/settings" "$gamedir/conf/settings" \
            "$(readlink -f "$config_home/rotorstorm")"
        check "$mode: that folder exists" yes "$([ -d "$gamedir/conf/settings" ] && echo yes || echo no)"
    fi
    check "$mode: the pad's Start on the title" "title: pressing Start" "$(wait_for_line "$log" "title: pressing")"
    check "$mode: the pad's Start leaves the title" "title: left on the pad's Start" \
        "$(wait_for_line "$log" "title: left")"
    check "$mode: the game reaches play: 180 frames of it" "playing: 180 frames" "$(wait_for_line "$log" "playing:")"
    if [ "$mode" = sigterm ]; then
        kill -TERM "$game_pid"
    fi
    check "$mode: the launch script ends" yes "$(wait_for_exit "$pid" && echo yes || echo no)"
    wait "$pid" || true

    check "$mode: control.txt sourced and get_controls called, on an $arch device" \
        "control.txt sourced, DEVICE_ARCH $arch get_controls" \
        "$(grep -E '^(control.txt sourced|get_controls)' "$control/calls.log" | xargs)"
    check "$mode: gptokeyb watches the $arch build, with the port's mapping" "gptokeyb rotorstorm.$arch -c ./rotorstorm.gptk" \
        "$(grep '^gptokeyb' "$control/calls.log")"
    check "$mode: PortMaster's platform helper hears of the $arch build" "pm_platform_helper $gamedir/rotorstorm.$arch" \
        "$(grep '^pm_platform_helper' "$control/calls.log")"
    check "$mode: the game ends with status 0, then pm_finish" "pm_finish after status 0" \
        "$(grep '^pm_finish' "$control/calls.log")"
    check "$mode: the script logs to the port's log.txt" yes "$([ -f "$gamedir/log.txt" ] && echo yes || echo no)"
    if [ "$failures" -ne 0 ]; then
        echo "--- what the launch script printed:"
        cat "$tree/out.txt"
    fi
}

# A player's files in conf/, then the zip unpacked over the port as an update does: they
# must be there afterwards, unchanged, and the game must start with them.
update_keeps_conf() { # tree
    local gamedir=$1/roms/ports/rotorstorm before=$1/conf-before
    mkdir -p "$gamedir/conf/rotorstorm"
    printf 'scores\n' > "$gamedir/conf/rotorstorm/scores"
    printf 'settings\n' > "$gamedir/conf/settings/settings"
    cp -a "$gamedir/conf" "$before"
    unzip -q -o "$zip" -d "$1/roms/ports"
    check "an update unpacked over the port keeps conf/ as it was" "" "$(diff -r "$before" "$gamedir/conf" 2>&1)"
}

tree=$work/device
stand_in_portmaster "$tree" "$zip" "$device" "$guid"
run_port "$tree" sigterm
update_keeps_conf "$tree"
run_port "$tree" select-start
check "the settings survive a second start" "settings" "$(cat "$tree/roms/ports/rotorstorm/conf/settings/settings")"
[ "$failures" -eq 0 ]
