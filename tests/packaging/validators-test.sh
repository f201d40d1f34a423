#!/usr/bin/env bash
# The installed desktop entry, software-centre metadata and manual page, as the desktop's own
# checkers see them: any message at all, even a pedantic note, fails. Skipped (77) when a
# checker is missing; scripts/test.sh installs them.
#
#   validators-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2

for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

failures=0
quiet() { # name command...: passes when the command succeeds and says nothing
    local name=$1 out status=0
    shift
    out=$("$@" 2>&1) || status=$?
    if [ "$status" -eq 0 ] && [ -z "$out" ]; then
        echo "ok   $name"
    else
        printf 'FAIL %s (status %s)\n%s\n' "$name" "$status" "$out"
        failures=$((failures + 1))
    fi
}
# desktop-file-validate fails only on errors, but prints its warnings and hints too.
quiet desktop-file-validate desktop-file-validate "$prefix/share/applications/rotorstorm.desktop"
# appstreamcli ends a clean run with one "Validation was successful" line and nothing else. It
# speaks the language of whoever runs it, and marks that line with a ? where the locale has no
# ✔ (a login without LANG): so it runs in the C locale, in UTF-8.
appstream() {
    local out
    out=$(LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net \
        "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1)
    grep -v -e '^✔ Validation was successful' -e '^$' <<< "$out" || true
}
quiet "appstreamcli validate --pedantic" appstream
# What `man -l` runs, with every groff warning on.
quiet "groff -ww" groff -ww -z -man -Tutf8 "$prefix/share/man/man6/rotorstorm.6"

[ "$failures" -eq 0 ]
