"""The checks' web server: the serve script's own server (web/serve.py), which sends the
build's compressed copies, with the console recorder put at the top of every page so that
engines without a console log to read still report warnings and errors. It can be stopped
and started again on the same port, for the offline check; it can fail the files named in
`failing` (a download that breaks); and a page asked for with ?without=NAME,... comes with
that part of the browser taken away first (WITHOUT), as a browser that lacks it would be."""
import http.server
import io
import os
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve  # noqa: E402
from browsers import CONSOLE_RECORDER  # noqa: E402


# What ?without= takes away, before any script of the page runs.
WITHOUT = {
    'WebAssembly': 'delete window.WebAssembly;',
    'WebAudio': 'delete window.AudioContext; delete window.webkitAudioContext;',
    # A page served over plain http from another machine: no AudioWorklet, not secure.
    'AudioWorklet': 'delete window.AudioWorkletNode;'
                    ' Object.defineProperty(window, "isSecureContext", {value: false});',
    # A private window that refuses the page its storage.
    'IndexedDB': 'IDBFactory.prototype.open = function () {'
                 ' throw new DOMException("The operation is insecure.", "SecurityError"); };',
}


class RecordingHandler(serve.Handler):
    quiet = True
    failing = set()

    def send_head(self):
        if os.path.basename(self.path.split('?')[0]) in self.failing:
            self.send_error(503, 'Service Unavailable')
            return None
        query = urllib.parse.urlparse(self.path).query
        taken = urllib.parse.parse_qs(query).get('without', [''])[0].split(',')
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if not path.endswith('.html') or not os.path.isfile(path):
            return super().send_head()
        with open(path, 'rb') as page:
            first = CONSOLE_RECORDER + ''.join(WITHOUT[name] for name in taken if name)
            html = page.read().replace(b'<head>', b'<head><script>' + first.encode() +
                                       b'</script>', 1)
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(html)))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return io.BytesIO(html)


class PageServer:
    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.failing = set()  # file names answered with 503 while they are here
        self.start()

    def start(self):
        folder = self.folder
        handler = type('Handler', (RecordingHandler,), {'failing': self.failing})
        handler.__init__ = lambda h, *a, **k: RecordingHandler.__init__(h, *a, directory=folder, **k)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', self.port), handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    @property
    def base(self):
        return 'http://127.0.0.1:%d' % self.port
