#!/bin/bash

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi

source $controlfolder/control.txt
[ -f "${controlfolder}/mod_${CFW_NAME}.txt" ] && source "${controlfolder}/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR=/$directory/ports/rotorstorm
CONFDIR="$GAMEDIR/conf"
cd "$GAMEDIR"
> "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

# The score tables and replays (conf/rotorstorm/) and the settings (conf/settings/) stay
# in the port's folder, which firmware updates and port updates leave alone.
mkdir -p "$CONFDIR/settings"
export XDG_DATA_HOME="$CONFDIR"
bind_directories "${XDG_CONFIG_HOME:-$HOME/.config}/rotorstorm" "$CONFDIR/settings"

# DEVICE_ARCH picks the build: aarch64, or armhf where the system is 32-bit only. SDL 1.2
# (sdl12-compat, over the device's SDL 2) and SDL_mixer 1.2 come with each build.
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}:$LD_LIBRARY_PATH"
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
export SDL12COMPAT_USE_GAME_CONTROLLERS=1
export SDL12COMPAT_SCALE_METHOD=nearest
export ROTORSTORM_FULLSCREEN=1

# Unzipping drops the run bit.
$ESUDO chmod +x "$GAMEDIR/rotorstorm.${DEVICE_ARCH}"

# The game plays with the pad itself; gptokeyb only watches for the hotkey exit.
$GPTOKEYB "rotorstorm.${DEVICE_ARCH}" -c "./rotorstorm.gptk" &
pm_platform_helper "$GAMEDIR/rotorstorm.${DEVICE_ARCH}"
./rotorstorm.${DEVICE_ARCH}

pm_finish
