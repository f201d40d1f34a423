# Sourced by the port's tests: a stand-in PortMaster tree, as a device has it.
#
#   stand_in_portmaster TREE ZIP DEVICE_ROOT PAD_GUID
#
# unpacks ZIP into TREE/roms/ports, as PortMaster installs a port, and makes TREE/share/
# PortMaster, where the launch script finds it when XDG_DATA_HOME is TREE/share. Its
# control.txt sets what a device's sets: where the ports are, DEVICE_ARCH (read from
# DEVICE_ROOT, the emulated device's system, as PortMaster's device_info.txt reads it), and
# an SDL_GAMECONTROLLERCONFIG for the pad whose GUID is given. It records PortMaster's calls,
# one a line, in TREE/share/PortMaster/calls.log.
stand_in_portmaster() { # tree zip device_root pad_guid
    local tree=$1 zip=$2 device=$3 guid=$4 control=$1/share/PortMaster
    mkdir -p "$tree/roms/ports" "$control"
    unzip -q "$zip" -d "$tree/roms/ports"
    printf '#!/bin/sh\necho "gptokeyb $*" >> "%s/calls.log"\n' "$control" > "$control/gptokeyb"
    chmod +x "$control/gptokeyb"
    cat > "$control/control.txt" <<CONTROL
# A device's control.txt, reduced to what a port uses.
directory="${tree#/}/roms"
ESUDO=""
CUR_TTY=/dev/null
# device_info.txt's rule, on the emulated device's system: the last loader found wins.
system="$device"
DEVICE_ARCH=aarch64
[ -f "\$system/lib/ld-linux-armhf.so.3" ] && DEVICE_ARCH=armhf
[ -f "\$system/lib/ld-linux-aarch64.so.1" ] && DEVICE_ARCH=aarch64
[ -e "\$system/lib/ld-linux.so.2" ] || [ -e "\$system/usr/lib/ld-linux.so.2" ] && DEVICE_ARCH=x86
[ -e "\$system/lib/ld-linux-x86-64.so.2" ] || [ -e "\$system/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2" ] &&
    DEVICE_ARCH=x86_64
CFW_NAME=StandIn
GPTOKEYB="\$controlfolder/gptokeyb"
note() { echo "\$*" >> "\$controlfolder/calls.log"; }
note "control.txt sourced, DEVICE_ARCH \$DEVICE_ARCH"
get_controls() {
    note "get_controls"
    ANALOGSTICKS=2
    sdl_controllerconfig="$guid,Test pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,platform:Linux,"
}
# PortMaster's own way where it cannot mount: the folder becomes a link to the port's.
bind_directories() {
    note "bind_directories \$*"
    mkdir -p "\$(dirname "\$1")"
    rm -f "\$1"
    ln -s "\$2" "\$1"
}
pm_platform_helper() { note "pm_platform_helper \$*"; }
# The status of the command before this call: the game's.
pm_finish() { note "pm_finish after status \$?"; }
CONTROL
}
