#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up for a Debian machine, as root: installs the Debian packages that are missing,
# builds, and then either starts the program or runs every test.
#   bash tools/setup.sh run    build and start the program
#   bash tools/setup.sh test   build and run every test (also under ASan and UBSan),
#                              then each fuzzer for a short time
# Quiet when nothing is missing; a failing step prints its log.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

packages=(build-essential cmake qt6-base-dev libgl-dev libjpeg-dev libgtest-dev
          libopencv-core-dev libopencv-imgproc-dev libopencv-dnn-dev
          fonts-liberation fonts-urw-base35 qt6-translations-l10n qt6-image-formats-plugins)
if [ "$mode" = test ]; then # fuzzing, leak checks, the desktop entry, an X screen, the package
    packages+=(clang libclang-rt-14-dev valgrind desktop-file-utils xvfb xauth x11-utils appstream
               lintian)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
step() { # runs a build step quietly, shows its log when it fails
    if ! "$@" >"$log" 2>&1; then
        cat "$log"
        echo "failed: $*" >&2
        exit 1
    fi
}

# The trees are the presets of CMakePresets.json: default, sanitize, fuzz.
step cmake --preset default
step cmake --build --preset default -j "$jobs"

if [ "$mode" = run ]; then
    # Started from the project folder, which is the program's base folder (doc/ is here).
    exec build/Quarelon_prg
fi

status=0
ctest --preset default -j "$jobs" || status=1

# The window-free code once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
step cmake --preset sanitize
step cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs" || status=1

# libFuzzer targets (clang), each run for a short, bounded time under both sanitizers.
step cmake --preset fuzz
step cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs" || status=1
exit $status
