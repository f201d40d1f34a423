#!/usr/bin/env bash
# Serves the browser build (build-web/site/, made by scripts/web-build.sh) on this machine
# and prints its address. PORT chooses the port (default 8000); Ctrl+C stops it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

PORT=${PORT:-8000}
if [ ! -f "$SITE/index.html" ]; then
    echo "No page in $SITE yet: run scripts/web-build.sh first" >&2
    exit 1
fi
echo "Rotorstorm is at http://localhost:$PORT/"
# Python's server sends .wasm as application/wasm, which browsers require.
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE"
