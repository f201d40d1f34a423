"""The three browser engines the page is tried in, behind one small interface.

Chromium and WebKitGTK are driven through their WebDriver servers (Debian's
chromium-driver and webkit2gtk-driver) with Selenium; Firefox, which Debian ships without a
WebDriver server, through its own remote protocol, WebDriver BiDi, over a websocket (a few
lines below: Debian 12's websockets package has no plain, blocking client). Nothing here
downloads a browser: each is Debian's own.

Every engine offers the same calls: open(url), run(script, *args) (a function body, as
WebDriver's "execute script" takes it; arguments and result are JSON), hold(keys, seconds),
keys(actions), screenshot() (PNG bytes of the viewport), set_viewport(width, height),
new_tab() / close_tab(), use_tab(index) (0 is the first tab), problems() (console errors and warnings since the last call),
choose_file(element_id, path) (a file input given a file, as the player picks one) and
quit(). What the page downloads lands in the folder `downloads`.
"""
import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time

# W3C WebDriver's codes for the keys the checks press.
KEY = {
    'Enter': '\ue007', 'Tab': '\ue004', 'Shift': '\ue008', 'Control': '\ue009', 'Alt': '\ue00a',
    'Left': '\ue012', 'Up': '\ue013', 'Right': '\ue014', 'Down': '\ue015', 'Space': ' ',
    'F11': '\ue03b', 'Escape': '\ue00c',
}


def key_actions(steps):
    """W3C key actions from ('down', key), ('up', key) and ('pause', seconds) steps."""
    actions = []
    for kind, what in steps:
        if kind == 'pause':
            actions.append({'type': 'pause', 'duration': int(what * 1000)})
        else:
            actions.append({'type': 'keyDown' if kind == 'down' else 'keyUp',
                            'value': KEY.get(what, what)})
    return actions


def hold_steps(keys, seconds):
    return ([('down', k) for k in keys] + [('pause', seconds)] +
            [('up', k) for k in reversed(keys)])


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def wait_for_port(port, seconds):
    end = time.time() + seconds
    while time.time() < end:
        try:
            socket.create_connection(('127.0.0.1', port), 0.5).close()
            return True
        except OSError:
            time.sleep(0.1)
    return False


class SeleniumEngine:
    """What Chromium and WebKitGTK share: WebDriver classic through Selenium."""
    can_hide_page = True
    keys_reach_a_tab_behind = True

    def open(self, url):
        self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def keys(self, steps):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver)
        for kind, what in steps:
            if kind == 'pause':
                builder.key_action.pause(what)
            elif kind == 'down':
                builder.key_action.key_down(KEY.get(what, what))
            else:
                builder.key_action.key_up(KEY.get(what, what))
        builder.perform()

    def hold(self, keys, seconds):
        self.keys(hold_steps(keys, seconds))

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def click(self, element_id):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, element_id).click()

    def choose_file(self, element_id, path):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.ID, element_id).send_keys(path)

    # The tabs in the order they were opened: WebKitGTK's driver lists its handles in an order
    # of its own.
    def new_tab(self):
        self.game_tab = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.tabs = [self.game_tab, self.driver.current_window_handle]

    def close_tab(self):
        closing = self.driver.current_window_handle
        self.driver.close()
        self.tabs = [tab for tab in self.tabs if tab != closing]
        self.driver.switch_to.window(self.game_tab)

    def use_tab(self, index):
        self.driver.switch_to.window(self.tabs[index])

    def quit(self):
        self.driver.quit()


