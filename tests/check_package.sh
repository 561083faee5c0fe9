#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks that it carries the program, its
# desktop entry, icons and metainfo and the notebook's file type, which the desktop entry
# opens; that its version and the metainfo's release are the project's version; and that its
# dependencies came from the libraries, with Qt's translations and a Chinese font beside them.
# Usage: check_package.sh BUILD_FOLDER APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
cd "$build"
rm -rf _CPack_Packages ./*.deb
cpack -G DEB >/dev/null
deb=$(ls ./*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/orvanta \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/mime/packages/$app_id.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    grep -qF " $path" <<<"$contents" || { echo "missing from $deb: $path"; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
    { echo "package version $(dpkg-deb -f "$deb" Version), not $version"; exit 1; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$app_id.metainfo.xml" |
    grep -qF "<release version=\"$version\"" || { echo "the metainfo's release is not $version"; exit 1; }
desktop=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop")
grep -qx 'MimeType=application/x-orvanta-notebook;' <<<"$desktop" || { echo "the desktop entry opens no notebook"; exit 1; }
grep -qx 'Exec=orvanta %F' <<<"$desktop" || { echo "the desktop entry passes no files"; exit 1; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/mime/packages/$app_id.xml" |
    grep -qF '<glob pattern="*.orvanta-notebook"/>' || { echo "the file type names no notebook"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || { echo "Depends lacks Qt: $depends"; exit 1; }
grep -q libqt6charts6 <<<"$depends" || { echo "Depends lacks Qt Charts: $depends"; exit 1; }
grep -q qt6-translations-l10n <<<"$depends" || { echo "Depends lacks Qt's texts: $depends"; exit 1; }
grep -q libqt6sql6-sqlite <<<"$depends" || { echo "Depends lacks the SQLite driver of the history: $depends"; exit 1; }
grep -qE 'fonts-noto-cjk \| fonts-arphic' <<<"$depends" || { echo "Depends lacks a Chinese font: $depends"; exit 1; }
echo "package ok: $deb"
