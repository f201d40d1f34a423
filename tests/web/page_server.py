"""The checks' web server: the serve script's own server (web/serve.py), which sends the
build's compressed copies, with the console recorder put at the top of every page so that
engines without a console log to read still report warnings and errors. It can be stopped
and started again on the same port, for the offline check."""
import http.server
import io
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve  # noqa: E402
from browsers import CONSOLE_RECORDER  # noqa: E402


class RecordingHandler(serve.Handler):
    quiet = True

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if not path.endswith('.html') or not os.path.isfile(path):
            return super().send_head()
        with open(path, 'rb') as page:
            html = page.read().replace(b'<head>', b'<head><script>' + CONSOLE_RECORDER.encode() +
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
        self.start()

    def start(self):
        folder = self.folder
        handler = type('Handler', (RecordingHandler,), {})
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
