#!/usr/bin/env bash
# PortMaster's own checks on the zip that scripts/portmaster-port.sh made: harbourmaster's
# check_port, which PortMaster runs before it installs a zip, and pmcheck, the packaging
# checker its pull requests run, both from PortMaster's code in ../shared/portmaster-check
# (or the folder given). The zip must pass with 0 errors and 0 warnings. Then PortMaster's
# match_requirements must offer the zip only to devices whose build the launch test started.
#
#   scripts/portmaster-check.sh [CHECK_FOLDER]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

checker=${1:-$ROOT/../shared/portmaster-check}
out=$ROOT/build-portmaster
[ -f "$out/rotorstorm.zip" ] || { echo "no $out/rotorstorm.zip: run scripts/portmaster-port.sh first" >&2; exit 2; }
# pmcheck reads the ELF files with binutils, and has shellcheck read the launch script.
install_missing_packages python3 binutils shellcheck

step "PortMaster's install check and pmcheck on $out/rotorstorm.zip"
# The checker's folder may be read-only.
report=$(PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$checker/check_zip.py" "$out/rotorstorm.zip" rotorstorm)
echo "$report"
# pmcheck's own count must be there too: a checker that did not run finds nothing either.
if [ "$(tail -1 <<< "$report")" != "pmcheck: 0 errors, 0 warnings; harbourmaster: ok" ] ||
  ! grep -q '^\*\*0 errors, 0 warnings' <<< "$report"; then
  echo "PortMaster's checks did not pass the zip with 0 errors and 0 warnings" >&2
  exit 1
fi

step "the devices PortMaster offers the zip to, and the launch tests"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$ROOT/tests/portmaster/offered-devices.py" "$out/rotorstorm.zip" "$checker" \
  "$out/launch-tested"
