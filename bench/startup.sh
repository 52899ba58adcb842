#!/usr/bin/env bash
# Start-up cost: the instructions each program executes for one ordinary
# run, counted by callgrind, beside those of an empty C program linked the
# same way (dynamically for a release build, statically for the portable
# one) by the system compiler.  Instruction counts repeat from run to run
# on a busy machine, unlike seconds; they move with the environment and
# the length of the program's path, which start-up reads, so every program
# runs with no environment (env -i) from a path of one length.  The goals,
# which the last column shows, are instructions beyond the empty program's:
# at most 50,000 for the dynamically linked release build (30,000 for
# trigform, which needs no libm, whose loading alone costs 21,000), and at
# most 30,000 for the statically linked portable one.  This script reports
# and asserts nothing.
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
cc -O2 -o "$work/empty-dynamic" "$work/empty.c"
cc -O2 -static -o "$work/empty-static" "$work/empty.c"

# Each program runs as $work/run/p, so that every path is as long.
mkdir "$work/run"
run_as_p() {
    cp "$1" "$work/run/p"
}

# instructions PROGRAM INPUT
instructions() {
    run_as_p "$1"
    env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$work/run/p" <<<"$2" \
        2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}

# peak_kib PROGRAM INPUT: the largest resident set, in KiB
peak_kib() {
    run_as_p "$1"
    env -i /usr/bin/time -f %M -o "$work/peak" "$work/run/p" <<<"$2" >/dev/null
    cat "$work/peak"
}

declare -A empty=([dynamic]=$(instructions "$work/empty-dynamic" "")
                  [static]=$(instructions "$work/empty-static" ""))

# linking BUILD: how a build's programs are linked.
linking() {
    if [[ $1 == portable* ]]; then echo static; else echo dynamic; fi
}

# goal PROGRAM BUILD: the instructions beyond the empty program's that the
# program should stay within.
goal() {
    if [[ $(linking "$2") == static ]]; then
        echo 30000
    elif [[ $1 == trigform ]]; then
        echo 30000
    else
        echo 50000
    fi
}

printf '| %-13s | %-10s | %-10s | %12s | %7s | %9s | %6s |\n' \
    program build input instructions extra "peak KiB" goal
printf '|%s|%s|%s|%s|%s|%s|%s|\n' \
    --------------- ------------ ------------ -------------- --------- ----------- --------
row() {
    local name=$1 build=$2 path=$3 input=$4 count baseline
    count=$(instructions "$path" "$input")
    baseline=${empty[$(linking "$build")]}
    printf '| %-13s | %-10s | %-10s | %12s | %7s | %9s | %6s |\n' "$name" "$build" "\"$input\"" \
        "$count" "$((count - baseline))" "$(peak_kib "$path" "$input")" "$(goal "$name" "$build")"
}
printf '| %-13s | %-10s | %-10s | %12s | %7s | %9s | %6s |\n' "empty C" dynamic '""' "${empty[dynamic]}" "" "" ""
printf '| %-13s | %-10s | %-10s | %12s | %7s | %9s | %6s |\n' "empty C" static '""' "${empty[static]}" "" "" ""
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
