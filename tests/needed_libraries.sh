#!/usr/bin/env bash
# A program needs no library but the C library at run time: no C++
# library (the programs use none of its run-time parts), no libm (the
# square root is an instruction, the arctangent the programs' own):
#
#   needed_libraries.sh READELF PROGRAM
#
# A build under the sanitizers, whose run-time libraries bring the others,
# is no such build: it passes.
set -euo pipefail
needed=$("$1" -d "$2" | awk '/NEEDED/ { print $NF }' | tr -d '[]')
if grep -q '^libasan' <<<"$needed"; then
    echo "built with the sanitizers: $(tr '\n' ' ' <<<"$needed")"
    exit 0
fi
extra=$(grep -v -x -e 'libc\.so\.6' -e 'libc\.so' <<<"$needed" || true)
if [[ -n $extra ]]; then
    echo "$2 needs more than the C library: ${extra//$'\n'/ }" >&2
    exit 1
fi
echo "$2 needs: ${needed//$'\n'/ }"
