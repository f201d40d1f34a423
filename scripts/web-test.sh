#!/usr/bin/env bash
# Builds the browser version (scripts/web-build.sh), serves it on localhost and tries it in
# headless Chromium, Firefox and WebKitGTK: the page, its layout at common screen sizes,
# the keys, sound, pacing, pause, touch controls and gamepads, offline play, the compressed
# files, the golden replays' digests and the budgets. Ends with "N passed, M failed" over
# all three engines. Name engines to try only those: scripts/web-test.sh chromium firefox
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/web-common.sh"

"$ROOT/scripts/web-build.sh"
# Debian's browsers and drivers; nothing downloads a browser. Chromium through its driver
# and Selenium; Firefox through its own remote protocol, playing its sound to a silent
# PulseAudio sink; WebKitGTK's MiniBrowser through
# WebKitWebDriver, on a virtual display (Xvfb).
PACKAGES=(chromium chromium-driver python3-selenium python3-pil firefox-esr pulseaudio webkit2gtk-driver xvfb)
install_missing_packages

cd "$ROOT/tests/web"
/usr/bin/python3 web_test.py "$WEB_BUILD" "$@"
