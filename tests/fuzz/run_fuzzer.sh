#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzzer for a bounded time from its seeds, in a scratch corpus folder (the
# seeds stay untouched), with a fixed seed so that a failure can be run again.
#   run_fuzzer.sh <fuzzer> <seed-folder> <seconds>
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
exec "$fuzzer" -seed=1 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="${TMPDIR:-/tmp}/$(basename "$fuzzer")-" "$corpus" "$seeds"
