#!/usr/bin/env bash
# Checks the downloads that packaging/release.sh built, as their users'
# systems would take them:
#
#   packaging/check.sh DIST [UNPACKED]
#
# lintian and rpmlint on the packages, each package's dependencies, and
# what each holds: the programs, the manual pages and the licence where
# its platform keeps them, statically linked programs in the tarballs,
# Windows' own DLLs alone and plain-ASCII manuals in the zip, the web
# page's files in its zip, the source tree alone in the source tarball.  Each is unpacked into UNPACKED (a temporary
# folder, removed at the end, unless given) as its user would, without
# installing it: UNPACKED/deb-amd64, deb-arm64, rpm-x86_64, rpm-aarch64,
# tarball-x86_64, tarball-aarch64, windows, web and source, each holding
# the package's files.  Needs what .ci/run installs; run as root, lintian runs
# as the user nobody, as it asks to be run.
set -euo pipefail
if (($# < 1 || $# > 2)); then
    echo "usage: packaging/check.sh DIST [UNPACKED]" >&2
    exit 2
fi
dist=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t programs <"$root/programs.txt"
# Where lintian reads copies of the packages from, as root: a folder that
# the user nobody can enter (the checkout's may be private).
readable=$(mktemp -d)
if (($# == 2)); then
    unpacked=$2
    mkdir -p "$unpacked"
    trap 'rm -rf "$readable"' EXIT
else
    unpacked=$(mktemp -d)
    trap 'rm -rf "$readable" "$unpacked"' EXIT
fi
unpacked=$(cd "$unpacked" && pwd)

fail() {
    echo "packaging/check.sh: $*" >&2
    exit 1
}

# `unpack ARCHIVE NAME`: into UNPACKED/NAME, as its user would, without
# installing it.
unpack() {
    local into=$unpacked/$2
    rm -rf "$into"
    mkdir -p "$into"
    case $1 in
        *.deb) dpkg-deb -x "$1" "$into" ;;
        *.rpm) rpm2cpio "$1" | (cd "$into" && cpio --quiet -idm) ;;
        *.tar.gz) tar -xzf "$1" -C "$into" ;;
        *.zip) (cd "$into" && cmake -E tar xf "$1") ;;
    esac
}

