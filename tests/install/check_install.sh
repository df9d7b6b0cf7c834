#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks what a user's menu and shell rely
# on: the program and its libraries resolve inside the prefix, the desktop entry starts
# it in its own folder (its base folder) where the help document and its web page lie,
# the command in bin/ does the same with its arguments passed on whole, its manual page
# is there and reads, and the icon is there.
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
[ -f "$dir/doc/Кварелон.html" ] || fail "no help web page beside the document"
[ "$(value Name)" = "Кварелон" ] || fail "Name is not Кварелон"
value Comment | grep -q . || fail "no Comment"
[ "$(value Categories)" = 'Science;Electronics;' ] || fail "categories: $(value Categories)"
icon=$(value Icon)
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon $icon"

libs=$(ldd "$exe")
if grep -q 'not found' <<<"$libs"; then fail "unresolved: $(grep 'not found' <<<"$libs")"; fi
for lib in Pomr.so Ливенза.so; do
    grep -q "$lib => $dir/dll/$lib" <<<"$libs" || fail "$lib is not taken from $dir/dll"
done
if command -v desktop-file-validate >/dev/null; then
    said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry does not validate: $said"
    [ -z "$said" ] || fail "desktop-file-validate says: $said"
fi

# The command: a stand-in for the program shows the folder it runs in and each argument
# it gets on a line of its own.
launcher=$prefix/bin/quarelon
[ -x "$launcher" ] || fail "no command $launcher"
sh -n "$launcher" || fail "the command is no valid shell script"
mv "$exe" "$exe.real"
printf '#!/bin/sh\npwd\nfor a in "$@"; do printf "[%%s]\\n" "$a"; done\n' >"$exe"
chmod +x "$exe"
got=$(cd / && "$launcher" 'two words' '$HOME' '' '*')
mv "$exe.real" "$exe"
want=$(printf '%s\n' "$dir" '[two words]' '[$HOME]' '[]' '[*]')
[ "$got" = "$want" ] || fail "the command ran as: $got"

# Its manual page, compressed, with a NAME line that says what it is in both languages.
page=$prefix/share/man/man1/quarelon.1.gz
[ -f "$page" ] || fail "no manual page"
gzip -t "$page" || fail "the manual page is no gzip file"
whatis=$(zcat "$page" | sed -n '/^\.SH NAME/{n;p;}')
grep -q '^quarelon \\- .*резистор.*colour code' <<<"$whatis" || fail "manual NAME line: $whatis"
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
fi
cli=$prefix/bin/quarelon-photo
[ -x "$cli" ] || fail "no quarelon-photo on the path"
"$cli" --help | grep -q '^Использование: quarelon-photo' || fail "quarelon-photo does not start"
[ -f "$prefix/share/man/man1/quarelon-photo.1.gz" ] || fail "no manual page of quarelon-photo"
echo "install check: passed ($prefix)"
