#!/usr/bin/env bash
# Serves the browser build (build-web/site/, made by scripts/web-build.sh) on this machine
# and prints its address. PORT chooses the port (default 8000); Ctrl+C stops it. Each file
# goes out as the build's Brotli or gzip copy when the browser accepts one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

PORT=${PORT:-8000}
if [ ! -f "$SITE/index.html" ]; then
    echo "No page in $SITE yet: run scripts/web-build.sh first" >&2
    exit 1
fi
exec /usr/bin/python3 "$ROOT/web/serve.py" "$SITE" "$PORT"
