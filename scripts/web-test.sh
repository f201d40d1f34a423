#!/usr/bin/env bash
# Builds the browser version (scripts/web-build.sh), serves it on localhost and tries it in
# headless Chromium: the page, the title, keys, sound, pacing, pause, touch controls, the
# golden replays' digests and the budgets. Ends with "N passed, M failed".
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

"$ROOT/scripts/web-build.sh"
# Debian's Chromium and its driver, driven through Debian's Selenium; nothing downloads a browser.
PACKAGES=(chromium chromium-driver python3-selenium python3-pil)
install_missing_packages

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$WEB_BUILD" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    if /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/site/')" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
/usr/bin/python3 "$ROOT/tests/web/web_test.py" "http://127.0.0.1:$port" "$WEB_BUILD"
