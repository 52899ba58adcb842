#!/usr/bin/env bash
# A build installed and uninstalled as its users and packagers do:
#
#   install_round_trip.sh CMAKE BUILD
#
# The install puts each program in bin/, runnable, and its manual page in
# share/man/man1/, which man renders.  The uninstall undoes the last
# install, DESTDIR included, or the last into the place that it is told:
# it removes what that install wrote, where it wrote it, and the
# directories that it created, and nothing else, not a file that it did
# not write nor one that has changed since; so that two installs into two
# prefixes, or into one prefix and a DESTDIR staging folder beside it, can
# each be undone.
set -euo pipefail
cmake=$1
build=$2
mapfile -t programs <"$build/programs.txt"
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}
install_into() { "$cmake" --install "$build" --prefix "$1" >/dev/null; }
uninstall() { "$cmake" "$@" -P "$build/uninstall.cmake" >/dev/null; }
# What a folder holds, a path a line, relative to it.
holds() { (cd "$1" && find . -mindepth 1 | sort); }

# One prefix, whose share/ was there before.
prefix=$top/prefix
mkdir -p "$prefix/share"
install_into "$prefix"
for program in "${programs[@]}"; do
    [[ -x $prefix/bin/$program ]] || fail "the install put no $program in bin/"
    MANWIDTH=80 man -l "$prefix/share/man/man1/$program.1.gz" | grep -q '^NAME' ||
        fail "the install put no manual page of $program in share/man/man1/ that man renders"
done
installed=$(holds "$prefix")

# The same prefix again, staged under DESTDIR: the next uninstall undoes
# the staged one, and leaves the real one as it was.
stage=$top/stage
mkdir "$stage"
DESTDIR=$stage install_into "$prefix"
[[ $(holds "$stage$prefix") == "$installed" ]] || fail "the staged install differs from the real one"
uninstall
[[ -z $(holds "$stage") ]] || fail "the uninstall left in the staging folder: $(holds "$stage")"
[[ $(holds "$prefix") == "$installed" ]] || fail "the uninstall of the staged install touched the real one"

# Staged again, and undone by DESTDIR; then the real one, by its prefix.
DESTDIR=$stage install_into "$prefix"
DESTDIR=$stage uninstall
[[ -z $(holds "$stage") ]] || fail "DESTDIR's uninstall left: $(holds "$stage")"
[[ $(holds "$prefix") == "$installed" ]] || fail "DESTDIR's uninstall touched the real install"
uninstall "-DPREFIX=$prefix"
[[ $(holds "$prefix") == "./share" ]] || fail "the uninstall left more than share/: $(holds "$prefix")"

# Two prefixes, each undone on its own.
other=$top/other
install_into "$prefix"
install_into "$other"
uninstall "-DPREFIX=$prefix"
[[ $(holds "$prefix") == "./share" ]] || fail "the first prefix's uninstall left: $(holds "$prefix")"
[[ $(holds "$other") == "$installed" ]] || fail "the first prefix's uninstall touched the second"
uninstall
[[ ! -e $other ]] || fail "the second prefix's uninstall left: $(holds "$other")"

# A file changed since the install, and one of another origin, stay, and
# so do the directories that hold them.
install_into "$prefix"
changed=$prefix/bin/${programs[0]}
echo >>"$changed"
echo "not ours" >"$prefix/bin/notes.txt"
uninstall
[[ $(holds "$prefix") == $'./bin\n./bin/'"${programs[0]}"$'\n./bin/notes.txt\n./share' ]] ||
    fail "the uninstall removed a file that it did not write or one that has changed, or left more: $(holds "$prefix")"
echo "installed and uninstalled, staged, twice and changed: ${programs[*]}"
