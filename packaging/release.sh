#!/usr/bin/env bash
# Builds every download into dist/, with SHA256SUMS over them:
#
#   packaging/release.sh
#
# the .debs for amd64, arm64, armhf and i386; the .rpms for x86_64 and
# aarch64; the static tarballs for x86_64 and aarch64; the win64 zip; the
# web site as a zip; and the source, as the commit's tree holds it.  Each is built from scratch in build/dist/PRESET,
# all of them at once, sharing the machine's processors, and the files are
# the same, byte for byte, on every run with the same SOURCE_DATE_EPOCH (by
# default the time of the last commit).  Needs what .ci/run installs.
set -euo pipefail
cd "$(dirname "$0")/.."

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# Each download: the configure preset that builds it, and what it is.
downloads=(
    "release:the .deb for amd64"
    "aarch64:the .deb for arm64"
    "armhf:the .deb for armhf"
    "i686:the .deb for i386"
    "rpm:the .rpm for x86_64"
    "rpm-aarch64:the .rpm for aarch64"
    "portable:the static tarball for x86_64"
    "portable-aarch64:the static tarball for aarch64"
    "windows-x64:the win64 zip"
    "web:the web site as a zip"
)

# The builds run at once, and each takes its share of the processors (at
# least one job), instead of as many jobs as there are processors.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$((($(nproc) + ${#downloads[@]} - 1) / ${#downloads[@]}))}

builds=build/dist
rm -rf "$builds" dist
mkdir -p "$builds" dist

# Configures, builds and packages one preset in build/dist/PRESET, its
# output in build/dist/PRESET.log; the package lands in dist/.
package() {
    local preset=$1 dir=$builds/$1
    cmake --preset "$preset" -B "$dir" -DCPACK_OUTPUT_FILE_PREFIX="$PWD/dist"
    cmake --build "$dir"
    (cd "$dir" && cpack)
}

declare -A jobs
for download in "${downloads[@]}"; do
    preset=${download%%:*}
    echo "building ${download#*:} (preset $preset)"
    package "$preset" >"$builds/$preset.log" 2>&1 &
    jobs[$preset]=$!
done
failed=0
for download in "${downloads[@]}"; do
    preset=${download%%:*}
    if wait "${jobs[$preset]}"; then
        echo "built ${download#*:}"
    else
        echo "FAILED: ${download#*:}; the end of $builds/$preset.log:" >&2
        tail -n 30 "$builds/$preset.log" >&2
        failed=1
    fi
done
((failed == 0)) || exit 1

# The source, from the commit's tree (the tag's, for a release), for
# distributions and source-based package managers: git archive, whose
# files carry the commit's time, compressed without a name or a time.
name=$(sed -n 's/^project(\([a-z-]*\)$/\1/p' CMakeLists.txt)
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
git archive --format=tar --prefix="$name-$version/" HEAD | gzip -9n >"dist/$name-$version.tar.gz"
echo "built the source tarball"

(cd dist && sha256sum -- * >SHA256SUMS)
echo "dist/:"
(cd dist && ls -l --time-style=+ -- *)
