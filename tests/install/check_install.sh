#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what a user's menu relies on: the
# program and its libraries resolve inside the prefix, the desktop entry starts it in
# its own folder (its base folder) where the help document lies, and the icon is there.
#   check_install.sh <build-folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/quarelon.desktop
[ -f "$entry" ] || fail "no desktop entry"
value() { sed -n "s/^$1=//p" "$entry"; }

exe=$(value Exec)
dir=$(value Path)
[ "$exe" = "$dir/Quarelon_prg" ] || fail "Exec '$exe' is not the program in Path '$dir'"
case "$dir" in "$prefix"/*) ;; *) fail "Path '$dir' lies outside the prefix" ;; esac
[ -x "$exe" ] || fail "no program at $exe"
[ -f "$dir/doc/Кварелон.doc" ] || fail "no help document under the base folder"
[ "$(value Name)" = "Кварелон" ] || fail "Name is not Кварелон"
value Comment | grep -q . || fail "no Comment"
value Categories | grep -q 'Electronics;' || fail "not in Electronics"
icon=$(value Icon)
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon"

libs=$(ldd "$exe")
if grep -q 'not found' <<<"$libs"; then fail "unresolved: $(grep 'not found' <<<"$libs")"; fi
for lib in Pomr.so Ливенза.so; do
    grep -q "$lib => $dir/dll/$lib" <<<"$libs" || fail "$lib is not taken from $dir/dll"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop entry does not validate"
fi
cli=$prefix/bin/quarelon-photo
[ -x "$cli" ] || fail "no quarelon-photo on the path"
"$cli" --help | grep -q '^Использование: quarelon-photo' || fail "quarelon-photo does not start"
[ -f "$prefix/share/man/man1/quarelon-photo.1.gz" ] || fail "no manual page of quarelon-photo"
echo "install check: passed ($prefix)"
