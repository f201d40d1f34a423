#!/usr/bin/env bash
# Scores the browser build with Lighthouse, as a phone and as a desktop, three runs each
# (RUNS sets how many), with Debian's chromium: performance, accessibility, best practices,
# and the install audits (Lighthouse 11 has them; 12 dropped them). Lighthouse comes from
# the npm registry, into build-web/lighthouse/, once. Prints one line per run and keeps each
# report in build-web/lighthouse/reports/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

LIGHTHOUSE_VERSION=11
RUNS=${RUNS:-3}
TOOL=$WEB_BUILD/lighthouse
REPORTS=$TOOL/reports

if [ ! -f "$SITE/index.html" ]; then
    "$ROOT/scripts/web-build.sh"
fi
PACKAGES=(chromium)
install_missing_packages
# Debian's npm, unless this machine's node brings its own.
command -v npm >/dev/null || install_missing_packages npm
if [ ! -x "$TOOL/node_modules/.bin/lighthouse" ]; then
    mkdir -p "$TOOL"
    (cd "$TOOL" && npm install --no-audit --no-fund --loglevel=error "lighthouse@$LIGHTHOUSE_VERSION")
fi
mkdir -p "$REPORTS"

PORT=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 "$ROOT/web/serve.py" "$SITE" "$PORT" >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
sleep 1

echo "Lighthouse $("$TOOL/node_modules/.bin/lighthouse" --version), $(chromium --version)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for form in mobile desktop; do
    preset=()
    [ "$form" = desktop ] && preset=(--preset=desktop)
    for run in $(seq "$RUNS"); do
        report=$REPORTS/$form-$run.json
        CHROME_PATH=/usr/bin/chromium "$TOOL/node_modules/.bin/lighthouse" \
            "http://127.0.0.1:$PORT/" "${preset[@]}" --quiet --output=json --output-path="$report" \
            --chrome-flags="--headless=new --no-sandbox --disable-gpu"
        /usr/bin/python3 - "$report" "$form" "$run" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
score = lambda c: round(100 * (report['categories'][c]['score'] or 0))
audit = lambda a: report['audits'].get(a, {})
ms = lambda a: audit(a).get('numericValue', 0)
install = [a for a in ('installable-manifest', 'maskable-icon') if a in report['audits']]
print('%-7s run %s: performance %d, accessibility %d, best practices %d; FCP %.0f ms, LCP %.0f ms, '
      'TBT %.0f ms, CLS %.3f; %s; load %s' % (
          sys.argv[2], sys.argv[3], score('performance'), score('accessibility'),
          score('best-practices'), ms('first-contentful-paint'), ms('largest-contentful-paint'),
          ms('total-blocking-time'), audit('cumulative-layout-shift').get('numericValue', 0),
          ', '.join('%s %s' % (a, 'passes' if audit(a).get('score') == 1 else 'FAILS') for a in install),
          open('/proc/loadavg').read().split()[0]))
failed = [a for c in ('accessibility', 'best-practices') for ref in report['categories'][c]['auditRefs']
          for a in [report['audits'][ref['id']]] if ref['weight'] and a.get('score') not in (None, 1)]
for a in failed:
    print('        failed: %s: %s' % (a['id'], a['title']))
PY
    done
done
