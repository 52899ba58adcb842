#!/usr/bin/env bash
# A build installed and uninstalled as its user would, into a prefix of
# its own that already holds share/:
#
#   install_round_trip.sh CMAKE BUILD
#
# The install puts each program in bin/, runnable, and its manual page in
# share/man/man1/, which man renders; the uninstall removes all that the
# install created, and only that: share/, which was there before, stays.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
mkdir "$prefix/share"

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
mapfile -t programs <"$build/programs.txt"
for program in "${programs[@]}"; do
    if [[ ! -x $prefix/bin/$program ]]; then
        echo "the install put no $program in bin/" >&2
        exit 1
    fi
    if ! MANWIDTH=80 man -l "$prefix/share/man/man1/$program.1.gz" | grep -q '^NAME'; then
        echo "the install put no manual page of $program in share/man/man1/ that man renders" >&2
        exit 1
    fi
done

"$cmake" -P "$build/uninstall.cmake" >/dev/null
left=$(find "$prefix" -mindepth 1)
if [[ $left != "$prefix/share" ]]; then
    echo "the uninstall left more than share/: ${left//$'\n'/ }" >&2
    exit 1
fi
echo "installed and uninstalled: ${programs[*]}"
