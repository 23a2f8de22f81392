#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the .deb, unpacks it into a scratch root, and checks it as a
# desktop would use it: the computed dependencies, the desktop entry and the
# metainfo validate, and the installed calcolo-replay plays a scenario.
#
#   CheckPackage.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/calcolo_*.deb)
dpkg-deb -x "$deb" "$work/root"
# The application id is the desktop entry's name; the icons and the metainfo
# must carry the same one.
desktop=$(ls "$work"/root/usr/share/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6test6 libstdc++6 qt6-qpa-plugins fonts-freefont-ttf; do
    grep -q "$needed" <<< "$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done

for file in usr/bin/calcolo usr/bin/calcolo-replay \
            usr/share/icons/hicolor/32x32/apps/$app_id.png \
            usr/share/icons/hicolor/256x256/apps/$app_id.png; do
    [ -f "$work/root/$file" ] || { echo "missing $file"; exit 1; }
done
desktop-file-validate "$desktop"
grep -qx "Icon=$app_id" "$desktop" || { echo "the desktop entry's icon is not $app_id"; exit 1; }
grep -q "<id>$app_id</id>" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    { echo "the metainfo's id is not $app_id"; exit 1; }
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" > /dev/null
fi

"$build/tests/scenarios/scenario-runner" "$work/root/usr/bin/calcolo-replay" \
    "$source/tests/scenarios/classification/coefficient-and-class.replay" "$work/run" "$work"
echo "package checked: $(basename "$deb")"
