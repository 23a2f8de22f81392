#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb, unpacks it into a scratch root, and checks it as a
# desktop would use it: lintian finds nothing to warn of, the computed
# dependencies, the desktop entry, the file type and the metainfo hold, the
# manual pages and the changelog are in place, and the installed
# calcolo-replay plays a scenario.
#
#   CheckPackage.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/calcolo_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
# The application id is the desktop entry's name; the icons, the metainfo and
# the file type must carry the same one.
desktop=$(ls "$root"/usr/share/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)

# Errors and warnings fail, none suppressed; the package's own overrides
# answer the false alarms, each with its reason. (Run as root, lintian adds a
# line of advice that says nothing about the package.)
lintian --fail-on error,warning --display-info "$deb" 2>&1 |
    { grep -vx 'running with root privileges is not recommended!' || true; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6test6 libstdc++6 qt6-qpa-plugins fonts-freefont-ttf \
              qt6-translations-l10n; do
    grep -q "$needed" <<< "$depends" || fail "Depends lacks $needed: $depends"
done

for file in usr/bin/calcolo usr/bin/calcolo-replay usr/bin/calcolo-report \
            usr/share/man/man1/calcolo.1.gz usr/share/man/man1/calcolo-replay.1.gz \
            usr/share/man/man1/calcolo-report.1.gz \
            usr/share/doc/calcolo/copyright usr/share/doc/calcolo/changelog.gz \
            usr/share/icons/hicolor/32x32/apps/$app_id.png \
            usr/share/icons/hicolor/256x256/apps/$app_id.png; do
    [ -f "$root/$file" ] || fail "missing $file"
done
changelog_version=$(zcat "$root/usr/share/doc/calcolo/changelog.gz" |
    dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's last entry is $changelog_version, the package $(dpkg-deb -f "$deb" Version)"

desktop-file-validate "$desktop"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
grep -qx "Exec=calcolo %f" "$desktop" || fail "the desktop entry does not pass the file to open"
grep -qx "MimeType=application/x-calcolo;" "$desktop" ||
    fail "the desktop entry does not open application/x-calcolo"

# The file type as the desktop reads it: the database that shared-mime-info
# builds from the installed declaration, which it must take without a word.
mime=$work/data/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$app_id.xml" "$mime/packages/"
xmllint --noout "$mime/packages/$app_id.xml"
XDG_DATA_DIRS=$work/data update-mime-database "$mime" > "$work/mime.log" 2>&1
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log"; fail "update-mime-database complained"; }
grep -qx "50:application/x-calcolo:\*\.calcolo" "$mime/globs2" ||
    fail "*.calcolo does not resolve to application/x-calcolo"
grep -qx "application/x-calcolo text/plain" "$mime/subclasses" ||
    fail "application/x-calcolo is not known as text"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<mediatype>application/x-calcolo</mediatype>" "$metainfo" ||
    fail "the metainfo does not name application/x-calcolo"
appstreamcli validate --no-net --strict "$metainfo" > /dev/null

"$build/tests/scenarios/scenario-runner" "$root/usr/bin/calcolo-replay" \
    "$source/tests/scenarios/classification/coefficient-and-class.replay" "$work/run" "$work"
echo "package checked: $(basename "$deb")"
