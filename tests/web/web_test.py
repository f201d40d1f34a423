#!/usr/bin/python3
"""The browser build, tried in Chromium, Firefox and WebKitGTK as a player would meet it.

Run by scripts/web-test.sh, which builds the page:

    web_test.py BUILD_DIR [ENGINE...]     (engines: chromium firefox webkitgtk; default all)

Serves BUILD_DIR on localhost (BUILD_DIR/site/ is the page, BUILD_DIR/replay/ the replay
player) with the serve script's own server. Prints one line per check, a count per engine,
and ends with "N passed, M failed" over every engine; saves screenshots in
BUILD_DIR/screenshots/.
"""
import base64
import gzip
import io
import json
import os
import struct
import subprocess
import sys
import threading
import time
import urllib.request
import zlib

from PIL import Image

from browsers import ENGINES
from page_server import PageServer, serve

BUILD = os.path.abspath(sys.argv[1])
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHOTS = os.path.join(BUILD, 'screenshots')
GOLDENS = os.path.join(SOURCE, 'tests', 'replay', 'goldens')
REPLAYS = os.path.join(SOURCE, 'tests', 'replay', 'replays')

SCREEN_W, SCREEN_H = 320, 240
PLAYFIELD = (64, 256)  # columns of the playfield, between the side panels
FRAMES_PER_SECOND = 60

# The budgets, as the README states them.
MAX_PAGE_BYTES = 1024 * 1024   # every file as the server sends it gzipped
MAX_FIRST_FRAME_MS = 2000      # from the page's load to the title on screen
MIN_REPLAY_SPEED = 10          # golden frames against real time
MIN_STEADY_REFRESHES = 0.99    # refreshes that show exactly one new frame, in Chromium
CATCH_UP_MS = 5 * 17           # the frame pacer's (src/platform/FramePacer.cpp)
MEASURE_SECONDS = 20           # of play, for the refreshes and the sound (under 2048 refreshes)

# Fire held from the title on: the first game ends at this frame with this score, and its
# game-over banner is gone, and the initials asked for, by the next.
FIRE_HELD_GAME_OVER, FIRE_HELD_SCORE, FIRE_HELD_BANNER_GONE = 2706, 1300, 3100
# The panel's SCORE and HI-SCORE (src/game/Score.h): their digits right-aligned, the last one
# ending here.
HIGH_SCORE_RIGHT, SCORE_TOP, HIGH_SCORE_TOP = 318, 20, 70
# The volume as the game starts, and one step of the options' (src/shell/Sound.h,
# src/screens/OptionsScreen.cpp), which goes to the step below wherever the volume stands.
VOLUME_AT_FIRST, VOLUME_STEP = 60, 8
# The largest a replay file may be (kMaxReplayFileBytes, src/replay/ReplayFile.h).
MAX_REPLAY_BYTES = 4 << 20
# The initials take no press for their first half second.
INITIALS_DEAF_FRAMES = 30

# The screens the page must fit without scrolling, with the scale each should get (the
# browser's bars taken off: 1366 x 657 is a laptop's screen, for instance).
DESKTOPS = [((1280, 800), 2), ((1366, 657), 2), ((1920, 969), 3)]
# Phones: how they are held, their viewport and their screen pixels to a CSS pixel (the last
# is the phone Lighthouse plays).
PHONES = [('portrait', (390, 844, 3)), ('landscape', (844, 390, 3)), ('portrait', (412, 823, 1.75))]

results = {}
skipped = {}
figures = {}
engine_name = ''


def check(name, ok, detail=''):
    results.setdefault(engine_name, []).append(bool(ok))
    print('%s  [%s] %s%s' % ('PASS' if ok else 'FAIL', engine_name, name,
                            ('  (' + detail + ')') if detail else ''))
    sys.stdout.flush()
    return ok


def skip(name, why):
    skipped.setdefault(engine_name, []).append(name)
    print('SKIP  [%s] %s  (%s)' % (engine_name, name, why))
    sys.stdout.flush()


def figure(name, value):
    figures['%s %s' % (engine_name, name)] = value


# ---- Pictures --------------------------------------------------------------------------

def read_bmp(path):
    """The art generator's 24-bit BMPs, as rows of (r, g, b) from the top."""
    data = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', data, 10)
    width, height = struct.unpack_from('<ii', data, 18)
    bits, = struct.unpack_from('<H', data, 28)
    assert bits == 24, path
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        row_at = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        rows.append([(data[row_at + 3 * x + 2], data[row_at + 3 * x + 1], data[row_at + 3 * x])
                     for x in range(width)])
    return rows


def on_screen(colour):
    """A picture's colour as the game shows it: cut to 16-bit 565, widened again as
    SDL_GetRGB does."""
    r, g, b = colour[0] >> 3, colour[1] >> 2, colour[2] >> 3
    return ((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2))


def colours_of(*folders):
    """Every colour the pictures in these folders of gfx/ show, but their see-through one."""
    magenta = (255, 0, 255)
    colours = set()
    for folder in folders:
        for name in os.listdir(os.path.join(BUILD, 'gfx', folder)):
            rows = read_bmp(os.path.join(BUILD, 'gfx', folder, name))
            colours |= {on_screen(c) for row in rows for c in row if c != magenta}
    return colours


def playfield_folders():
    """The pictures that can show in the playfield (the title and the panels cannot)."""
    return [f for f in os.listdir(os.path.join(BUILD, 'gfx')) if f not in ('title', 'bg')]


