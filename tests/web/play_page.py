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


def tap(rng, key):
    return [('down', key), ('pause', rng.uniform(0.100, 0.130)), ('up', key)]


def play(rng, seconds):
    """Some seconds of one keyboard, as (time, 'down' or 'up', key): fire held in stretches,
    taps and holds of the arrows."""
    events = []
    at = 0.0
    while at < seconds:
        start = at + rng.uniform(0.05, 0.6)
        end = min(start + rng.uniform(1.5, 4.0), seconds)
        events += [(start, 'down', 'Space'), (end, 'up', 'Space')]
        at = end
    at = rng.uniform(0, 0.3)
    while at < seconds - 0.2:
        key = rng.choice(['Left', 'Right', 'Left', 'Right', 'Up', 'Down'])
        held = rng.uniform(0.100, 0.130) if rng.random() < 0.5 else rng.uniform(0.2, 0.8)
        events += [(at, 'down', key), (min(at + held, seconds), 'up', key)]
        at += held + rng.uniform(0.15, 0.7)
    return sorted(events)


def in_slices(events, slice_seconds):
    """The events as key action steps, a slice of time at a time: keys stay held from one slice
    to the next, so the game can be looked at between slices without a key let go."""
    steps, now, end = [], 0.0, slice_seconds
    for at, kind, key in events:
        while at >= end:
            steps.append(('pause', end - now))
            yield steps
            steps, now, end = [], end, end + slice_seconds
        if at > now:
            steps.append(('pause', at - now))
            now = at
        steps.append((kind, key))
    yield steps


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
                browser.keys(steps)
                if browser.run(over):
                    break
        browser.keys([('up', key) for key in ['Space', 'Left', 'Right', 'Up', 'Down']])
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