debs=("$dist"/*.deb)
rpms=("$dist"/*.rpm)

echo "--- lintian"
# As root, as the user nobody, as lintian asks to be run.
if ((EUID == 0)); then
    cp "${debs[@]}" "$readable"
    chmod -R a+rX "$readable"
    (cd "$readable" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
        lintian -I --pedantic --fail-on "error,warning" ./*.deb)
else
    lintian -I --pedantic --fail-on "error,warning" "${debs[@]}"
fi | tee "$unpacked/lintian.txt"
if grep ': hardening-' "$unpacked/lintian.txt"; then
    fail "lintian: the programs are not hardened"
fi
for deb in "${debs[@]}"; do
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "$(basename "$deb"): Depends: $depends"
    [[ $depends =~ ^libc6\ \(\>=\ 2\.[0-9]+\)$ ]] || fail "$(basename "$deb") should depend on libc6 alone, at a version"
done
# The amd64 package would install here (its dependencies are met).
# Nothing is installed: the machine is left as it was.
apt-get install --simulate --no-install-recommends "$(ls "$dist"/*_amd64.deb)" >/dev/null

echo "--- rpmlint"
rpmlint -c "$root/packaging/rpmlint.toml" "${rpms[@]}" | tee "$unpacked/rpmlint.txt"
grep -q ' 0 errors, 0 warnings' "$unpacked/rpmlint.txt" || fail "rpmlint found errors or warnings"
for rpm in "${rpms[@]}"; do
    test "$(rpm -qp --licensefiles "$rpm")" = /usr/share/licenses/dizidarodaz-tools/LICENSE ||
        fail "$(basename "$rpm") does not mark its licence"
    for program in "${programs[@]}"; do
        rpm -qpl "$rpm" | grep -qx "/usr/share/man/man1/$program.1.gz" ||
            fail "$(basename "$rpm") lacks $program's manual page"
    done
done

echo "--- what the packages hold"
unpack "$dist"/*_amd64.deb deb-amd64
unpack "$dist"/*_arm64.deb deb-arm64
unpack "$dist"/*.x86_64.rpm rpm-x86_64
unpack "$dist"/*.aarch64.rpm rpm-aarch64
for program in "${programs[@]}"; do
    # No maths library: the square root is an instruction, the arctangent
    # the programs' own.
    needed=$(readelf -d "$unpacked/deb-amd64/usr/bin/$program" | awk '/NEEDED/ { print $NF }')
    [[ $needed == "[libc.so.6]" ]] || fail "$program needs more than libc.so.6: ${needed//$'\n'/ }"
    MANWIDTH=80 man -l "$unpacked/deb-amd64/usr/share/man/man1/$program.1.gz" | grep -q "^NAME" ||
        fail "$program's manual page does not render"
done
for arch in x86_64 aarch64; do
    unpack "$dist"/*-Linux-$arch.tar.gz "tarball-$arch"
    top=$(echo "$unpacked/tarball-$arch"/*)
    test -f "$top/LICENSE" || fail "the $arch tarball lacks the licence"
    for program in "${programs[@]}"; do
        test -f "$top/share/man/man1/$program.1.gz" || fail "the $arch tarball lacks $program's manual page"
        if readelf -d "$top/bin/$program" | grep NEEDED; then
            fail "$program in the $arch tarball is linked dynamically"
        fi
    done
done
unpack "$dist"/*-win64.zip windows
top=$(echo "$unpacked"/windows/*)
test -f "$top/LICENSE.txt" || fail "the zip lacks LICENSE.txt"
# README.txt with CR LF line ends throughout, as Notepad expects, and each
# heading's underline as long as the heading.
test "$(grep -c $'\r$' "$top/README.txt")" = "$(wc -l <"$top/README.txt")" ||
    fail "the zip's README.txt does not end every line with CR LF"
underlines() {
    tr -d '\r' <"$1" | awk 'previous != "" && /^(=+|-+)$/ && length($0) != length(previous) {
        print "\"" previous "\" is underlined with " length($0) " characters"; bad = 1 }
        { previous = $0 } END { exit bad }'
}
underlines "$top/README.txt" || fail "the zip's README.txt has an underline of another length than its heading"
for program in "${programs[@]}"; do
    # The manual as plain ASCII, which Notepad and `type` show right.
    if LC_ALL=C grep -q '[^[:print:][:space:]]' "$top/$program.txt"; then
        fail "$program.txt is not plain ASCII"
    fi
    dlls=$(x86_64-w64-mingw32-objdump -p "$top/$program.exe" | awk '/DLL Name:/ { print $3 }')
    [[ $(sort <<<"$dlls" | tr '\n' ' ') == "KERNEL32.dll msvcrt.dll " ]] ||
        fail "$program.exe needs more than the system DLLs: ${dlls//$'\n'/ }"
done
unpack "$dist"/*-web.zip web
top=$(echo "$unpacked"/web/*)
for file in dizidarodaz-tools.html README.txt LICENSE Caddyfile site/index.html site/service-worker.js; do
    test -f "$top/$file" || fail "the web zip lacks $file"
done
underlines "$top/README.txt" || fail "the web zip's README.txt has an underline of another length than its heading"
# The files that the site's page names, each with its compressed copies.
for file in index.html service-worker.js $(grep -o -E '[a-z]+\.[0-9a-f]{10}\.[a-z]+' "$top/site/index.html" | sort -u); do
    for copy in "$file" "$file.br" "$file.gz"; do
        test -f "$top/site/$copy" || fail "the web zip's site lacks $copy"
    done
done
grep -q 'id="programs"' "$top/dizidarodaz-tools.html" || fail "the single file lacks its programs"
for program in "${programs[@]}"; do
    for page in dizidarodaz-tools.html site/index.html; do
        grep -q "data-program=\"$program\"" "$top/$page" || fail "$page lacks $program's pane"
    done
done
for tarball in "$dist"/*.tar.gz; do
    [[ $tarball == *-Linux-* ]] || unpack "$tarball" source
done
top=$(echo "$unpacked"/source/*)
for file in LICENSE README.md CMakeLists.txt CMakePresets.json programs.txt; do
    test -f "$top/$file" || fail "the source tarball lacks $file"
done
if [[ -e $top/build || -e $top/dist || -e $top/.git ]]; then
    fail "the source tarball holds a build, the downloads or git's files"
fi
echo "the packages are as their systems expect"