def drawn_picture(browser):
    """The game's 320 x 240 pixels as the game drew them on its canvas (one canvas pixel from
    each game pixel's block), whatever the page then does with the canvas."""
    width, height, url = browser.run('const c = document.getElementById("canvas");'
                                     'return [c.width, c.height, c.toDataURL("image/png")];')
    canvas = Image.open(io.BytesIO(base64.b64decode(url.split(',', 1)[1]))).convert('RGB')
    return [[canvas.getpixel(((2 * x + 1) * width // (2 * SCREEN_W), (2 * y + 1) * height // (2 * SCREEN_H)))
             for x in range(SCREEN_W)] for y in range(SCREEN_H)]


class Screen:
    """The game's 320 x 240 pixels, read back from a screenshot of the page."""

    def __init__(self, browser):
        self.page = Image.open(io.BytesIO(browser.screenshot())).convert('RGB')
        left, top, width, height, ratio = browser.run(
            'const r = document.getElementById("canvas").getBoundingClientRect();'
            'return [r.left, r.top, r.width, r.height, devicePixelRatio];')
        # Screenshots are in the screen's own pixels.
        self.box = (left * ratio, top * ratio, width * ratio, height * ratio)
        self.pixels = self.page.load()

    def at(self, x, y):
        left, top, width, height = self.box
        return self.pixels[int(left + (x + 0.5) * width / SCREEN_W),
                           int(top + (y + 0.5) * height / SCREEN_H)]

    def sharp_match(self, rows):
        """The share of the game's screen pixels that show exactly their game pixel's colour,
        every one of them: only a whole-multiple scale on whole screen pixels gets 100%."""
        left, top, width, height = (int(round(v)) for v in self.box)
        same = 0
        for sy in range(top, top + height):
            row = rows[(sy - top) * SCREEN_H // height]
            for sx in range(left, left + width):
                want = on_screen(row[(sx - left) * SCREEN_W // width])
                got = self.pixels[sx, sy]
                same += all(abs(a - b) <= 2 for a, b in zip(got, want))
        return same / (width * height)

    def matches(self, rows):
        same = sum(all(abs(a - b) <= 2 for a, b in zip(self.at(x, y), on_screen(rows[y][x])))
                   for y in range(SCREEN_H) for x in range(SCREEN_W))
        return same / (SCREEN_W * SCREEN_H)

    def find(self, colours, rows=range(SCREEN_H), columns=range(*PLAYFIELD)):
        """Where pixels of these colours lie in the playfield: count and centre."""
        points = [(x, y) for y in rows for x in columns if self.at(x, y) in colours]
        if not points:
            return 0, None
        return len(points), (sum(p[0] for p in points) / len(points),
                             sum(p[1] for p in points) / len(points))


def bullets_above(screen, chopper, bullet):
    """Bullet pixels in a narrow column straight above the helicopter."""
    _, centre = screen.find(chopper)
    if centre is None:
        return 0
    x, y = int(centre[0]), int(centre[1])
    return screen.find(bullet, range(0, y - 12), range(x - 10, x + 11))[0]


def hold_for_frames(browser, keys, frames, then=None):
    """Holds keys for this many of the game's frames, however fast the browser runs it on a
    busy machine, and returns then(browser), called before they are let go."""
    browser.keys([('down', k) for k in keys])
    frames_pass(browser, frames)
    result = then(browser) if then else None
    browser.keys([('up', k) for k in reversed(keys)])
    return result


def chopper_in_view(browser, chopper):
    """Where the helicopter is, once it is on the screen: after a hit it comes back by itself
    a few seconds later, and a check must not depend on whether a rocket got it."""
    for _ in range(40):
        centre = Screen(browser).find(chopper)[1]
        if centre is not None:
            return centre
        frames_pass(browser, 15)
    return None


def fly(browser, chopper, keys, frames):
    """Flies with keys held for some frames: where the helicopter was and where it got to. A
    flight cut short by a hit is flown again once it is back; a flight down starts high
    enough (a helicopter back from a hit starts at the bottom)."""
    for _ in range(2):
        before = chopper_in_view(browser, chopper)
        if 'Down' in keys and before is not None and before[1] > SCREEN_H - 40:
            hold_for_frames(browser, ['Up'], 30)
            before = chopper_in_view(browser, chopper)
        hold_for_frames(browser, keys, frames)
        frames_pass(browser, 3)
        after = Screen(browser).find(chopper)[1]
        if after is not None:
            break
    return before, after


def frames_pass(browser, frames):
    start = browser.run('return rotorstorm.frames')
    wait_for(browser, 'return rotorstorm.frames >= %d' % (start + frames), 20, 0.02)


def open_the_title_menu(browser):
    """Enter on the title, and the menu drawn over it. A second press sent sooner could reach
    the game with the first while the title is still up (a browser may hold the game back for
    a moment), and the title takes only one."""
    drawn = browser.run('return rotorstorm.frames')
    browser.hold(['Enter'], 0.1)
    wait_for(browser, 'return rotorstorm.frames > %d' % drawn, 5)
    time.sleep(0.2)


def save(screen, name):
    os.makedirs(SHOTS, exist_ok=True)
    screen.page.save(os.path.join(SHOTS, name))


def wait_for(browser, script, timeout, step=0.05):
    end = time.time() + timeout
    while time.time() < end:
        value = browser.run(script)
        if value:
            return value
        time.sleep(step)
    return browser.run(script)


class BusyLoops:
    """Two processes that spin without rest, as another build on a shared machine does."""

    def __enter__(self):
        self.loops = [subprocess.Popen(['sh', '-c', 'while :; do :; done']) for _ in range(2)]
        return self

    def __exit__(self, *exc):
        for loop in self.loops:
            loop.kill()
            loop.wait()


# ---- The checks ------------------------------------------------------------------------

def open_page(browser, server, size=(1366, 657)):
    if size:
        browser.set_viewport(*size)
    browser.open(server.base + '/site/')
    first = wait_for(browser, 'return window.rotorstorm && window.rotorstorm.firstFrameMs', 30)
    wait_for(browser, 'return document.getElementById("veil").hidden', 5)
    time.sleep(0.3)  # the veil fades
    return first


SOUND = 'const a = Module.websdlAudio; return a && [a.state, !!a.context, a.blocks, a.quanta, a.starved];'

# The page's decision on each key, tried with the key events a browser would send: whether
# the page takes it (cancels the browser's own action). The game's keys are taken; every
# shortcut with Ctrl, Alt or Meta, Tab and the keys the game does not read are left.
KEY_DECISIONS = [
    ('Ctrl+R (reload)', {'code': 'KeyR', 'key': 'r', 'ctrlKey': True}, False),
    ('Ctrl+F (find)', {'code': 'KeyF', 'key': 'f', 'ctrlKey': True}, False),
    ('Ctrl+L (address bar)', {'code': 'KeyL', 'key': 'l', 'ctrlKey': True}, False),
    ('Ctrl+= (zoom in)', {'code': 'Equal', 'key': '=', 'ctrlKey': True}, False),
    ('Ctrl+- (zoom out)', {'code': 'Minus', 'key': '-', 'ctrlKey': True}, False),
    ('Ctrl+0 (actual size)', {'code': 'Digit0', 'key': '0', 'ctrlKey': True}, False),
    ('Alt+Left (back)', {'code': 'ArrowLeft', 'key': 'ArrowLeft', 'altKey': True}, False),
    ('Meta+Q', {'code': 'KeyQ', 'key': 'q', 'metaKey': True}, False),
    ('Tab', {'code': 'Tab', 'key': 'Tab'}, False),
    ('F5', {'code': 'F5', 'key': 'F5'}, False),
    # The menus go back with Escape; letters are typed as initials, and any letter or digit
    # may be chosen for an action in the options.
    ('Escape', {'code': 'Escape', 'key': 'Escape'}, True),
    ('a letter (A)', {'code': 'KeyA', 'key': 'a'}, True),
    ('a digit (1)', {'code': 'Digit1', 'key': '1'}, True),
    ('Left', {'code': 'ArrowLeft', 'key': 'ArrowLeft'}, True),
    ('Space', {'code': 'Space', 'key': ' '}, True),
    ('Z', {'code': 'KeyZ', 'key': 'z'}, True),
    ('Enter', {'code': 'Enter', 'key': 'Enter'}, True),
    ('P', {'code': 'KeyP', 'key': 'p'}, True),
    ('+ (volume)', {'code': 'Equal', 'key': '='}, True),
    ('Alt+Enter (full screen)', {'code': 'Enter', 'key': 'Enter', 'altKey': True}, True),
]


def check_keys_decisions(browser):
    # Full screen is asked for, not granted: these key events are not the player's.
    taken = browser.run(
        'const canvas = document.getElementById("canvas");'
        'const request = Element.prototype.requestFullscreen; window.fullscreenAsked = 0;'
        'Element.prototype.requestFullscreen = function () { ++fullscreenAsked; return Promise.resolve(); };'
        'const taken = arguments[0].map(([name, init]) => {'
        '  const down = new KeyboardEvent("keydown", Object.assign({bubbles: true, cancelable: true}, init));'
        '  const kept = canvas.dispatchEvent(down);'
        '  window.dispatchEvent(new KeyboardEvent("keyup", Object.assign({bubbles: true, cancelable: true}, init)));'
        '  return !kept; });'
        'Element.prototype.requestFullscreen = request;'
        'return taken.concat([fullscreenAsked]);', [[name, init] for name, init, _ in KEY_DECISIONS])
    asked = taken.pop()
    wrong = ['%s %s' % (name, 'taken' if got else 'left to the browser')
             for (name, _, want), got in zip(KEY_DECISIONS, taken) if got != want]
    if asked != 1:
        wrong.append('full screen asked for %d times' % asked)
    check('the page takes only the game\'s keys; Ctrl/Alt/Meta shortcuts, Tab and the rest '
          'reach the browser; Alt+Enter asks for full screen', not wrong,
          '; '.join(wrong) if wrong else '%d keys decided as they should be' % len(KEY_DECISIONS))


def check_layouts(browser, title):
    for (width, height), scale in DESKTOPS:
        browser.set_viewport(width, height)
        time.sleep(0.4)
        fit = browser.run(
            'const bar = document.getElementById("bar").getBoundingClientRect();'
            'const game = document.getElementById("canvas").getBoundingClientRect();'
            'return [rotorstorm.scale, bar.bottom <= innerHeight && game.top >= 0 && game.right <= innerWidth,'
            ' innerWidth, innerHeight, Math.round(bar.bottom), scrollY];')
        screen = Screen(browser)
        save(screen, '%s-page-%dx%d.png' % (engine_name.lower(), width, height))
        check('at %d x %d the game and its buttons fit without scrolling, scaled %d times'
              % (width, height, scale), fit[0] == scale and fit[1],
              'scale %s, viewport %dx%d, buttons end at %d' % (fit[0], fit[2], fit[3], fit[4]))
        if (width, height) == (1366, 657):
            # The title's words under the picture are drawn for the player's controls.
            match, like_title = screen.sharp_match(drawn_picture(browser)), screen.matches(title)
            check('the title is on the screen pixel for pixel, every game pixel %d x %d screen '
                  'pixels' % (scale, scale), match >= 0.999 and like_title >= 0.95,
                  '%.3f%% of screen pixels; %.1f%% like the title picture' % (100 * match, 100 * like_title))
    browser.set_viewport(1366, 657)
    time.sleep(0.3)


def measure_play(browser, seconds):
    """The display's refreshes (their times, and how many new frames each showed, as the
    page records them), and how the sound kept up meanwhile."""
    browser.run(
        'const a = Module.websdlAudio; if (a) { a.longestFeedGapMs = 0; a.lastFeed = 0; }'
        'window.measured = {start: performance.now(), sound: a && [a.quanta, a.starved, a.heldUp]}; return null;')
    time.sleep(seconds)
    return browser.run(
        'const a = Module.websdlAudio; const m = window.measured;'
        'const shown = rotorstorm.shown.filter(([t]) => t >= m.start);'
        'const result = {counts: shown.map(s => s[1]), times: shown.map(s => s[0]), sound: null};'
        'if (a && a.context && m.sound) result.sound = {quanta: a.quanta - m.sound[0],'
        ' starved: a.starved - m.sound[1], heldUp: a.heldUp - m.sound[2], bufferMs: a.bufferMs,'
        ' longestFeedGapMs: a.longestFeedGapMs};'
        'return result;')


def check_refreshes(play):
    """A refresh the browser itself dropped (no callback, more than a refresh's time since
    the last) is owed a frame, which the next refresh shows: one new frame for each refresh
    interval is steady. What the browser dropped is counted apart."""
    counts, times = play['counts'], play['times']
    gaps = [b - a for a, b in zip(times, times[1:])]
    interval = sorted(gaps)[len(gaps) // 2] if gaps else 1000 / 60
    # The game makes up at most CATCH_UP_MS of lost time, as on the desktop; after a longer
    # stall its schedule starts afresh, and one new frame is what is owed.
    owed = [k if (k - 1) * interval <= CATCH_UP_MS else 1
            for k in (max(1, round(gap / interval)) for gap in gaps)]
    shown = counts[1:]
    steady = sum(c == o for c, o in zip(shown, owed)) / max(1, len(shown))
    figure('refreshes', '%d in %d s (%.1f ms apart), %.2f%% steady (one new frame for each '
           'refresh interval), %.2f%% with exactly one new frame, %d dropped by the browser, '
           'longest %.0f ms apart' % (
               len(counts), MEASURE_SECONDS, interval, 100 * steady,
               100 * sum(c == 1 for c in shown) / max(1, len(shown)), sum(owed) - len(owed),
               max(gaps or [0])))
    check('at least %d%% of the display\'s refreshes show one new frame for each refresh '
          'interval (%d s of play)' % (100 * MIN_STEADY_REFRESHES, MEASURE_SECONDS),
          steady >= MIN_STEADY_REFRESHES, figures['%s refreshes' % engine_name])


def check_page_and_play(browser, server, chopper, bullet, title):
    first = open_page(browser, server)
    figure('first_frame_ms', first)
    # The budgets are Chromium's (this check is generous: a shared machine); the other
    # engines' times are measured and reported.
    limit = 3 * MAX_FIRST_FRAME_MS if engine_name == 'Chromium' else 30000
    check('the page loads and draws its first frame within %d ms' % limit,
          first is not None and first <= limit, '%.0f ms' % (first or -1))
    if engine_name == 'Chromium':
        # Only Chromium reports layout shifts: the page's own layout must not move under the
        # player while it loads.
        browser.run('window.shifted = 0; new PerformanceObserver((list) => {'
                    ' for (const e of list.getEntries()) if (!e.hadRecentInput) window.shifted += e.value;'
                    '}).observe({type: "layout-shift", buffered: true}); return null;')
        time.sleep(0.5)
        shifted = browser.run('return window.shifted')
        check('nothing on the page moves while it loads (no layout shift)', shifted == 0,
              'layout shift %.3f' % shifted)
    # A still title gives the browser nothing to draw: the game is woken by a timer instead
    # of on every refresh of the display (and still answers at once: Enter leaves it, below).
    refreshes = browser.run('return Module.websdlRefresh.refreshes')
    time.sleep(1)
    idle = browser.run('return [rotorstorm.scene, Module.websdlRefresh.refreshes]')
    check('a still title asks for no refresh of the display',
          idle[0] == 'title' and idle[1] - refreshes <= 2,
          '%d refreshes in 1 s on the %s' % (idle[1] - refreshes, idle[0]))
    # The page's worker fetched them: the page records each one's size as sent and unpacked.
    sent = browser.run('return rotorstorm.sent')
    compressed = [s for s in sent if 0 < s[1] < s[2]]
    check('the game\'s files come compressed', len(sent) == 3 and len(compressed) == 3,
          ', '.join('%s %d of %d bytes' % tuple(s) for s in sent))
    check_layouts(browser, title)

    audio = browser.run(SOUND)
    check('sound waits for the player', audio is not None and audio[1] is False, str(audio))
    check_keys_decisions(browser)

    # Enter opens the title's menu with PLAY chosen, and Enter again plays.
    open_the_title_menu(browser)
    browser.hold(['Enter'], 0.1)
    wait_for(browser, 'return rotorstorm.scene === "play"', 5)
    time.sleep(0.5)
    screen = Screen(browser)
    check('Enter, and Enter again, leave the title', screen.matches(title) < 0.5)
    count, _ = screen.find(chopper, range(120, SCREEN_H))
    check('the helicopter is in play after the title', count > 50, '%d pixels' % count)
    audio = wait_for(browser, 'const a = Module.websdlAudio;'
                     'return a.state === "on" && a.quanta > 20 && [a.state, a.blocks, a.quanta];', 5)
    check('sound starts with the key press, and the worklet plays the mixer\'s blocks', bool(audio),
          str(audio or browser.run(SOUND)))

    # Space fires, and letting go stops; Ctrl fires too, and the arrows still steer while it
    # is held. First, while the sky is still empty.
    for _ in range(2):
        chopper_in_view(browser, chopper)
        screen = hold_for_frames(browser, ['Space'], 30, Screen)
        bullets = bullets_above(screen, chopper, bullet)
        frames_pass(browser, 90)
        later = Screen(browser)
        after = bullets_above(later, chopper, bullet)
        if screen.find(chopper)[1] is not None and later.find(chopper)[1] is not None:
            break
    check('holding Space fires, and letting go stops', bullets > 0 and after < bullets,
          '%d bullet pixels while held, %d after' % (bullets, after))
    for _ in range(2):
        chopper_in_view(browser, chopper)
        screen = hold_for_frames(browser, ['Control'], 30, Screen)
        shots = bullets_above(screen, chopper, bullet)
        before, after = fly(browser, chopper, ['Control', 'Left'], 30)
        if screen.find(chopper)[1] is not None:
            break
    check('Ctrl fires, and the arrows steer while it is held', before is not None and
          after is not None and after[0] < before[0] - 15 and shots > 0,
          '%d bullet pixels, from %s to %s' % (shots, before, after))

    # Right first: Ctrl and Left have just flown the helicopter towards the left edge.
    for keys, name, moved in [(['Right'], 'right', lambda a, b: b[0] > a[0] + 20),
                              (['Left'], 'left', lambda a, b: b[0] < a[0] - 20),
                              (['Up'], 'up', lambda a, b: b[1] < a[1] - 20),
                              (['Down', 'Right'], 'down and right',
                               lambda a, b: b[1] > a[1] + 10 and b[0] > a[0] + 10)]:
        before, after = fly(browser, chopper, keys, 30)
        check('holding %s flies the helicopter that way' % name,
              before is not None and after is not None and moved(before, after),
              'from %s to %s' % (before, after))

    # "New game" starts a fresh game in the page, without loading it again: the helicopter,
    # flown off to the left, is back at the bottom centre at once (after a hit it would take
    # seconds to come back). A rocket that hits it on its way left sends it back to the centre,
    # so it flies left again.
    browser.run('window.sameVisit = true;')
    for _ in range(3):
        hold_for_frames(browser, ['Left'], 60)
        before = chopper_in_view(browser, chopper)
        if before is not None and before[0] < 140:
            break
    browser.run('document.getElementById("restart").click();')
    frames_pass(browser, 40)
    after = Screen(browser).find(chopper, range(120, SCREEN_H))[1]
    check('"New game" starts a fresh game in the page, without loading it again',
          browser.run('return window.sameVisit === true;') and before is not None and
          before[0] < 140 and after is not None and abs(after[0] - SCREEN_W / 2) < 8,
          'the helicopter from %s to %s' % (before, after))

    # Tab hands the keyboard to the page's buttons: the game pauses and its keys are the
    # page's; Shift+Tab gives it back.
    browser.keys([('down', 'Tab'), ('up', 'Tab')])
    time.sleep(0.5)
    focus = browser.run('return [document.activeElement.tagName, rotorstorm.frames]')
    paused = browser.run('return [rotorstorm.scene, document.getElementById("bar-note").textContent,'
                         ' document.getElementById("announcer").textContent]')
    browser.hold(['Left'], 0.4)
    time.sleep(0.3)
    still = browser.run('return rotorstorm.frames') - focus[1]
    browser.keys([('down', 'Shift'), ('down', 'Tab'), ('up', 'Tab'), ('up', 'Shift')])
    frames_pass(browser, 20)
    back = browser.run('return [document.activeElement.id, rotorstorm.frames]')
    check('Tab moves the keyboard to the buttons (the game pauses), Shift+Tab back to the game',
          focus[0] == 'BUTTON' and still <= 1 and back[0] == 'canvas' and back[1] - focus[1] >= 20,
          'focus on a %s, %d frames while there, back on %r' % (focus[0], still, back[0]))
    resumed = browser.run('return [rotorstorm.scene, document.getElementById("bar-note").textContent,'
                          ' document.getElementById("announcer").textContent]')
    check('the note under the game and the live region follow the pause and the return to play',
          paused[0] == 'paused' and paused[1].startswith('Paused') and 'Paused.' in paused[2] and
          resumed[0] == 'play' and resumed[1] != paused[1] and 'Playing again.' in resumed[2],
          'paused: %r; back: %r' % (paused, resumed))

    # Game time: 60 frames a second of the game's, whatever the display does.
    start = browser.run('return [rotorstorm.frames, performance.now()]')
    time.sleep(3)
    end = browser.run('return [rotorstorm.frames, performance.now()]')
    rate = (end[0] - start[0]) / ((end[1] - start[1]) / 1000)
    figure('frame_rate', round(rate, 1))
    if engine_name == 'Chromium':
        check('play runs at 60 frames a second', abs(rate - FRAMES_PER_SECOND) <= 2, '%.1f a second' % rate)

    # The display's refreshes (in Chromium, at 60 Hz), then the sound with two busy loops
    # on the machine.
    if engine_name == 'Chromium':
        check_refreshes(measure_play(browser, MEASURE_SECONDS))
    with BusyLoops():
        play = measure_play(browser, MEASURE_SECONDS)
    sound = play['sound']
    if sound:
        figure('sound', '%d render quanta, %d short, longest wait for the mixer %.0f ms, buffer %.0f ms, '
               'the sound\'s thread held up longer than that %d times' % (
                   sound['quanta'], sound['starved'], sound['longestFeedGapMs'], sound['bufferMs'],
                   sound['heldUp']))
    # WebKitGTK on a virtual display keeps the page's thread from running for half a second
    # and more on a busy machine: its sound is measured and reported, but not held to this.
    if browser.name != 'WebKitGTK':
        # A gap is a render quantum the worklet had nothing for: the mixer may wait longer
        # than the buffer while the sound thread is held up too, which is no gap.
        check('no gap in the sound in %d s of play with two busy loops on the machine' % MEASURE_SECONDS,
              sound is not None and sound['quanta'] > 0 and sound['starved'] == 0,
              figures.get('%s sound' % engine_name, 'no sound'))
    else:
        check('the sound plays (%d s of play with two busy loops on the machine)' % MEASURE_SECONDS,
              sound is not None and sound['quanta'] > 0, figures.get('%s sound' % engine_name, 'no sound'))

    hold_for_frames(browser, ['Left', 'Space'], 20)
    frames_pass(browser, 60)
    save(Screen(browser), '%s-mission1.png' % engine_name.lower())

    if not browser.can_hide_page:
        skip('the game stops within a frame while the page is hidden',
             'this driver cannot hide the page')
    else:
        check_hidden_page(browser)

    problems = browser.problems()
    check('no errors or warnings on the console', not problems, '; '.join(problems)[:400])

    # The second visit needs no server: the service worker has kept the page.
    kept = wait_for(browser, 'return rotorstorm.offline', 20)
    server.stop()
    try:
        browser.run('location.reload(); return null;')
        time.sleep(0.5)
        first = wait_for(browser, 'return window.rotorstorm && window.rotorstorm.firstFrameMs', 20)
        check('the page loads and plays again with the server stopped (offline)',
              bool(kept) and first is not None, 'kept for offline: %s, first frame %s ms; %s' % (
                  kept, first, '; '.join(browser.problems())[:300]))
        # "New game" on the title starts the game, as a key would: once the title is shown (a
        # slow engine shows the first frame a refresh or more after drawing it).
        on_title = wait_for_title(browser, title)
        browser.run('document.getElementById("restart").click();')
        time.sleep(0.8)
        left = Screen(browser).matches(title)
        check('"New game" on the title starts the game', on_title > 0.8 and left < 0.5,
              'the title matched %.2f before, %.2f after' % (on_title, left))
    finally:
        server.start()


def wait_for_title(browser, title, seconds=5):
    end = time.time() + seconds
    match = Screen(browser).matches(title)
    while match <= 0.8 and time.time() < end:
        time.sleep(0.2)
        match = Screen(browser).matches(title)
    return match


def check_hidden_page(browser):
    """Another tab in front hides the page: the game stops within a frame, and plays on
    when it is back."""
    browser.new_tab()
    time.sleep(1.5)
    browser.close_tab()
    hidden_at, shown_at = wait_for(browser, 'return rotorstorm.framesWhenShown !== null &&'
                                   ' [rotorstorm.framesWhenHidden, rotorstorm.framesWhenShown]', 5)
    frames_pass(browser, 10)
    check('the game stops within a frame while another tab is in front, and plays on after',
          hidden_at is not None and shown_at - hidden_at <= 1,
          '%s frames while hidden for 1.5 s' % (None if hidden_at is None else shown_at - hidden_at))



def on_whole_pixels(browser):
    """The game's box in screen pixels: whole numbers on every side, or past one by no more
    than the 1/64 of a CSS pixel that layout keeps lengths in (the page rounds up to that)."""
    box, ratio = browser.run('const r = document.getElementById("canvas").getBoundingClientRect();'
                             'return [[r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio),'
                             ' devicePixelRatio];')
    sliver = max(0.02, ratio / 64)
    return all(-0.02 < v - round(v) <= sliver for v in box), box


def check_touch_fullscreen(browser, point):
    """Full screen on a phone is the whole cabinet: the game, the pad, Fire, Start and Pause."""
    browser.touch('touchStart', point('fullscreen'))
    browser.touch('touchEnd')
    shown = browser.run('return [document.fullscreenElement && document.fullscreenElement.id, rotorstorm.scale];') \
        if wait_for(browser, 'return !!document.fullscreenElement', 5) else [None, None]
    time.sleep(0.3)
    inside = browser.run(
        'return ["screen", "dpad", "fire", "touch-start", "touch-pause", "touch-leave"].filter((id) => {'
        '  const r = document.getElementById(id).getBoundingClientRect();'
        '  return !(r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight); });')
    whole, box = on_whole_pixels(browser)
    save(Screen(browser), '%s-touch-fullscreen.png' % engine_name.lower())
    check('Full screen on a phone takes the game with its pad, Fire, Start and Pause, the game '
          'on whole screen pixels', shown[0] == 'cabinet' and not inside and whole,
          'full screen: %s, scale %s, out of view: %s, the game at %s' % (shown[0], shown[1], inside, box))
    browser.touch('touchStart', point('touch-leave'))
    browser.touch('touchEnd')
    wait_for(browser, 'return !document.fullscreenElement', 5)


def check_touch(browser, server, chopper, bullet, orientation, size, title):
    open_page(browser, server, size=None)
    layout = browser.run(
        'const inside = (id) => { const r = document.getElementById(id).getBoundingClientRect();'
        '  return r.width > 40 && r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight; };'
        'const shown = (s) => [...document.querySelectorAll(s)].every(e => e.offsetParent !== null);'
        'const hidden = (s) => [...document.querySelectorAll(s)].every(e => e.offsetParent === null);'
        'return [["screen", "dpad", "fire", "bar", "touch-middle"].every(inside), shown(".touch-help"), hidden(".keys-help"),'
        ' rotorstorm.scale, innerWidth, innerHeight];')
    check('a phone held %s: the game, the pad, fire, Start, Pause, Options and the buttons all in view, scaled %s'
          % (orientation, layout[3]), layout[0], 'viewport %dx%d' % (layout[4], layout[5]))
    check('a phone held %s shows the touch help, not the keys' % orientation,
          layout[1] and layout[2])
    screen = Screen(browser)
    ratio = size[2]
    save(screen, '%s-touch-%s-%s.png' % (engine_name.lower(), orientation, ratio))
    whole, box = on_whole_pixels(browser)
    match = screen.sharp_match(drawn_picture(browser))
    check('a phone held %s (%s screen pixels to a CSS pixel): the game on whole screen pixels, '
          'every column as wide as the others' % (orientation, ratio), whole and match >= 0.999,
          'the game at %s, %s CSS pixels wide; %.3f%% of its pixels exact' % (
              box, round(box[2] / ratio, 3), 100 * match))
    problems = browser.problems()
    check('no errors or warnings on the console on a phone held %s' % orientation, not problems,
          '; '.join(problems)[:300])
    if orientation != 'portrait' or ratio != 3:
        return

    def point(element_id, dx=0.0):
        return browser.run(
            'const r = document.getElementById(arguments[0]).getBoundingClientRect();'
            'return {x: r.left + r.width * (0.5 + arguments[1]), y: r.top + r.height / 2};',
            element_id, dx)

    check_touch_fullscreen(browser, point)
    for _ in range(2):  # the title's menu, then PLAY
        browser.touch('touchStart', point('canvas'))
        browser.touch('touchEnd')
        time.sleep(0.4)
    time.sleep(0.4)
    start = Screen(browser).find(chopper)[1]
    check('a tap on the game, and another, leave the title', start is not None)
    # One thumb on the pad's left arrow, the other on fire.
    browser.touch('touchStart', point('dpad', -0.35))
    browser.touch('touchStart', point('dpad', -0.35), point('fire'))
    time.sleep(0.6)
    screen = Screen(browser)
    save(screen, '%s-touch.png' % engine_name.lower())
    browser.touch('touchEnd')
    end = screen.find(chopper)[1]
    check('the pad flies the helicopter left', start is not None and end is not None
          and end[0] < start[0] - 15, 'from %s to %s' % (start, end))
    browser.touch('touchStart', point('fire'))
    time.sleep(0.5)
    screen = Screen(browser)
    browser.touch('touchEnd')
    shots = bullets_above(screen, chopper, bullet)
    check('the fire button fires', shots > 0, '%d bullet pixels' % shots)


def check_gamepad(browser, server, chopper, bullet, title):
    """A standard-mapping gamepad, put in place of the browser's list of pads, and no key
    press or click: a pad player's sound."""
    open_page(browser, server)
    browser.run(
        'window.testPad = {connected: true, mapping: "standard", axes: [0, 0, 0, 0],'
        ' buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};'
        'navigator.getGamepads = () => [window.testPad]; return null;')

    def pad(*pressed, frames=20):
        browser.run('window.testPad.buttons.forEach((b, i) => b.pressed = arguments[0].includes(i));'
                    'return null;', list(pressed))
        frames_pass(browser, frames)

    start_button, back, south, left = 9, 8, 0, 14  # the standard mapping's numbers
    # On the title no frames are drawn: the pad is read while the title waits. Start opens the
    # title's menu with PLAY chosen; Start again plays.
    for pressed in (True, False, True):
        browser.run('window.testPad.buttons[9].pressed = arguments[0]; return null;', pressed)
        time.sleep(0.3)
    pad()
    screen = Screen(browser)
    before = screen.find(chopper)[1]
    check('the gamepad\'s Start, and Start again, leave the title', screen.matches(title) < 0.5)
    # Without a key press or click the browsers here hold the sound back: the page says so.
    sound = wait_for(browser, 'const a = Module.websdlAudio; const hint = document.getElementById("sound-hint");'
                     'return (a.state === "on" || !hint.hidden) && [a.state, !hint.hidden, hint.textContent];', 3)
    check('a pad-only player hears the sound, or sees how to turn it on',
          bool(sound) and (sound[0] == 'on' or 'click or tap to turn it on' in sound[2]), str(sound))
    save(Screen(browser), '%s-gamepad-sound-hint.png' % engine_name.lower())
    pad(left, frames=30)
    after = Screen(browser).find(chopper)[1]
    pad()
    check('the gamepad\'s d-pad flies the helicopter', before is not None and
          after is not None and after[0] < before[0] - 15, 'from %s to %s' % (before, after))
    browser.run('window.testPad.buttons[0].pressed = true; return null;')
    frames_pass(browser, 30)
    shots = bullets_above(Screen(browser), chopper, bullet)
    pad()
    check('the gamepad\'s A button fires', shots > 0, '%d bullet pixels' % shots)
    if sound and sound[1]:
        browser.click('sound-hint')
        on = wait_for(browser, 'const a = Module.websdlAudio;'
                      'return a.state === "on" && document.getElementById("sound-hint").hidden;', 5)
        check('a click on the hint turns the sound on, and the hint goes', bool(on))
    volume = wait_for(browser, 'const label = document.getElementById("sound").textContent;'
                               'return label.endsWith("%") && label;', 3)
    pad(5, frames=60)  # the right shoulder: volume up, one step a frame
    pad()
    time.sleep(0.5)  # the button reads the volume five times a second
    louder = browser.run('return document.getElementById("sound").textContent')
    check('the sound button shows the volume the game\'s volume buttons set',
          bool(volume) and louder.endswith('%') and int(louder.split()[1]) > int(volume.split()[1]),
          '%r, then %r' % (volume, louder))
    browser.click('sound')
    muted = browser.run('return [document.getElementById("sound").textContent, Module.websdlAudio.gain.gain.value]')
    browser.click('sound')
    check('the sound button mutes and unmutes', muted == ['Sound: muted', 0] and
          browser.run('return Module.websdlAudio.gain.gain.value') == 1, str(muted))
    browser.run('[8, 9].forEach(i => window.testPad.buttons[i].pressed = true); return null;')
    ended = wait_for(browser, 'return !document.getElementById("veil").hidden &&'
                              ' document.getElementById("veil-title").textContent', 3)
    check('Start and Back together end the game, and the page offers another',
          ended == 'Thanks for playing!', repr(ended))
    problems = browser.problems()
    check('no errors or warnings on the console with a gamepad', not problems, '; '.join(problems)[:300])


# ---- When something fails or is missing ----------------------------------------------------

def veil_says(browser, title, timeout=20):
    """The veil's words under this title, and its button's, once it shows them."""
    return wait_for(browser, 'const v = document.getElementById("veil"), again = document.getElementById("again");'
                    'return !v.hidden && document.getElementById("veil-title").textContent === %s &&'
                    ' [document.getElementById("veil-detail").textContent, again.hidden ? null : again.textContent];'
                    % json.dumps(title), timeout)


def forget_offline_copy(browser):
    """The next load comes from the server again, not from what the service worker kept. A
    game that has started keeps the page for offline play a moment later, once the browser is
    idle: that is waited for, or it would be kept after being forgotten."""
    if browser.run('return window.rotorstorm && rotorstorm.firstFrameMs !== null'):
        wait_for(browser, 'return rotorstorm.offline', 20)
    browser.run('window.forgotten = false;'
                'const workers = navigator.serviceWorker ? navigator.serviceWorker.getRegistrations() : Promise.resolve([]);'
                'workers.then((all) => Promise.all(all.map((r) => r.unregister()))).then(() => { window.forgotten = true; });'
                'return null;')
    wait_for(browser, 'return window.forgotten', 10)


def game_started(browser, timeout=30):
    return wait_for(browser, 'return window.rotorstorm && rotorstorm.firstFrameMs !== null &&'
                             ' document.getElementById("veil").hidden', timeout)


def check_failures(browser, server):
    """A first visit whose download breaks, and browsers that lack a part the game needs."""
    browser.set_viewport(1366, 657)
    for name in ['rotorstorm.wasm', 'rotorstorm.data']:
        server.failing.add(name)
        browser.open(server.base + '/site/')
        said = veil_says(browser, 'Rotorstorm could not load')
        server.failing.discard(name)
        named = bool(said) and name in said[0] and said[1] == 'Retry'
        if named:
            browser.click('again')
        started = named and game_started(browser)
        check('a failed download of %s says what failed, and its Retry starts the game' % name,
              named and started, str(said))
        forget_offline_copy(browser)

    browser.open(server.base + '/site/?without=WebAssembly')
    said = veil_says(browser, 'This browser cannot run Rotorstorm', 10)
    check('without WebAssembly the page says the browser cannot run the game and what to do, '
          'with no button that cannot work', bool(said) and 'WebAssembly' in said[0] and said[1] is None,
          str(said))

    browser.open(server.base + '/site/?without=IndexedDB,AudioWorklet')
    started = game_started(browser)
    open_the_title_menu(browser)
    browser.hold(['Enter'], 0.1)
    frames_pass(browser, 30)
    state = browser.run(
        'const note = document.getElementById("saves-note"), sound = document.getElementById("sound");'
        'return [note.offsetParent !== null, note.textContent.replace(/\\s+/g, " "), Module.saves.kept,'
        ' rotorstorm.scene, sound.textContent, sound.disabled];')
    check('where the browser refuses its storage the game plays on, and the page says once that '
          'scores and settings will not be kept', started and state[0] and not state[2] and state[3] == 'play',
          '%r, the game in its %s scene' % (state[1], state[3]))
    check('without AudioWorklet on a page that is not secure, the sound button says why',
          'sound needs a secure (https) page' in state[4] and state[5], repr(state[4]))
    forget_offline_copy(browser)

    browser.open(server.base + '/site/?without=WebAudio')
    started = game_started(browser)
    sound = browser.run('const b = document.getElementById("sound"); return [b.textContent, b.disabled];')
    check('without Web Audio the game plays silent, and the sound button says why',
          started and 'no Web Audio' in sound[0] and sound[1], repr(sound))
    forget_offline_copy(browser)


# ---- The player's files ---------------------------------------------------------------------

SAVES_READY = 'return Module.saves && Module.saves.kept && rotorstorm.firstFrameMs !== null'
# A save made as the game makes one: the file read again and merged, written, and the page
# told; the number of pushes so far comes back.
SAVE_AS_THE_GAME_DOES = """
const [path, entry] = arguments;
let lines = [];
try { lines = FS.readFile(path, {encoding: 'utf8'}).split('\\n').filter(Boolean); } catch (e) {}
if (!lines.includes(entry)) lines.push(entry);
FS.writeFile(path, lines.sort().join('\\n') + '\\n');
const before = Module.saves.pushes;
Module.onFilesSaved();
return before;"""
READ_SAVED = 'try { return FS.readFile(arguments[0], {encoding: "utf8"}); } catch (e) { return null; }'


def open_with_saves(browser, server):
    browser.open(server.base + '/site/')
    return wait_for(browser, SAVES_READY, 30)


def save_and_push(browser, path, entry):
    before = browser.run(SAVE_AS_THE_GAME_DOES, path, entry)
    return wait_for(browser, 'return Module.saves.pushes > %d' % before, 10)


def entries(browser, path):
    return (browser.run(READ_SAVED, path) or '').split()


def comes_to_hold(browser, path, entry, timeout=10):
    return wait_for(browser, 'try { return FS.readFile(%s, {encoding: "utf8"}).split("\\n").includes(%s); }'
                    ' catch (e) { return false; }' % (json.dumps(path), json.dumps(entry)), timeout)


def digit_pictures():
    """The panel's digits as the game shows them: each picture's pixels, its see-through
    ones as the panel's red behind them."""
    red = on_screen((255, 0, 0))
    return {digit: [[red if c == (255, 0, 255) else on_screen(c) for c in row]
                    for row in read_bmp(os.path.join(BUILD, 'gfx', 'digits', '%d.bmp' % digit))]
            for digit in range(10)}


def panel_high_score(screen, digits, top=HIGH_SCORE_TOP):
    """The panel's HI-SCORE (or the number whose digits start at row top) as a player reads it:
    cell by cell from the right, the digit picture each cell shows; None where the first shows
    none."""
    def likeness(rows, left):
        same = sum(all(abs(a - b) <= 2 for a, b in zip(screen.at(left + x, top + y), colour))
                   for y, row in enumerate(rows) for x, colour in enumerate(row))
        return same / (len(rows) * len(rows[0]))
    shown = ''
    right = HIGH_SCORE_RIGHT
    while right > HIGH_SCORE_RIGHT - 8 * len(digits[0][0]):
        left = right - len(digits[0][0])
        score, digit = max((likeness(rows, left), digit) for digit, rows in digits.items())
        if score < 0.99:
            break
        shown = str(digit) + shown
        right = left
    return int(shown) if shown else None


def play_a_scoring_game(browser):
    """Fire held from the title to the end of the first game, then START once the initials
    are asked for: what was said of the score, and whether the table went to the storage."""
    start = browser.run('return rotorstorm.frames')
    pushes = browser.run('return Module.saves.pushes')
    # Enter opens the title's menu; Space takes PLAY and stays held: every frame of the game
    # sees fire held.
    open_the_title_menu(browser)
    browser.keys([('down', 'Space')])
    wait_for(browser, 'return rotorstorm.frames >= %d' % (start + FIRE_HELD_GAME_OVER + 10), 150, 0.5)
    browser.keys([('up', 'Space')])
    wait_for(browser, 'return rotorstorm.frames >= %d'
             % (start + FIRE_HELD_BANNER_GONE + INITIALS_DEAF_FRAMES + 10), 30, 0.1)
    browser.keys([('down', 'Enter'), ('up', 'Enter')])
    said = wait_for(browser, 'return rotorstorm.announced.find((words) => words.includes("%d"))'
                    % FIRE_HELD_SCORE, 5)
    stored = wait_for(browser, 'return Module.saves.pushes > %d' % pushes, 10)
    return said, stored


def check_score_kept(browser, server):
    """A game's score lasts: after a reload it is in the table's file and is the HI-SCORE
    the panel shows as the next game starts."""
    said, stored = play_a_scoring_game(browser)
    open_with_saves(browser, server)
    table = browser.run(READ_SAVED, '/saves/scores.txt') or ''
    kept = [line for line in table.splitlines() if line.split()[:2] == [str(FIRE_HELD_SCORE), 'AAA']]
    open_the_title_menu(browser)
    browser.keys([('down', 'Enter'), ('up', 'Enter')])
    frames_pass(browser, 10)
    shown = panel_high_score(Screen(browser), digit_pictures())
    check('a score accepted with START after game over lasts a reload: it is in the table\'s file, '
          'and the next game\'s HI-SCORE', said and stored and kept and shown == FIRE_HELD_SCORE,
          'said: %r; stored: %s; the file holds %r; HI-SCORE shows %s' % (
              said, bool(stored), kept or table, shown))


def check_options_kept(browser, server, title):
    """The page's Options button opens the options on the title; a volume chosen there is
    kept in the page's storage, and the next visit starts at it."""
    ready = open_with_saves(browser, server)
    on_title = wait_for_title(browser, title)
    pushes = browser.run('return Module.saves.pushes')
    browser.run('document.getElementById("options").click();')
    time.sleep(0.5)
    shown = Screen(browser).matches(title) < 0.95
    # KEYBOARD, GAMEPAD, AUTOFIRE, VOLUME: two steps quieter, then Escape leaves.
    for key in ['Down', 'Down', 'Down', 'Left', 'Left', 'Escape']:
        browser.keys([('down', key), ('up', key)])
        time.sleep(0.15)
    stored = wait_for(browser, 'return Module.saves.pushes > %d' % pushes, 10)
    back = wait_for_title(browser, title)
    open_with_saves(browser, server)
    kept = browser.run(READ_SAVED, '/saves/settings.txt') or ''
    check('the page\'s Options button opens the options on the title, and a volume chosen there '
          'lasts a reload', ready and on_title > 0.8 and shown and stored and back > 0.8 and
          'volume = %d\n' % ((VOLUME_AT_FIRST - 1) // VOLUME_STEP * VOLUME_STEP - VOLUME_STEP) in kept,
          'title %.2f, options shown: %s, saved: %s, title again %.2f; the file holds %r' % (
              on_title, shown, bool(stored), back, kept))


def check_storage(browser, server, title):
    """What the game saves under /saves lasts: a score, and any file, after a reload, and
    with the page in two tabs."""
    browser.set_viewport(1366, 657)
    ready = open_with_saves(browser, server)
    browser.problems()  # what the checks before left on the console is theirs
    offered = browser.run('return ["save-replay", "open-replay"].map((id) => document.getElementById(id).disabled)')
    check('before any game there is no replay to save (Save replay is off), and Open replay is on '
          'once the game runs', ready and offered == [True, False], 'disabled: %s' % offered)
    check_score_kept(browser, server)
    check_options_kept(browser, server, title)
    token = 'kept-%d' % int(time.time())
    pushed = ready and save_and_push(browser, '/saves/reload-check.txt', token)
    open_with_saves(browser, server)
    check('a file saved under /saves is there again when the page is loaded anew',
          pushed and entries(browser, '/saves/reload-check.txt') == [token],
          'pushed: %s, read back: %s' % (pushed, entries(browser, '/saves/reload-check.txt')))

    # Each tab saves after the other; each must see the other's entry before its own save.
    table = '/saves/two-tabs.txt'
    browser.new_tab()
    second_ready = open_with_saves(browser, server)
    browser.use_tab(0)
    save_and_push(browser, table, 'first-tab')
    browser.use_tab(1)
    seen = comes_to_hold(browser, table, 'first-tab')
    save_and_push(browser, table, 'second-tab')
    browser.use_tab(0)
    both = comes_to_hold(browser, table, 'second-tab')
    open_with_saves(browser, server)
    kept = entries(browser, table)
    check('two tabs of the page: each reads the other\'s save before its own, and neither entry is lost',
          second_ready and seen and both and kept == ['first-tab', 'second-tab'],
          'second tab saw the first\'s: %s, first saw the second\'s: %s; after a reload: %s' % (
              bool(seen), bool(both), kept))
    if browser.keys_reach_a_tab_behind:
        check_settings_of_two_tabs(browser, server)
    else:
        skip('two tabs change a setting each, and the stored settings keep both',
             'this driver gives no keys to the tab behind')
    browser.use_tab(1)
    browser.close_tab()  # back to the first, the only tab the checks after it know of
    check_failed_push_tried_again(browser, server)
    problems = browser.problems()
    check('no errors or warnings on the console while the files are kept', not problems,
          '; '.join(problems)[:300])


# ---- Replays: saved from the page, opened and dropped on the game ----------------------------

NEWEST_KEPT = """
const names = FS.readdir('/saves/replays').filter((n) => /^[0-9-]+\\.rsr$/.test(n)).sort();
if (!names.length) return null;
const path = '/saves/replays/' + names[names.length - 1];
return [path, btoa(String.fromCharCode(...FS.readFile(path)))];"""

# A file dropped on the game, as a browser hands it to the page: a drag over it, then the drop.
DROP_ON_GAME = """
const [name, encoded] = arguments;
const bytes = typeof encoded === 'number' ? new Uint8Array(encoded)
  : Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
const carried = new DataTransfer();
carried.items.add(new File([bytes], name));
const canvas = document.getElementById('canvas');
for (const type of ['dragenter', 'dragover', 'drop'])
  canvas.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: carried}));
return null;"""


def downloaded(browser, timeout=20):
    """The file the browser downloaded, once it is whole: its name and bytes."""
    end = time.time() + timeout
    while time.time() < end:
        names = os.listdir(browser.downloads)
        done = [n for n in names if n.endswith('.rsr')]
        if done and not any(n.endswith(('.crdownload', '.part')) for n in names):
            path = os.path.join(browser.downloads, done[0])
            data = open(path, 'rb').read()
            if data:
                return done[0], data
        time.sleep(0.2)
    return None, None


def with_checksum(head):
    """A replay file's bytes from everything before its checksum line: that line added."""
    return head + b'crc32 %08x\n' % zlib.crc32(head)


def replay_refusals(saved):
    """Replay files the page must not play, each with what its one line must say."""
    body = saved[:saved.rindex(b'crc32 ')]
    damaged = bytearray(saved)
    damaged[body.index(b'\nbuttons ') + 20] ^= 0x10
    rules = int(body.split(b'\nrules ')[1].split(b'\n')[0])
    other = with_checksum(body.replace(b'\nrules %d\n' % rules, b'\nrules %d\n' % (rules + 1), 1))
    return [('damaged.rsr', base64.b64encode(bytes(damaged)).decode(), ['Cannot watch damaged.rsr: damaged']),
            ('other-rules.rsr', base64.b64encode(other).decode(),
             ['recorded under rules %d' % (rules + 1), 'plays by rules %d' % rules]),
            ('huge.rsr', MAX_REPLAY_BYTES + 1, ['huge.rsr', 'larger than any replay', 'not read'])]


def watch_from_title(browser, title, open_it):
    """The title on the screen, then a replay opened by open_it(): whether the game went to
    the replay's scene and played it (its frames counted), and the note under the game."""
    wait_for_title(browser, title)
    open_it()
    watching = wait_for(browser, 'return rotorstorm.scene === "replay"', 10)
    start = browser.run('return rotorstorm.frames')
    frames_pass(browser, 30)
    played = browser.run('return rotorstorm.frames') - start
    note = browser.run('return document.getElementById("bar-note").textContent')
    return bool(watching) and played >= 30, note


def check_replays(browser, server, title):
    """Save replay downloads the newest replay the game kept; that file opened with Open
    replay, and dropped on the game, is watched; files that are not replays are refused in one
    line under the buttons."""
    open_with_saves(browser, server)
    ready = wait_for(browser, 'return !document.getElementById("save-replay").disabled', 10)
    kept = browser.run(NEWEST_KEPT)
    # The replays' buttons are under the fold of a laptop's screen: scrolled to, and back.
    browser.run('document.getElementById("save-replay").scrollIntoView(); return null;')
    browser.click('save-replay')
    browser.run('scrollTo(0, 0); return null;')
    name, saved = downloaded(browser)
    want = base64.b64decode(kept[1]) if kept else None
    check('Save replay downloads the game\'s newest replay, byte for byte, as rotorstorm-NAME.rsr',
          ready and kept and saved == want and name == 'rotorstorm-' + kept[0].rsplit('/', 1)[1],
          'newest kept: %s (%s bytes); downloaded: %s (%s bytes)' % (
              kept and kept[0], want and len(want), name, saved and len(saved)))
    if not saved:
        return
    path = os.path.join(browser.downloads, name)
    watched, note = watch_from_title(browser, title, lambda: browser.choose_file('replay-file', path))
    check('the saved file chosen with Open replay is watched, and the note under the game says how',
          watched and note.startswith('A replay'), repr(note))
    browser.keys([('down', 'Escape'), ('up', 'Escape')])

    # Dropped on the game, four frames at a time to its end: the panel's score is the score
    # the file claims.
    encoded = base64.b64encode(saved).decode()
    watched, _ = watch_from_title(browser, title, lambda: browser.run(DROP_ON_GAME, name, encoded))
    frames = int(claimed_by(path).split()[2].split('=')[1])
    claimed = int(claimed_by(path).split()[0].split('=')[1])
    browser.keys([('down', '4'), ('up', '4')])
    start = browser.run('return rotorstorm.frames')
    wait_for(browser, 'return rotorstorm.frames >= %d' % (start + frames // 4 + 60), 120, 0.5)
    shown = panel_high_score(Screen(browser), digit_pictures(), SCORE_TOP)
    save(Screen(browser), '%s-replay-over.png' % engine_name.lower())
    check('the saved file dropped on the game is watched to its end, with the score it claims',
          watched and shown == claimed, 'the panel shows %s; the file claims %d in %d frames' % (
              shown, claimed, frames))
    browser.keys([('down', 'Escape'), ('up', 'Escape')])

    wrong = []
    for bad, contents, says in replay_refusals(saved):
        wait_for_title(browser, title)
        browser.run(DROP_ON_GAME, bad, contents)
        line = wait_for(browser, 'const note = document.getElementById("replay-note");'
                                 'return note.classList.contains("trouble") && note.textContent', 5) or ''
        frames_pass(browser, 10)
        scene = browser.run('return rotorstorm.scene')
        missing = [words for words in says if words not in line]
        if missing or scene != 'title' or '\n' in line:
            wrong.append('%s: %r in the %s scene' % (bad, line, scene))
        browser.run('document.getElementById("replay-note").className = "replay-note"; return null;')
    read = browser.run('try { return FS.readdir("/opened"); } catch (e) { return []; }')
    if 'huge.rsr' in read:
        wrong.append('the huge file was read into the game\'s files')
    check('a damaged replay, one of other rules (naming both) and one larger than any replay (not '
          'read) are refused in one line under the buttons, and the title stays', not wrong,
          '; '.join(wrong) if wrong else '%d files refused' % len(replay_refusals(saved)))
    # The game says on its stderr, the console's warnings, why it refused each file it was given.
    problems = browser.problems()
    refusals = [p for p in problems if 'rotorstorm: cannot watch the replay: ' in p]
    others = [p for p in problems if p not in refusals]
    check('no errors or warnings on the console while replays are saved and opened, but the '
          'game\'s line for each file it refused', not others and len(refusals) == 2,
          '; '.join(others or refusals)[:300])


def setting_of(browser, key):
    text = browser.run(READ_SAVED, '/saves/settings.txt') or ''
    lines = [line for line in text.splitlines() if line.startswith(key + ' = ')]
    return lines[0] if lines else None


# The title by the page's own word for it: a tab that is not in front may draw nothing for a
# screenshot to see (WebKitGTK's does not).
ON_THE_TITLE = 'return rotorstorm.scene === "title"'


def check_settings_of_two_tabs(browser, server):
    """Two tabs change one setting each, through the game: the first the volume in the
    options, the second the level in the title's menu. Each writes back only its own key, so
    the stored settings hold both."""
    browser.use_tab(0)
    open_with_saves(browser, server)
    wait_for(browser, ON_THE_TITLE, 10)
    pushes = browser.run('return Module.saves.pushes')
    browser.run('document.getElementById("options").click();')
    time.sleep(0.5)
    for key in ['Down', 'Down', 'Down', 'Left', 'Escape']:  # VOLUME, a step quieter, back
        browser.keys([('down', key), ('up', key)])
        time.sleep(0.15)
    first_stored = wait_for(browser, 'return Module.saves.pushes > %d' % pushes, 10)
    volume = setting_of(browser, 'volume')
    browser.use_tab(1)
    wait_for(browser, ON_THE_TITLE, 10)
    pushes = browser.run('return Module.saves.pushes')
    for key in ['Enter', 'Right']:  # the title's menu, and PLAY's level one step harder
        browser.keys([('down', key), ('up', key)])
        time.sleep(0.3)
    second_stored = wait_for(browser, 'return Module.saves.pushes > %d' % pushes, 10)
    level, volume_there = setting_of(browser, 'difficulty'), setting_of(browser, 'volume')
    browser.keys([('down', 'Left'), ('up', 'Left')])  # back to NORMAL for the checks after
    wait_for(browser, 'return Module.saves.pushes > %d' % (pushes + 1), 10)
    browser.keys([('down', 'Escape'), ('up', 'Escape')])
    browser.use_tab(0)
    open_with_saves(browser, server)
    check('two tabs change a setting each, and the stored settings keep both: each tab writes '
          'back only the key it changed', first_stored and second_stored and volume and
          level == 'difficulty = hard' and volume_there == volume and
          setting_of(browser, 'volume') == volume,
          'stored: %s, %s; the first tab\'s %r; the second\'s file %r, %r; after a reload %r' % (
              bool(first_stored), bool(second_stored), volume, level, volume_there,
              setting_of(browser, 'volume')))


# The browser's storage fails the next push: the save stays in the tab, a pull asked for
# meanwhile (another tab's message) leaves it, and the push is tried again a second later.
FAIL_NEXT_PUSH = """
const real = FS.syncfs;
let failures = 1;
FS.syncfs = function (populate, callback) {
  if (!populate && failures > 0) { failures--; return callback('injected failure'); }
  return real.apply(FS, arguments);
};"""


def check_failed_push_tried_again(browser, server):
    """A push the browser's storage refuses is tried again, and nothing overwrites the save
    meanwhile: it is there after a reload."""
    open_with_saves(browser, server)
    browser.run(FAIL_NEXT_PUSH)
    failed = browser.run('return Module.saves.failedPushes')
    token = 'retried-%d' % int(time.time())
    before = browser.run(SAVE_AS_THE_GAME_DOES, '/saves/retry-check.txt', token)
    browser.run('Module.saves.pull();')
    refused = wait_for(browser, 'return Module.saves.failedPushes > %d' % failed, 5)
    held = entries(browser, '/saves/retry-check.txt') == [token]
    pushed = wait_for(browser, 'return Module.saves.pushes > %d' % before, 10)
    open_with_saves(browser, server)
    kept = entries(browser, '/saves/retry-check.txt')
    check('a push the browser\'s storage refuses is tried again, and a pull meanwhile keeps the '
          'save: it lasts a reload', refused and held and pushed and kept == [token],
          'refused: %s, still in the tab after the pull: %s, pushed again: %s; after a reload %r'
          % (bool(refused), held, bool(pushed), kept))


def expected_lines(name):
    with open(os.path.join(GOLDENS, name + '.expected')) as recording:
        return [line.rstrip() for line in recording if line.strip() and not line.startswith('#')]


def played_on_replay_page(browser, server, query, what):
    """replay.html?QUERY played to its end: what the player printed and its status, or None
    (failing the check WHAT) when it gives no result in time."""
    browser.open(server.base + '/replay/replay.html?' + query)
    replay = wait_for(browser, 'return window.replay && window.replay.status !== null'
                               ' && window.replay', 180, 0.25)
    if not replay:
        check(what, False, 'no result in 180 s')
    return replay


def check_goldens(browser, server):
    for script in sorted(os.listdir(GOLDENS)):
        if not script.endswith('.script'):
            continue
        name = script[:-len('.script')]
        replay = played_on_replay_page(browser, server, name, 'golden replay %s plays' % name)
        if not replay:
            continue
        got, want = replay['lines'], expected_lines(name)
        first = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), None)
        if first is None and len(got) != len(want):
            first = min(len(got), len(want))
        digests = sum(' digest ' in line for line in want)
        check('golden replay %s gives the desktop digests' % name,
              replay['status'] == 0 and first is None,
              '%d lines, %d digests identical' % (len(got), digests) if first is None else
              'first difference at line %d: expected %r, got %r' % (
                  first, want[first] if first < len(want) else None,
                  got[first] if first < len(got) else None))
        if not got:
            continue
        frames = int(replay['lines'][-1].split()[0].split('=')[1])
        speed = frames / FRAMES_PER_SECOND / (replay['ms'] / 1000)
        figure('replay_' + name, '%d frames in %.2f s, %.0f times' % (frames, replay['ms'] / 1000, speed))
        if engine_name == 'Chromium':  # the budget is Chromium's; the others are reported
            check('golden replay %s plays at least %d times faster than real time'
                  % (name, MIN_REPLAY_SPEED), speed >= MIN_REPLAY_SPEED,
                  '%d frames in %.0f ms: %.0f times' % (frames, replay['ms'], speed))


def claimed_by(path):
    """The line verify prints for a replay file that holds: what its header claims."""
    header = {}
    with open(path, 'rb') as replay:
        for raw in replay:
            key, _, value = raw.decode('ascii', 'replace').rstrip('\n').partition(' ')
            header[key] = value
            if key == 'buttons':  # the last line of the header; the coded buttons follow
                break
    return 'score=%s mission=%s frames=%s' % (header['score'], header['mission'], header['frames'])


def check_replay_files(browser, server):
    for file in sorted(os.listdir(REPLAYS)):
        if not file.endswith('.rsr'):
            continue
        name = file[:-len('.rsr')]
        replay = played_on_replay_page(browser, server, 'verify=' + name,
                                       'replay file %s verifies' % name)
        if not replay:
            continue
        want = claimed_by(os.path.join(REPLAYS, file))
        check('replay file %s verifies, as on the desktop' % name,
              replay['status'] == 0 and replay['lines'] == [want],
              'status %s, printed %r, errors %r; the file claims %r' % (
                  replay['status'], replay['lines'], replay['errors'][-2:], want))


def check_site():
    """What any browser is sent by the serve script's server: the compressed copies, the
    page's size, the app's icons."""
    global engine_name
    engine_name = 'server'
    server = serve.make_server(BUILD, 0, quiet=True)
    server.base = 'http://127.0.0.1:%d' % server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()
    site = os.path.join(BUILD, 'site')
    originals = [n for n in sorted(os.listdir(site)) if not n.endswith(('.gz', '.br'))]
    sizes = {'gzip': 0, 'br': 0, 'raw': 0}
    wrong = []
    for name in originals:
        raw = os.path.getsize(os.path.join(site, name))
        sizes['raw'] += raw
        for encoding in ('gzip', 'br'):
            request = urllib.request.Request(server.base + '/site/' + name,
                                             headers={'Accept-Encoding': encoding})
            with urllib.request.urlopen(request) as answer:
                body = answer.read()
                sent = answer.headers.get('Content-Encoding')
            sizes[encoding] += len(body)
            if name.endswith(('.png', '.tar.gz')):
                continue  # compressed already
            if sent != encoding or len(body) >= raw:
                wrong.append('%s: %s, %d bytes' % (name, sent, len(body)))
            elif encoding == 'gzip' and gzip.decompress(body) != open(os.path.join(site, name), 'rb').read():
                wrong.append('%s: the gzip copy is not the file' % name)
    figures['page bytes'] = 'raw %(raw)d, gzip %(gzip)d, brotli %(br)d' % sizes
    check('the server sends every file as its Brotli or gzip copy, as the browser asks', not wrong,
          '; '.join(wrong) if wrong else '%d files' % len(originals))
    check('the whole page, gzipped as sent, is at most 1 MB', sizes['gzip'] <= MAX_PAGE_BYTES,
          figures['page bytes'])
    manifest = json.load(open(os.path.join(site, 'manifest.webmanifest')))
    icons = []
    for icon in manifest['icons']:
        picture = Image.open(os.path.join(site, icon['src']))
        side = int(icon['sizes'].split('x')[0])
        raw_bytes = side * side * 4
        icons.append((icon['src'], picture.size == (side, side),
                      os.path.getsize(os.path.join(site, icon['src'])), raw_bytes))
    check('the app manifest names its icons at their sizes, and they are compressed PNGs',
          manifest.get('start_url') and icons and all(ok and size < raw / 20 for _, ok, size, raw in icons),
          ', '.join('%s %d bytes' % (src, size) for src, _, size, _ in icons))
    # An install sheet shows a screenshot only at the size the manifest gives: a wide one on
    # a desktop, a narrow one (taller than wide) on a phone.
    shots = []
    for shot in manifest.get('screenshots', []):
        width, height = Image.open(os.path.join(site, shot['src'])).size
        shots.append((shot['src'], shot.get('form_factor'), shot['sizes'] == '%dx%d' % (width, height),
                      'wide' if width > height else 'narrow'))
    check('the app manifest\'s screenshots are at their stated sizes, a wide one and a narrow one',
          all(stated and form == shape for _, form, stated, shape in shots) and
          sorted(form for _, form, _, _ in shots) == ['narrow', 'wide'],
          ', '.join('%s: %s, %s, %s' % (src, form, 'as stated' if stated else 'NOT as stated', shape)
                    for src, form, stated, shape in shots))
    server.shutdown()
    server.server_close()


def run_engine(key, server, chopper, bullet, title):
    global engine_name
    engine = ENGINES[key]
    engine_name = engine.name
    for what, make, run in [
            ('play', lambda: engine(), lambda b: check_page_and_play(b, server, chopper, bullet, title)),
            ('gamepad', lambda: engine(), lambda b: check_gamepad(b, server, chopper, bullet, title)),
            ('goldens', lambda: engine(),
             lambda b: (check_goldens(b, server), check_replay_files(b, server))),
            ('failures and files', lambda: engine(),
             lambda b: (check_failures(b, server), check_storage(b, server, title),
                        check_replays(b, server, title)))] + [
            ('touch ' + o, (lambda s=s: engine(phone=s)),
             (lambda b, o=o, s=s: check_touch(b, server, chopper, bullet, o, s, title)))
            for o, s in PHONES if hasattr(engine, 'touch')]:
        browser = None
        try:
            browser = make()
            run(browser)
        except Exception as error:  # a browser that fails mid-way fails the check it was in
            check('%s: the checks ran to the end' % what, False, '%s: %s' % (type(error).__name__, error))
        finally:
            if browser:
                browser.quit()


def main():
    keys = sys.argv[2:] or list(ENGINES)
    # The helicopter by the colours no other picture has; its bullets by theirs, looked for
    # only straight above it, where nothing else of theirs flies at the start of a game.
    others = [f for f in playfield_folders() if f not in ('chopper', 'blades')]
    chopper = colours_of('chopper') - colours_of(*others)
    bullet = colours_of('bullets') - colours_of('clouds', 'missiontext', 'shield')
    title = read_bmp(os.path.join(BUILD, 'gfx', 'title', 'title.bmp'))
    check_site()
    server = PageServer(BUILD)
    for key in keys:
        run_engine(key, server, chopper, bullet, title)
    print('figures: ' + '; '.join('%s=%s' % item for item in sorted(figures.items())))
    for name, outcomes in results.items():
        print('%s: %d passed, %d failed, %d skipped' % (
            name, sum(outcomes), len(outcomes) - sum(outcomes), len(skipped.get(name, []))))
    everything = [ok for outcomes in results.values() for ok in outcomes]
    print('%d passed, %d failed, %d skipped' % (sum(everything), len(everything) - sum(everything),
                                              sum(len(names) for names in skipped.values())))
    return 0 if all(everything) else 1


if __name__ == '__main__':
    sys.exit(main())
