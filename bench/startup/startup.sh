#!/usr/bin/env bash
# Start-up to the first shown window, the program against a bare Qt window built the
# same way: median wall time of N runs and the peak resident memory of each.
#   bash bench/startup/startup.sh [build-folder] [runs]
# Uses the display in DISPLAY when there is one, the offscreen platform otherwise.
set -euo pipefail
build=${1:-build}
runs=${2:-21}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

measure() { # prints "median-ms peak-kib"
    local exe=$1 times=() peak=0
    for ((i = 0; i < runs; ++i)); do
        local start end kib
        start=$(date +%s%N)
        kib=$("$exe" 2>/dev/null)
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
        ((kib > peak)) && peak=$kib
    done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
    printf '%d.%03d %d\n' $((median / 1000)) $((median % 1000)) "$peak"
}

read -r bare_ms bare_kib < <(measure "$build/bench/startup_bare")
read -r text_ms text_kib < <(measure "$build/bench/startup_bare_text")
read -r prog_ms prog_kib < <(measure "$build/bench/startup_quarelon")
printf '%-28s %10s %12s\n' "" "median ms" "peak KiB"
printf '%-28s %10s %12s\n' "bare Qt window" "$bare_ms" "$bare_kib"
printf '%-28s %10s %12s\n' "bare Qt window, one text" "$text_ms" "$text_kib"
printf '%-28s %10s %12s\n' "Quarelon main window" "$prog_ms" "$prog_kib"
ratio() {
    awk -v a="$prog_ms" -v b="$1" -v c="$prog_kib" -v d="$2" -v what="$3" \
        'BEGIN { printf "against the %s: time %.2f, memory %.2f (goal: at most 1.30)\n", what, a / b, c / d }'
}
ratio "$bare_ms" "$bare_kib" "bare window"
ratio "$text_ms" "$text_kib" "bare window with text"
