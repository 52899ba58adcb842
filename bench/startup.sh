#!/usr/bin/env bash
# Start-up cost: the instructions each program executes for one ordinary
# run, counted by callgrind, against those of an empty C program linked
# dynamically by the system compiler.  Instruction counts repeat from run to
# run on a busy machine, unlike seconds, but move with the environment (its
# size, and the length of the program's path, which start-up reads): only
# ratios measured in one run compare.  The goals, which the last column
# shows: at most 1.35 for the dynamically linked release build (1.20 for
# trigform, which needs no libm), at most 0.55 for the statically linked
# portable one, which skips the dynamic loader.  This script reports and
# asserts nothing.
#
# usage: bench/startup.sh [BINDIR...]
#        (default: build/release/bin build/portable/bin)
# needs: valgrind, gcc (cc) and GNU time (/usr/bin/time)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if (($# == 0)); then
    set -- "$root/build/release/bin" "$root/build/portable/bin"
fi
# The programs, as the build lists them beside bin/.
programs_of() { cat "$1/../programs.txt"; }

for bindir in "$@"; do
    if [[ ! -f $bindir/../programs.txt ]]; then
        echo "startup.sh: $bindir is not the bin/ of a build; build it first:" \
            "cmake --workflow --preset release (or portable)" >&2
        exit 1
    fi
    for program in $(programs_of "$bindir"); do
        if [[ ! -x $bindir/$program ]]; then
            echo "startup.sh: $bindir/$program not found; build it first:" \
                "cmake --workflow --preset release (or portable)" >&2
            exit 1
        fi
    done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'int main(void) { return 0; }\n' >"$work/empty.c"
cc -O2 -o "$work/empty" "$work/empty.c"

# instructions PROGRAM INPUT
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <<<"$2" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

# peak_kib PROGRAM INPUT: the largest resident set, in KiB
peak_kib() {
    /usr/bin/time -f %M -o "$work/peak" "$1" <<<"$2" >/dev/null
    cat "$work/peak"
}

baseline=$(instructions "$work/empty" "")

# goal PROGRAM BUILD: the ratio that the program should stay within
goal() {
    case $2 in
        release) if [[ $1 == trigform ]]; then echo 1.20; else echo 1.35; fi ;;
        portable) echo 0.55 ;;
    esac
}

printf '| %-13s | %-10s | %-10s | %12s | %5s | %9s | %5s |\n' \
    program build input instructions ratio "peak KiB" goal
printf '|%s|%s|%s|%s|%s|%s|%s|\n' \
    --------------- ------------ ------------ -------------- ------- ----------- -------
row() {
    local name=$1 build=$2 path=$3 input=$4 count
    count=$(instructions "$path" "$input")
    printf '| %-13s | %-10s | %-10s | %12s | %5s | %9s | %5s |\n' "$name" "$build" "\"$input\"" \
        "$count" "$(awk -v n="$count" -v d="$baseline" 'BEGIN { printf "%.3f", n / d }')" \
        "$(peak_kib "$path" "$input")" "$(goal "$name" "$build")"
}
row "empty C" "" "$work/empty" ""
# One input for all: each program reads the pairs it asks for (cmodulus and
# trigform 3 + 4i, dizidarodaz the centre 3 4 and the vertex 10 0) and
# leaves the rest.
input="3 4 10 0"
for bindir in "$@"; do
    build=$(basename "$(dirname "$bindir")")
    for program in $(programs_of "$bindir"); do
        row "$program" "$build" "$bindir/$program" "$input"
    done
done
