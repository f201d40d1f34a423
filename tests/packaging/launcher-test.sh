#!/usr/bin/env bash
# The installed launcher, with the game swapped for a stand-in that says how it was started:
# always from the data folder, with the launcher's defaults only where the player set nothing,
# a replay file handed on by its full path, and never for --help, --version or an argument it
# does not know.
#
#   launcher-test.sh BUILD_DIR BINDIR GAMEDIR DATADIR VERSION   (dirs relative to the prefix)
set -euo pipefail
build=$1 bindir=$2 gamedir=$3 datadir=$4 version=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
cat > "$work/prefix/$gamedir/rotorstorm" <<'STANDIN'
#!/bin/sh
echo "folder=$(pwd) arguments=$# $*"
echo "scaling=${SDL12COMPAT_WINDOW_SCALING-unset} method=${SDL12COMPAT_SCALE_METHOD-unset}" \
    "pads=${SDL12COMPAT_USE_GAME_CONTROLLERS-unset} fullscreen=${ROTORSTORM_FULLSCREEN-unset}"
STANDIN
mkdir "$work/elsewhere"
cd "$work/elsewhere"

. "$(dirname "$0")/check.sh"
# Runs the launcher with none of the player's settings but those given; prints status and output.
launch() { # launcher [VAR=value...] [-- arguments...]
    local launcher=$1 settings=() status=0 out
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    out=$(env -u SDL12COMPAT_WINDOW_SCALING -u SDL12COMPAT_SCALE_METHOD \
        -u SDL12COMPAT_USE_GAME_CONTROLLERS -u ROTORSTORM_FULLSCREEN "${settings[@]}" \
        "$launcher" "$@" 2> "$work/stderr") || status=$?
    printf '%s\n%s' "$status" "$out"
}

launcher=$work/prefix/$bindir/rotorstorm
data=$work/prefix/$datadir
check "defaults: from the data folder, sharp pixels, pads by layout, the game sizes the window" \
    "$(printf '0\nfolder=%s arguments=0 \nscaling=unset method=nearest pads=1 fullscreen=unset' "$data")" \
    "$(launch "$launcher")"
check "the player's own settings win" \
    "$(printf '0\nfolder=%s arguments=0 \nscaling=2 method=linear pads=0 fullscreen=1' "$data")" \
    "$(launch "$launcher" SDL12COMPAT_WINDOW_SCALING=2 SDL12COMPAT_SCALE_METHOD=linear \
        SDL12COMPAT_USE_GAME_CONTROLLERS=0 ROTORSTORM_FULLSCREEN=1)"

check "--version answers without starting the game" "$(printf '0\nrotorstorm %s' "$version")" \
    "$(launch "$launcher" -- --version)"
help=$(launch "$launcher" -- --help)
check "--help answers without starting the game" "0 no-game" \
    "$(head -1 <<< "$help") $(grep -q '^folder=' <<< "$help" && echo game || echo no-game)"
for topic in "Usage: rotorstorm" "Controls:" "fire" "$data/gfx" "SDL12COMPAT_WINDOW_SCALING" \
    "SDL_VIDEODRIVER" "--watch FILE" "--verify FILE" "replays/"; do
    check "--help mentions $topic" yes "$(grep -qF -- "$topic" <<< "$help" && echo yes || echo no)"
done
check "an unknown argument is refused, and the game not started" "2" "$(launch "$launcher" -- --fast)"
check "a replay to watch is handed on by its full path" \
    "$(printf '0\nfolder=%s arguments=2 --watch %s/games/last.rsr' "$data" "$work/elsewhere")" \
    "$(launch "$launcher" -- --watch games/last.rsr | head -2)"
check "... and one to verify, named in full already" \
    "$(printf '0\nfolder=%s arguments=2 --verify /tmp/a.rsr' "$data")" \
    "$(launch "$launcher" -- --verify /tmp/a.rsr | head -2)"
check "--watch without its file is refused" "2" "$(launch "$launcher" -- --watch)"
check "... with a word on stderr" yes "$(grep -qF -- "--watch takes one replay file" "$work/stderr" && echo yes || echo no)"

# Players link the launcher into ~/bin, or move the whole installed folder.
ln -s "$launcher" "$work/elsewhere/rotorstorm"
check "started through a symbolic link" "$(printf '0\nfolder=%s arguments=0 ' "$data")" \
    "$(launch "$work/elsewhere/rotorstorm" | head -2)"
mv "$work/prefix" "$work/moved"
check "started from a moved installation" "$(printf '0\nfolder=%s arguments=0 ' "$work/moved/$datadir")" \
    "$(launch "$work/moved/$bindir/rotorstorm" | head -2)"

[ "$failures" -eq 0 ]
