#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a build, unpacks it into a fresh root (dpkg-deb -x) and
# checks what an installed system relies on: the program folder with its libraries and
# help document and its web page, the command in /usr/bin and its manual page, the
# desktop entry naming that folder (desktop-file-validate silent), the icon, the
# AppStream metainfo (appstreamcli validate), the copyright and changelog Debian asks
# for, the package's fields (office programs only suggested), that lintian finds no
# error, and that the program's libraries resolve inside the unpacked tree.
#   check_package.sh <build-folder>
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/quarelon_*_amd64.deb 2>/dev/null | head -1)
[ -f "$deb" ] || fail "no package made"
dpkg-deb -x "$deb" "$work/root"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quarelon ] || fail "Package is '$(field Package)'"
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt widgets: $(field Depends)"
field Depends | grep -q 'fonts-liberation' || fail "Depends lacks the fonts"
# An office program is only suggested: installing the package must not pull one in.
if field Depends | grep -Eq 'libreoffice|abiword'; then fail "Depends names an office program"; fi
if field Recommends | grep -Eq 'libreoffice|abiword'; then
    fail "Recommends names an office program: $(field Recommends)"
fi
field Suggests | grep -q 'libreoffice-writer' || fail "Suggests lacks the office program"

dir=$work/root/usr/lib/quarelon
for f in Quarelon_prg dll/Pomr.so dll/Ливенза.so doc/Кварелон.doc doc/Кварелон.html; do
    [ -f "$dir/$f" ] || fail "no $f in the program folder"
done
entry=$work/root/usr/share/applications/quarelon.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=/usr/lib/quarelon/Quarelon_prg' "$entry" || fail "Exec is not /usr/lib/quarelon/Quarelon_prg"
grep -qx 'Path=/usr/lib/quarelon' "$entry" || fail "Path is not /usr/lib/quarelon"
said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry does not validate: $said"
[ -z "$said" ] || fail "desktop-file-validate says: $said"
launcher=$work/root/usr/bin/quarelon
[ -x "$launcher" ] || fail "no /usr/bin/quarelon"
grep -qx "cd '/usr/lib/quarelon' || exit 1" "$launcher" || fail "/usr/bin/quarelon does not start in /usr/lib/quarelon"
[ -f "$work/root/usr/share/man/man1/quarelon.1.gz" ] || fail "no manual page quarelon.1.gz"
for f in copyright changelog.gz; do
    [ -f "$work/root/usr/share/doc/quarelon/$f" ] || fail "no /usr/share/doc/quarelon/$f"
done
[ -f "$work/root/usr/share/icons/hicolor/48x48/apps/quarelon.png" ] || fail "no icon"
metainfo=$work/root/usr/share/metainfo/org.example.Quarelon.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 ||
    { cat "$work/validate.log"; fail "metainfo does not validate"; }

libs=$(ldd "$dir/Quarelon_prg")
if grep -q 'not found' <<<"$libs"; then fail "unresolved: $(grep 'not found' <<<"$libs")"; fi
for lib in Pomr.so Ливенза.so; do
    grep -q "$lib => $dir/dll/$lib" <<<"$libs" || fail "$lib is not taken from the package's dll/"
done
# The command-line photo reader: a link on the path to the program folder, where its
# libraries are found; its manual page; no image codecs of OpenCV (Qt decodes photos).
cli=$work/root/usr/bin/quarelon-photo
[ "$(readlink "$cli")" = ../lib/quarelon/quarelon-photo ] || fail "/usr/bin/quarelon-photo is no link to the program folder"
[ -x "$dir/quarelon-photo" ] || fail "no quarelon-photo in the program folder"
[ -f "$work/root/usr/share/man/man1/quarelon-photo.1.gz" ] || fail "no manual page of quarelon-photo"
libs=$(ldd "$dir/quarelon-photo")
if grep -q 'not found' <<<"$libs"; then fail "quarelon-photo unresolved: $(grep 'not found' <<<"$libs")"; fi
for lib in Pomr.so Ливенза.so; do
    if grep -q "$lib" <<<"$libs"; then
        grep -q "$lib => $dir/dll/$lib" <<<"$libs" || fail "quarelon-photo takes $lib from elsewhere"
    fi
done
if grep -q imgcodecs <<<"$libs"; then fail "quarelon-photo links OpenCV's image codecs"; fi
field Depends | grep -q 'qt6-image-formats-plugins' || fail "Depends lacks Qt's WebP reader"
# lintian: no error; its other findings go to the log.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian finds errors"; }
cat "$work/lintian.log"
echo "package check: passed ($(basename "$deb"))"
