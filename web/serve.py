#!/usr/bin/python3
"""Serves Rotorstorm's page on this machine, compressed as a web server should send it.

    serve.py FOLDER PORT

For each file the build wrote a Brotli (.br) and a gzip (.gz) copy beside it; a browser
that accepts one of them gets it, with the original's type and the matching
Content-Encoding. Every answer asks the browser to check back before reusing it, so a new
build is seen at once (the service worker keeps the page for offline play instead).
"""
import http.server
import os
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
    '.gz': 'application/gzip',
    '.script': 'text/plain; charset=utf-8',
}
# The best first: Brotli's copies are the smallest.
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in header.split(','):
        name, _, params = part.strip().partition(';')
        if name and params.replace(' ', '') not in ('q=0', 'q=0.0', 'q=0.00', 'q=0.000'):
            allowed.add(name.strip().lower())
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?')[0].endswith('/'):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404, 'Not found')
            return None
        allowed = accepted(self.headers.get('Accept-Encoding', ''))
        sent, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        body = open(sent, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return body

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


def make_server(folder, port, quiet=False):
    """A server for FOLDER on 127.0.0.1:PORT (0: any free port); serve_forever() runs it."""
    handler = type('FolderHandler', (Handler,), {'quiet': quiet})
    handler.__init__ = lambda self, *args, **kwargs: Handler.__init__(
        self, *args, directory=folder, **kwargs)
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)


if __name__ == '__main__':
    folder, port = sys.argv[1], int(sys.argv[2])
    server = make_server(folder, port)
    print('Rotorstorm is at http://localhost:%d/' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
