#!/bin/bash
# Starts Rotorstorm from PortMaster. The game reads its pictures and sounds from the folder
# it starts in, plays with the pad in SDL's standard layout (d-pad or left stick fly, A or B
# fire, Start starts, Select and Start together quit, the shoulders set the volume) and
# fills the screen with sharp pixels.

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
cd "$GAMEDIR"
> "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

# SDL 1.2 (sdl12-compat, over the device's SDL 2) and SDL_mixer 1.2 come with the game.
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}:$LD_LIBRARY_PATH"
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
export SDL12COMPAT_USE_GAME_CONTROLLERS=1
export SDL12COMPAT_SCALE_METHOD=nearest
export ROTORSTORM_FULLSCREEN=1

# Unzipping drops the executable bit.
chmod +x "$GAMEDIR/rotorstorm.${DEVICE_ARCH}"

# The game plays with the pad itself; gptokeyb watches for the hotkey exit and turns Start
# into Enter, which the title takes where SDL 1.2's controller layer sends it no button event.
$GPTOKEYB "rotorstorm.${DEVICE_ARCH}" -c "./rotorstorm.gptk" &
pm_platform_helper "$GAMEDIR/rotorstorm.${DEVICE_ARCH}"
./rotorstorm.${DEVICE_ARCH}

pm_finish