class Chromium(SeleniumEngine):
    name = 'Chromium'

    def __init__(self, phone=None):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.downloads = tempfile.mkdtemp(prefix='rotorstorm-downloads-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                     '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync',
                     # As on every desktop browser: sound only after a key press or click.
                     '--autoplay-policy=user-gesture-required',
                     '--window-size=2200,1400',
                     '--user-data-dir=' + tempfile.mkdtemp(prefix='rotorstorm-chromium-')]:
            options.add_argument(flag)
        if phone:
            width, height, ratio = phone
            # The screen's own pixel ratio, as a phone's browser has it: the emulation's alone
            # draws the page at one screen pixel to a CSS pixel and scales the result.
            options.add_argument('--force-device-scale-factor=%s' % ratio)
            options.add_experimental_option('mobileEmulation', {
                'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': ratio, 'touch': True},
                'userAgent': 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 '
                             '(KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36'})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        options.add_experimental_option('prefs', {'download.default_directory': self.downloads,
                                                  'download.prompt_for_download': False})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': self.downloads})
        self.phone = phone

    def set_viewport(self, width, height, ratio=1):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': False})

    def touch(self, kind, *points):
        fingers = [dict(p, id=i) for i, p in enumerate(points)]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': fingers})

    def problems(self):
        return [entry['message'] for entry in self.driver.get_log('browser')
                if entry['level'] in ('SEVERE', 'WARNING')]

    def quit(self):
        try:
            super().quit()
        finally:
            shutil.rmtree(self.downloads, ignore_errors=True)


class WebKitGTK(SeleniumEngine):
    """WebKitGTK's MiniBrowser, driven by WebKitWebDriver, on a display of its own (Xvfb)."""
    name = 'WebKitGTK'
    BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
    # A second window (its driver's "new tab") leaves the first in view, and with no
    # window manager on the virtual display nothing can hide or minimise it.
    can_hide_page = False
    # The first window, behind the second, takes none of the driver's keys.
    keys_reach_a_tab_behind = False

    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '2200x1400x24',
                                      '-nolisten', 'tcp'], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        display = self.xvfb.stdout.readline().decode().strip()
        os.environ['DISPLAY'] = ':' + display
        # MiniBrowser saves downloads in the user's download folder, which GLib reads from the
        # user's folders file: a private one names a folder of the checks' own.
        self.downloads = tempfile.mkdtemp(prefix='rotorstorm-downloads-')
        self.config = tempfile.mkdtemp(prefix='rotorstorm-webkit-config-')
        with open(os.path.join(self.config, 'user-dirs.dirs'), 'w') as folders:
            folders.write('XDG_DOWNLOAD_DIR="%s"\n' % self.downloads)
        os.environ['XDG_CONFIG_HOME'] = self.config
        # No GPU under Xvfb: without accelerated compositing the page is painted directly,
        # several times faster.
        os.environ['WEBKIT_DISABLE_COMPOSITING_MODE'] = '1'
        options = Options()
        options.binary_location = self.BROWSER
        options.add_argument('--automation')
        self.driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver',
                                          options=options, service_log_path=os.devnull)
        self.log = []

    def set_viewport(self, width, height, ratio=1):
        # The window's frame and toolbars are whatever is outside the viewport.
        for _ in range(5):
            inner = self.run('return [innerWidth, innerHeight]')
            if inner == [width, height]:
                return
            outer = self.driver.get_window_rect()
            self.driver.set_window_rect(0, 0, outer['width'] - inner[0] + width,
                                        outer['height'] - inner[1] + height)
            time.sleep(0.3)

    def problems(self):
        return page_problems(self)

    def quit(self):
        try:
            super().quit()
        finally:
            self.xvfb.terminate()
            self.xvfb.wait()
            shutil.rmtree(self.downloads, ignore_errors=True)
            shutil.rmtree(self.config, ignore_errors=True)


# Engines without a console log to read record their own: warnings, errors and uncaught
# errors, from the first script on. The checks' server puts it at the top of every page.
CONSOLE_RECORDER = '''
if (!window.__problems) {
  window.__problems = [];
  for (const level of ['warn', 'error']) {
    const original = console[level].bind(console);
    console[level] = (...args) => { window.__problems.push(level + ': ' + args.join(' ')); original(...args); };
  }
  addEventListener('error', (e) => window.__problems.push('error: ' + e.message));
  addEventListener('unhandledrejection', (e) => window.__problems.push('unhandled: ' + e.reason));
}
'''


def page_problems(engine):
    problems = engine.run('const p = window.__problems || []; window.__problems = []; return p;')
    return problems or []


