#!/usr/bin/env bash
# What `cmake --install` writes around the game: a desktop entry that names the launcher by
# its installed path, icons of the size their folder says, metadata and a manual page that
# carry the project's version, and that version matching debian/changelog's.
#
#   installed-files-test.sh BUILD_DIR SOURCE_DIR BINDIR DATADIR APP_ID VERSION DOCDIR README_NAME
# README_NAME is the README's name once a package has compressed it (README.md.gz), or README.md.
set -euo pipefail
build=$1 source=$2 bindir=$3 datadir=$4 app_id=$5 version=$6 docdir=$7 readme_name=$8

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

. "$(dirname "$0")/check.sh"

check "the desktop entry starts the installed launcher" "Exec=$prefix/$bindir/rotorstorm" \
    "$(grep '^Exec=' "$prefix/share/applications/rotorstorm.desktop")"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for icon in "$prefix"/share/icons/hicolor/*/apps/rotorstorm.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    check "icon $folder" "$folder" "$(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')"
done
check "icon sizes" "16x16 32x32 48x48 64x64 128x128 256x256" \
    "$(cd "$prefix/share/icons/hicolor" && ls -d ./*x* | sed 's|^\./||' | sort -n | xargs)"
# Each icon as a desktop reads it: a PNG that decodes, with an empty margin; and small.
for icon in "$prefix"/share/icons/hicolor/*/apps/rotorstorm.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    check "icon $folder decodes and has a margin" "decodes margin" \
        "$(python3 "$(dirname "$0")/icon-facts.py" "$icon")"
done
check "the icons together take under 60 KB" yes \
    "$([ "$(cat "$prefix"/share/icons/hicolor/*/apps/rotorstorm.png | wc -c)" -lt 61440 ] && echo yes || echo no)"

check "the metadata's release is the project's version" "$version" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$app_id.metainfo.xml")"
page=$prefix/share/man/man6/rotorstorm.6
check "the manual page's version" "\"Rotorstorm $version\"" "$(sed -n 's/^\.TH [^"]*"[^"]*" \("[^"]*"\).*/\1/p' "$page")"
check "the manual page names the installed pictures" yes \
    "$(grep -qxF ".I $prefix/$datadir/gfx" "$page" && echo yes || echo no)"
check "the manual page's SEE ALSO names the README where it is installed" "$prefix/$docdir/$readme_name" \
    "$(sed -n '/^\.SH SEE ALSO/,$ s/^\.IR \([^ ]*README[^ ]*\) ,$/\1/p' "$page")"
check "... and the README is installed there" yes \
    "$(cmp -s "$prefix/$docdir/README.md" "$source/README.md" && echo yes || echo no)"
check "debian/changelog packages the project's version" "$version" \
    "$(sed -n '1s/^rotorstorm (\(.*\)-[^-]*).*/\1/p' "$source/debian/changelog")"

[ "$failures" -eq 0 ]
