#!/usr/bin/python3
"""Plays one game of the desktop build in its window, as a person at a keyboard would, and
keeps the replay the game kept: a virtual display of its own (Xvfb), the player's files in
folders of its own with the level chosen in the settings file, and real key presses through
the X server (xdotool: taps held 100-130 ms, moves held longer, fire held in stretches). Once
the game's replay is kept (the game-over banner gone) the keys are let go, the initials typed
and the window closed. tests/replay/replays/played-desktop-*.rsr were made so.

    play_desktop.py BUILD_DIR OUT.rsr LEVEL [SEED [INITIALS]]     (LEVEL: easy, normal, hard)
"""
import glob
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from keyboard_player import ACTIONS, in_slices, play, tap_seconds

KEY = {'fire': 'space', 'left': 'Left', 'right': 'Right', 'up': 'Up', 'down': 'Down'}


def as_xdotool(steps):
    return ''.join('sleep %.3f\n' % what if kind == 'pause' else
                   'key%s %s\n' % (kind, KEY.get(what, what)) for kind, what in steps)


def main():
    build, out, level = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    initials = sys.argv[5] if len(sys.argv) > 5 else 'DSK'
    home = tempfile.mkdtemp(prefix='rotorstorm-play-')
    os.makedirs(os.path.join(home, 'config', 'rotorstorm'))
    with open(os.path.join(home, 'config', 'rotorstorm', 'settings.txt'), 'w') as settings:
        settings.write('rotorstorm settings 1\ndifficulty = %s\n' % level)
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=':' + xvfb.stdout.readline().decode().strip(),
               XDG_DATA_HOME=os.path.join(home, 'data'), XDG_CONFIG_HOME=os.path.join(home, 'config'),
               SDL_AUDIODRIVER='dummy')
    game = subprocess.Popen(['./rotorstorm'], cwd=build, env=env)
    kept = os.path.join(home, 'data', 'rotorstorm', 'replays', '*.rsr')

    def xdotool(script):
        subprocess.run(['xdotool', '-'], input=script.encode(), env=env, check=True)

    def tap(key):
        return as_xdotool([('down', key), ('pause', tap_seconds(rng)), ('up', key)])

    try:
        time.sleep(2.5)
        window = subprocess.run(['xdotool', 'search', '--name', 'Rotorstorm'], env=env,
                                capture_output=True, check=True).stdout.split()[0].decode()
        xdotool('windowfocus --sync %s\n' % window)
        xdotool(tap('Return') + 'sleep 0.4\n' + tap('Return'))
        started = time.time()
        while not glob.glob(kept):
            if time.time() - started > 900 or game.poll() is not None:
                raise RuntimeError('the game did not end in 15 minutes')
            for steps in in_slices(play(rng, 5.0), 0.25):
                xdotool(as_xdotool(steps))
                if glob.glob(kept):
                    break
        xdotool(as_xdotool([('up', action) for action in ACTIONS]))
        played = time.time() - started
        time.sleep(1)  # the initials take no key for half a second
        xdotool(''.join(tap(letter.lower()) + 'sleep %.2f\n' % rng.uniform(0.25, 0.5)
                        for letter in initials) + tap('Return') + 'sleep 1\n')
        game.terminate()
        game.wait(20)
        replay = sorted(glob.glob(kept))[0]
        shutil.copyfile(replay, out)
        print('played %.0f s at %s; kept %s as %s' % (played, level, os.path.basename(replay), out))
    finally:
        if game.poll() is None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == '__main__':
    main()
