#!/usr/bin/python3
"""Plays one game in the page as a person at a keyboard would, then saves its replay with the
page's own Save replay button: the browser's real key presses (taps held 100-130 ms, moves held
longer, fire held in stretches), the initials typed once the game is over, and the file the
browser downloads copied to OUT. tests/replay/replays/played-page-chromium.rsr was made so.

    play_page.py BUILD_DIR OUT.rsr [ENGINE [SEED [INITIALS]]]   (scripts/web-build.sh first)
"""
import os
import random
import shutil
import sys
import time

from browsers import ENGINES
from page_server import PageServer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'replay'))
from keyboard_player import ACTIONS, in_slices, play, tap_seconds  # noqa: E402


KEY = {'fire': 'Space', 'left': 'Left', 'right': 'Right', 'up': 'Up', 'down': 'Down'}


def tap(rng, key):
    return [('down', key), ('pause', tap_seconds(rng)), ('up', key)]


def as_keys(steps):
    return [(kind, what if kind == 'pause' else KEY[what]) for kind, what in steps]


def main():
    build, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    engine = ENGINES[sys.argv[3] if len(sys.argv) > 3 else 'chromium']
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 5)
    initials = sys.argv[5] if len(sys.argv) > 5 else 'WEB'
    server = PageServer(build)
    browser = engine()
    try:
        browser.set_viewport(1366, 900)  # the replays' buttons in view
        browser.open(server.base + '/site/')
        while not browser.run('return window.rotorstorm && rotorstorm.firstFrameMs !== null'):
            time.sleep(0.2)
        time.sleep(1)
        browser.keys(tap(rng, 'Enter') + [('pause', 0.4)] + tap(rng, 'Enter'))
        started = time.time()
        # The game's replay is kept as its game-over banner goes: Save replay comes on, and the
        # keys are let go before the initials come up.
        over = 'return !document.getElementById("save-replay").disabled'
        while not browser.run(over):
            if time.time() - started > 900:
                raise RuntimeError('the game did not end in 15 minutes')
            for steps in in_slices(play(rng, 5.0), 0.25):
                browser.keys(as_keys(steps))
                if browser.run(over):
                    break
        browser.keys(as_keys([('up', action) for action in ACTIONS]))
        played = time.time() - started
        time.sleep(1.5)  # the initials take no key for half a second
        for letter in initials.lower():
            browser.keys(tap(rng, letter) + [('pause', rng.uniform(0.25, 0.5))])
        browser.keys(tap(rng, 'Enter'))
        time.sleep(2)
        browser.click('save-replay')
        end = time.time() + 20
        while time.time() < end:
            names = os.listdir(browser.downloads)
            if any(n.endswith('.rsr') for n in names) and not any(
                    n.endswith(('.crdownload', '.part')) for n in names):
                break
            time.sleep(0.2)
        saved = [n for n in os.listdir(browser.downloads) if n.endswith('.rsr')]
        shutil.copyfile(os.path.join(browser.downloads, saved[0]), out)
        print('played %.0f s in %s; saved %s as %s' % (played, engine.name, saved[0], out))
    finally:
        browser.quit()
        server.stop()


if __name__ == '__main__':
    main()