class WebSocket:
    """Just enough of a websocket client (RFC 6455) for one local BiDi session: text
    messages, masked as a client must, fragments joined, pings answered."""

    def __init__(self, port, path, timeout):
        self.sock = socket.create_connection(('127.0.0.1', port), timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(('GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUpgrade: websocket\r\n'
                           'Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n'
                           'Sec-WebSocket-Version: 13\r\n\r\n' % (path, port, key)).encode())
        reply = b''
        while b'\r\n\r\n' not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise RuntimeError('the websocket closed during its handshake')
            reply += chunk
        head, self.buffer = reply.split(b'\r\n\r\n', 1)
        if b' 101 ' not in head.split(b'\r\n')[0]:
            raise RuntimeError('no websocket: %r' % head[:200])

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(max(65536, count - len(self.buffer)))
            if not chunk:
                raise RuntimeError('the websocket closed')
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def _send_frame(self, opcode, payload):
        mask = os.urandom(4)
        length = len(payload)
        if length < 126:
            head = struct.pack('!BB', 0x80 | opcode, 0x80 | length)
        elif length < 65536:
            head = struct.pack('!BBH', 0x80 | opcode, 0x80 | 126, length)
        else:
            head = struct.pack('!BBQ', 0x80 | opcode, 0x80 | 127, length)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(head + mask + masked)

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def recv(self, timeout):
        self.sock.settimeout(timeout)
        message = b''
        while True:
            first, second = self._read(2)
            length = second & 0x7f
            if length == 126:
                length, = struct.unpack('!H', self._read(2))
            elif length == 127:
                length, = struct.unpack('!Q', self._read(8))
            payload = self._read(length)
            opcode = first & 0x0f
            if opcode == 0x9:
                self._send_frame(0xA, payload)
                continue
            if opcode == 0x8:
                raise RuntimeError('the websocket closed')
            message += payload
            if first & 0x80:
                return message.decode()

    def close(self):
        try:
            self._send_frame(0x8, b'')
        finally:
            self.sock.close()


class SoundServer:
    """A PulseAudio server of its own with a silent sink: Firefox's sound needs a sound
    server to play to, which a machine without speakers (CI) does not have."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='rotorstorm-pulse-')
        self.socket = os.path.join(self.folder, 'native')
        env = dict(os.environ, HOME=self.folder, PULSE_RUNTIME_PATH=os.path.join(self.folder, 'run'),
                   PULSE_STATE_PATH=os.path.join(self.folder, 'state'))
        self.process = subprocess.Popen(
            ['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '--disallow-exit', '-n',
             '--load=module-null-sink sink_name=silent',
             '--load=module-native-protocol-unix auth-anonymous=1 socket=' + self.socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 20
        while not os.path.exists(self.socket) and time.time() < end:
            time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Firefox:
    """Debian's firefox-esr, headless, through WebDriver BiDi on its remote port."""
    name = 'Firefox'
    can_hide_page = True
    keys_reach_a_tab_behind = True

    def __init__(self):
        self.sound = SoundServer()
        self.profile = tempfile.mkdtemp(prefix='rotorstorm-firefox-')
        self.downloads = tempfile.mkdtemp(prefix='rotorstorm-downloads-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as prefs:
            for name, value in [
                    ('browser.shell.checkDefaultBrowser', False),
                    ('browser.startup.homepage_override.mstone', '"ignore"'),
                    ('datareporting.policy.dataSubmissionEnabled', False),
                    ('toolkit.telemetry.reportingpolicy.firstRun', False),
                    ('app.update.disabledForTesting', True),
                    ('browser.aboutwelcome.enabled', False),
                    ('network.captive-portal-service.enabled', False),
                    ('network.connectivity-service.enabled', False),
                    ('extensions.getAddons.cache.enabled', False),
                    ('browser.safebrowsing.update.enabled', False),
                    ('browser.region.network.url', '""'),
                    ('media.autoplay.default', 1),  # as shipped: sound waits for the player
                    # Downloads saved at once into a folder of the checks' own.
                    ('browser.download.folderList', 2),
                    ('browser.download.dir', json.dumps(self.downloads)),
                    ('browser.download.useDownloadDir', True),
                    ('browser.download.always_ask_before_handling_new_types', False),
                    ('browser.download.alwaysOpenPanel', False),
                    ('remote.prefs.recommended', True)]:
                prefs.write('user_pref("%s", %s);\n' % (
                    name, json.dumps(value) if isinstance(value, bool) or isinstance(value, int) else value))
        self.port = free_port()
        self.process = subprocess.Popen(
            ['firefox-esr', '--headless', '--no-remote', '--profile', self.profile,
             '--remote-debugging-port', str(self.port), '--remote-allow-hosts', 'localhost',
             'about:blank'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, PULSE_SERVER='unix:' + self.sound.socket))
        if not wait_for_port(self.port, 60):
            raise RuntimeError('Firefox did not open its remote port')
        self._connect()

    def _connect(self):
        self.socket = WebSocket(self.port, '/session', 60)
        self.next_id = 0
        self.events = []
        self.send('session.new', {'capabilities': {'alwaysMatch': {'acceptInsecureCerts': True}}})
        self.send('session.subscribe', {'events': ['log.entryAdded']})
        self.context = self.send('browsingContext.getTree', {})['contexts'][0]['context']
        self.game_context = self.context

    def send(self, method, params):
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({'id': ident, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv(timeout=300))
            if message.get('id') == ident:
                if message.get('type') == 'error':
                    raise RuntimeError('%s: %s: %s' % (method, message.get('error'), message.get('message')))
                return message['result']
            if message.get('method') == 'log.entryAdded':
                self.events.append(message['params'])

    def open(self, url):
        self.send('browsingContext.navigate', {'context': self.context, 'url': url, 'wait': 'complete'})

    def run(self, script, *args):
        declaration = ('function () { const args = %s; return JSON.stringify('
                       '(function () { %s }).apply(null, args) ?? null); }' % (json.dumps(list(args)), script))
        result = self.send('script.callFunction', {
            'functionDeclaration': declaration, 'awaitPromise': False,
            'target': {'context': self.context}})
        if result.get('type') == 'exception':
            raise RuntimeError('script failed: %s' % result['exceptionDetails'].get('text'))
        return json.loads(result['result']['value'])

    def keys(self, steps):
        self.send('input.performActions', {'context': self.context, 'actions': [
            {'type': 'key', 'id': 'keyboard', 'actions': key_actions(steps)}]})

    def hold(self, keys, seconds):
        self.keys(hold_steps(keys, seconds))

    def click(self, element_id):
        x, y = self.run('const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                        'return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];',
                        element_id)
        self.send('input.performActions', {'context': self.context, 'actions': [
            {'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}, 'actions': [
                {'type': 'pointerMove', 'x': x, 'y': y}, {'type': 'pointerDown', 'button': 0},
                {'type': 'pointerUp', 'button': 0}]}]})
        self.send('input.releaseActions', {'context': self.context})

    def choose_file(self, element_id, path):
        found = self.send('script.callFunction', {
            'functionDeclaration': 'function (id) { return document.getElementById(id); }',
            'arguments': [{'type': 'string', 'value': element_id}], 'awaitPromise': False,
            'target': {'context': self.context}})
        self.send('input.setFiles', {'context': self.context, 'files': [path], 'element': {
            'sharedId': found['result']['sharedId']}})

    def screenshot(self):
        data = self.send('browsingContext.captureScreenshot', {'context': self.context})['data']
        return base64.b64decode(data)

    def set_viewport(self, width, height, ratio=1):
        self.send('browsingContext.setViewport', {'context': self.context,
                                                  'viewport': {'width': width, 'height': height},
                                                  'devicePixelRatio': ratio})

    def new_tab(self):
        self.context = self.send('browsingContext.create', {'type': 'tab'})['context']

    def close_tab(self):
        self.send('browsingContext.close', {'context': self.context})
        self.context = self.game_context
        self.send('browsingContext.activate', {'context': self.context})

    def use_tab(self, index):
        tabs = [c['context'] for c in self.send('browsingContext.getTree', {})['contexts']]
        self.context = tabs[index]
        self.send('browsingContext.activate', {'context': self.context})

    def problems(self):
        found = ['%s: %s' % (e.get('level'), e.get('text')) for e in self.events
                 if e.get('level') in ('warn', 'error')]
        self.events = []
        self.run('window.__problems = []; return null;')  # the recorder repeats the console's
        return found

    def quit(self):
        try:
            self.send('session.end', {})
            self.socket.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
        shutil.rmtree(self.downloads, ignore_errors=True)
        self.sound.stop()


ENGINES = {'chromium': Chromium, 'firefox': Firefox, 'webkitgtk': WebKitGTK}
