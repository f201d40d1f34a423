#!/usr/bin/python3
"""The browser build, tried in headless Chromium as a player would meet it.

Run by scripts/web-test.sh, which builds the page and serves build-web/ on localhost:

    web_test.py BASE_URL BUILD_DIR

BASE_URL serves BUILD_DIR, so BASE_URL/site/ is the page and BASE_URL/replay/ the replay
player. Prints one line per check and ends with "N passed, M failed"; saves the page's
screenshots in BUILD_DIR/screenshots/.
"""
import base64
import gzip
import io
import os
import struct
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

BASE, BUILD = sys.argv[1].rstrip('/'), sys.argv[2]
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHOTS = os.path.join(BUILD, 'screenshots')
GOLDENS = os.path.join(SOURCE, 'tests', 'replay', 'goldens')

SCREEN_W, SCREEN_H = 320, 240
PLAYFIELD = (64, 256)  # columns of the playfield, between the side panels
FRAMES_PER_SECOND = 60

# The budgets, as the README states them.
MAX_PAGE_BYTES = 1024 * 1024   # every file, gzipped as a web server sends it
MAX_FIRST_FRAME_MS = 2000      # from the page's load to the title on screen
MIN_REPLAY_SPEED = 10          # golden frames against real time

results = []
figures = {}


def check(name, ok, detail=''):
    results.append(ok)
    print('%s  %s%s' % ('PASS' if ok else 'FAIL', name, ('  (' + detail + ')') if detail else ''))
    sys.stdout.flush()
    return ok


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


class Screen:
    """The game's 320 x 240 pixels, read back from a screenshot of the whole page."""

    def __init__(self, driver):
        png = driver.get_screenshot_as_png()
        self.page = Image.open(io.BytesIO(png)).convert('RGB')
        box = driver.execute_script(
            'const r = document.getElementById("canvas").getBoundingClientRect();'
            'return [r.left, r.top, r.width, r.height, devicePixelRatio];')
        left, top, width, height, ratio = box
        self.pixels = self.page.load()
        self.at = lambda x, y: self.pixels[int((left + (x + 0.5) * width / SCREEN_W) * ratio),
                                           int((top + (y + 0.5) * height / SCREEN_H) * ratio)]

    def matches(self, rows):
        same = sum(self.at(x, y) == on_screen(rows[y][x])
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


# ---- The browser -----------------------------------------------------------------------

def start_browser(phone=False):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync',
                 # As on every desktop browser: sound only after a key press or click.
                 '--autoplay-policy=user-gesture-required',
                 '--window-size=1400,1000',
                 '--user-data-dir=' + tempfile.mkdtemp(prefix='rotorstorm-chromium-')]:
        options.add_argument(flag)
    if phone:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': 390, 'height': 844, 'pixelRatio': 2, 'touch': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 '
                         '(KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36'})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def console_errors(driver):
    return [entry['message'] for entry in driver.get_log('browser') if entry['level'] == 'SEVERE']


def wait_for(driver, script, timeout, step=0.05):
    end = time.time() + timeout
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(step)
    return driver.execute_script(script)


def hold(driver, keys, seconds):
    chain = ActionChains(driver)
    for key in keys:
        chain.key_down(key)
    chain.pause(seconds)
    for key in keys:
        chain.key_up(key)
    chain.perform()


def save(screen, name):
    os.makedirs(SHOTS, exist_ok=True)
    screen.page.save(os.path.join(SHOTS, name))


# ---- The checks ------------------------------------------------------------------------

def open_page(driver):
    driver.get(BASE + '/site/')
    first = wait_for(driver, 'return window.rotorstorm && window.rotorstorm.firstFrameMs', 20)
    time.sleep(0.3)  # the veil fades
    return first


