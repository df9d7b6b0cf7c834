#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first painted frame, seen from outside each process by an X client
# (bench/startup/first_frame.c): the program against a bare Qt window and a bare Qt
# window with one line of text, built the same way, run interleaved on a virtual X
# screen of their own; the median time of the rounds and the peak resident memory at
# that moment (median too).
#   bash bench/startup/startup.sh [build-folder] [rounds]      (preset "bench")
# Goal: at most 1.25 x the bare window with text in time and 1.15 x in memory.
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-41}
probe=$build/bench/first_frame
programs=("$build/Quarelon_prg" "$build/bench/startup_bare" "$build/bench/startup_bare_text")
names=("Quarelon main window" "bare Qt window" "bare Qt window, one text")

work=$(mktemp -d)
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:77 XDG_RUNTIME_DIR=$work/run
unset QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cd "$(dirname "$0")/../.." # the program's base folder, as the run command starts it
for p in "${programs[@]}"; do "$probe" "$p" >/dev/null; done # warm the file cache
for ((r = 0; r < rounds; ++r)); do
    for i in "${!programs[@]}"; do "$probe" "${programs[$i]}" >>"$work/$i"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -a ms kib
printf '%-28s %10s %12s\n' "" "median ms" "peak KiB"
for i in "${!programs[@]}"; do
    ms[$i]=$(cut -d' ' -f1 "$work/$i" | median)
    kib[$i]=$(cut -d' ' -f2 "$work/$i" | median)
    printf '%-28s %10s %12s\n' "${names[$i]}" "${ms[$i]}" "${kib[$i]}"
done
ratio() {
    awk -v a="${ms[0]}" -v b="${ms[$1]}" -v c="${kib[0]}" -v d="${kib[$1]}" -v what="$2" \
        'BEGIN { printf "against the %s: time %.2f, memory %.2f\n", what, a / b, c / d }'
}
ratio 1 "bare window"
ratio 2 "bare window with text (goal: time 1.25, memory 1.15)"
