#!/usr/bin/env bash
# Fuzzes the pair reader for a set time, from the seed corpus and with the
# dictionary here, after `cmake --workflow --preset fuzz`:
#
#   fuzz/run.sh [SECONDS]     (default 60)
#
# New inputs that reach new code go to a temporary folder, which is
# removed at the end: the seed corpus is left as it is.  A finding stops
# the run, fails it, and leaves its input (crash-*, leak-*, timeout-*) in
# the current folder.
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
fuzzer=$fuzz/../build/fuzz/fuzz/int_pair_fuzz
if [[ ! -x $fuzzer ]]; then
    echo "fuzz/run.sh: $fuzzer not found; build it first: cmake --workflow --preset fuzz" >&2
    exit 1
fi
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$fuzzer" -max_total_time="${1:-60}" -max_len=64 -timeout=10 -dict="$fuzz/int_pair.dict" \
    -print_final_stats=1 "$corpus" "$fuzz/corpus"