def check_page_and_play(chopper, bullet, title):
    driver = start_browser()
    try:
        first = open_page(driver)
        figures['first_frame_ms'] = first
        check('the page loads and draws its first frame', first is not None)
        check('first title frame within %d ms of the page load' % MAX_FIRST_FRAME_MS,
              first is not None and first <= MAX_FIRST_FRAME_MS, '%.0f ms' % (first or -1))

        screen = Screen(driver)
        save(screen, 'title.png')
        match = screen.matches(title)
        check('the title picture is on the screen, pixel for pixel', match >= 0.999,
              '%.2f%% of pixels' % (100 * match))

        audio = driver.execute_script(
            'const a = Module.websdlAudio; return a && [a.context === null, a.blocks];')
        check('sound waits for the first key press', audio == [True, 0], str(audio))

        hold(driver, [Keys.ENTER], 0.1)
        time.sleep(0.6)
        screen = Screen(driver)
        check('a key leaves the title', screen.matches(title) < 0.5)
        count, start = screen.find(chopper, range(120, SCREEN_H))
        check('the helicopter is in play after the title', count > 50, '%d pixels' % count)

        audio = wait_for(driver, 'const a = Module.websdlAudio;'
                         'return a.context.state === "running" && a.blocks > 2 && [a.context.state, a.blocks];', 3)
        check('sound starts after the key press and the mixer fills blocks', bool(audio), str(audio))

        for keys, name, moved in [([Keys.LEFT], 'left', lambda a, b: b[0] < a[0] - 20),
                                  ([Keys.RIGHT], 'right', lambda a, b: b[0] > a[0] + 20),
                                  ([Keys.UP], 'up', lambda a, b: b[1] < a[1] - 20),
                                  ([Keys.DOWN, Keys.RIGHT], 'down and right',
                                   lambda a, b: b[1] > a[1] + 10 and b[0] > a[0] + 10)]:
            before = Screen(driver).find(chopper)[1]
            hold(driver, keys, 0.5)
            time.sleep(0.1)
            after = Screen(driver).find(chopper)[1]
            check('holding %s flies the helicopter that way' % name,
                  before is not None and after is not None and moved(before, after),
                  'from %s to %s' % (before, after))

        ActionChains(driver).key_down(Keys.SPACE).perform()
        time.sleep(0.5)
        bullets = bullets_above(Screen(driver), chopper, bullet)
        ActionChains(driver).key_up(Keys.SPACE).perform()
        time.sleep(1.5)
        after = bullets_above(Screen(driver), chopper, bullet)
        check('holding Space fires, and letting go stops', bullets > 0 and after < bullets,
              '%d bullet pixels while held, %d after' % (bullets, after))

        # A steady 60 frames a second: each frame draws the playfield once.
        start_draws = driver.execute_script('return rotorstorm.frames')
        time.sleep(3)
        rate = (driver.execute_script('return rotorstorm.frames') - start_draws) / 3
        figures['frame_rate'] = rate
        check('play runs at 60 frames a second', abs(rate - FRAMES_PER_SECOND) <= 2,
              '%.1f a second' % rate)

        hold(driver, [Keys.LEFT, Keys.SPACE], 0.4)
        time.sleep(2.5)
        save(Screen(driver), 'mission1.png')

        # Another tab in front hides the page: the game stands still until it is back (the
        # frames under way when the page hears of it may finish; 90 would play on).
        game_tab = driver.current_window_handle
        driver.switch_to.new_window('tab')
        time.sleep(1.5)
        driver.close()
        driver.switch_to.window(game_tab)
        back = driver.execute_script('return [rotorstorm.framesWhenHidden, rotorstorm.frames]')
        time.sleep(1)
        later = driver.execute_script('return rotorstorm.frames')
        hidden_at, returned_at = back
        check('the game stands still while another tab is in front, and plays on after',
              hidden_at is not None and returned_at - hidden_at <= 3 and later - returned_at >= 50,
              '%s frames while hidden for 1.5 s, %d in the second after' % (
                  None if hidden_at is None else returned_at - hidden_at, later - returned_at))

        errors = console_errors(driver)
        check('no errors on the console', not errors, '; '.join(errors)[:300])
    finally:
        driver.quit()


def check_touch(chopper, bullet):
    driver = start_browser(phone=True)
    try:
        open_page(driver)
        visible = driver.execute_script(
            'return ["dpad", "fire"].map(id => document.getElementById(id))'
            '.every(e => e.getBoundingClientRect().width > 60)')
        inside = driver.execute_script(
            'const w = innerWidth; return ["screen", "dpad", "fire"].every(id => {'
            ' const r = document.getElementById(id).getBoundingClientRect();'
            ' return r.left >= 0 && r.right <= w && r.bottom <= innerHeight; })')
        check('on a phone the pad and fire button show beside the game, all on screen',
              visible and inside)

        def point(element_id, dx=0.0):
            return driver.execute_script(
                'const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                'return {x: r.left + r.width * (0.5 + arguments[1]), y: r.top + r.height / 2};',
                element_id, dx)

        def touch(kind, *points):
            fingers = [dict(p, id=i) for i, p in enumerate(points)]
            driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': fingers})

        touch('touchStart', point('canvas'))
        touch('touchEnd')
        time.sleep(0.8)
        screen = Screen(driver)
        start = screen.find(chopper)[1]
        check('a tap on the game leaves the title', start is not None)
        # One thumb on the pad's left arrow, the other on fire.
        touch('touchStart', point('dpad', -0.35))
        touch('touchStart', point('dpad', -0.35), point('fire'))
        time.sleep(0.6)
        screen = Screen(driver)
        save(screen, 'touch.png')
        touch('touchEnd')
        end = screen.find(chopper)[1]
        check('the pad flies the helicopter left', start is not None and end is not None
              and end[0] < start[0] - 15, 'from %s to %s' % (start, end))
        # Standing still, the bullets fly straight up from the helicopter.
        touch('touchStart', point('fire'))
        time.sleep(0.5)
        screen = Screen(driver)
        touch('touchEnd')
        shots = bullets_above(screen, chopper, bullet)
        check('the fire button fires', shots > 0, '%d bullet pixels' % shots)
        errors = console_errors(driver)
        check('no errors on the console on a phone', not errors, '; '.join(errors)[:300])
    finally:
        driver.quit()


