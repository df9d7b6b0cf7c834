#!/usr/bin/env bash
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
          libbenchmark-dev fonts-liberation fonts-urw-base35 qt6-translations-l10n)
if [ "$mode" = test ]; then # fuzzing, leak checks, the desktop entry, an X screen
    packages+=(clang libclang-rt-14-dev valgrind desktop-file-utils xvfb xauth)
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

step cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
step cmake --build build -j "$jobs"

if [ "$mode" = run ]; then
    # Started from the project folder, which is the program's base folder (doc/ is here).
    exec build/Quarelon_prg
fi

export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

# The window-free code once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
step cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUARELON_SANITIZE=ON \
    -DQUARELON_GUI=OFF -DQUARELON_BENCH=OFF
step cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs" || status=1

# libFuzzer targets (clang), each run for a short, bounded time under both sanitizers.
step env CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUARELON_FUZZ=ON
step cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" || status=1
exit $status