def check_gamepad(chopper, bullet, title):
    """A standard-mapping gamepad, put in place of the browser's list of pads."""
    driver = start_browser()
    try:
        open_page(driver)
        driver.execute_script(
            'window.testPad = {connected: true, mapping: "standard", axes: [0, 0, 0, 0],'
            ' buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};'
            'navigator.getGamepads = () => [window.testPad];')

        def pad(*pressed, seconds=0.4):
            driver.execute_script(
                'window.testPad.buttons.forEach((b, i) => b.pressed = arguments[0].includes(i));',
                list(pressed))
            time.sleep(seconds)

        start_button, back, south, left = 9, 8, 0, 14  # the standard mapping's numbers
        pad(start_button, seconds=0.2)
        pad()
        screen = Screen(driver)
        before = screen.find(chopper)[1]
        check('the gamepad\'s Start leaves the title', screen.matches(title) < 0.5)
        pad(left, seconds=0.5)
        after = Screen(driver).find(chopper)[1]
        pad()
        check('the gamepad\'s d-pad flies the helicopter', before is not None and
              after is not None and after[0] < before[0] - 15, 'from %s to %s' % (before, after))
        pad(south, seconds=0.5)
        shots = bullets_above(Screen(driver), chopper, bullet)
        pad()
        check('the gamepad\'s A button fires', shots > 0, '%d bullet pixels' % shots)
        pad(start_button, back, seconds=0.3)
        ended = wait_for(driver, 'return !document.getElementById("veil").hidden &&'
                                 ' document.getElementById("veil-title").textContent', 3)
        check('Start and Back together end the game, and the page offers another',
              ended == 'Thanks for playing!', repr(ended))
        errors = console_errors(driver)
        check('no errors on the console with a gamepad', not errors, '; '.join(errors)[:300])
    finally:
        driver.quit()


def expected_lines(name):
    with open(os.path.join(GOLDENS, name + '.expected')) as recording:
        return [line.rstrip() for line in recording if line.strip() and not line.startswith('#')]


def check_goldens():
    driver = start_browser()
    try:
        for script in sorted(os.listdir(GOLDENS)):
            if not script.endswith('.script'):
                continue
            name = script[:-len('.script')]
            driver.get(BASE + '/replay/replay.html?' + name)
            replay = wait_for(driver, 'return window.replay && window.replay.status !== null'
                                      ' && window.replay', 180, 0.25)
            if not replay:
                check('golden replay %s plays in the browser' % name, False, 'no result in 180 s')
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
            frames = int(replay['lines'][-1].split()[0].split('=')[1])
            speed = frames / FRAMES_PER_SECOND / (replay['ms'] / 1000)
            figures['replay_' + name] = (frames, replay['ms'], speed)
            check('golden replay %s plays at least %d times faster than real time'
                  % (name, MIN_REPLAY_SPEED), speed >= MIN_REPLAY_SPEED,
                  '%d frames in %.0f ms: %.0f times' % (frames, replay['ms'], speed))
    finally:
        driver.quit()


def check_page_size():
    site = os.path.join(BUILD, 'site')
    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            with open(os.path.join(folder, name), 'rb') as f:
                total += len(gzip.compress(f.read(), compresslevel=6))
    figures['page_bytes'] = total
    check('the whole page, gzipped, is at most 1 MB', total <= MAX_PAGE_BYTES,
          '%d bytes' % total)


def main():
    # The helicopter by the colours no other picture has; its bullets by theirs, looked for
    # only straight above it, where nothing else of theirs flies at the start of a game.
    others = [f for f in playfield_folders() if f not in ('chopper', 'blades')]
    chopper = colours_of('chopper') - colours_of(*others)
    bullet = colours_of('bullets') - colours_of('clouds', 'missiontext', 'shield')
    title = read_bmp(os.path.join(BUILD, 'gfx', 'title', 'title.bmp'))
    check_page_size()
    check_page_and_play(chopper, bullet, title)
    check_touch(chopper, bullet)
    check_gamepad(chopper, bullet, title)
    check_goldens()
    print('figures: ' + ', '.join('%s=%s' % item for item in sorted(figures.items())))
    passed = sum(results)
    print('%d passed, %d failed' % (passed, len(results) - passed))
    return 0 if passed == len(results) else 1


if __name__ == '__main__':
    sys.exit(main())
