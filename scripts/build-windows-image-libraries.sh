#!/usr/bin/env bash
# Builds libpng and libjpeg for 64-bit Windows as static libraries, from Debian's own
# source packages, into FOLDER/prefix (headers in include/, libraries in lib/).
#
# Debian's JUCE leaves out the copies of both libraries that JUCE bundles and includes
# <png.h> and <jpeglib.h> instead; Debian ships those libraries only for Linux. zlib for
# the cross target comes from Debian's libz-mingw-w64-dev.
#
# Usage: scripts/build-windows-image-libraries.sh FOLDER
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:?usage: $0 FOLDER}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
prefix="$folder/prefix"
toolchain="$root/cmake/toolchains/mingw-w64-x86_64.cmake"
zlib="/usr/x86_64-w64-mingw32/lib/libz.a"
stamp="$prefix/image-libraries.stamp"

if [ -f "$stamp" ] && [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/lib/libjpeg.a" ]; then
    exit 0
fi

run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

has_source_lines() {
    grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}

existing_files() {
    local file
    for file in "$@"; do
        if [ -f "$file" ]; then printf '%s\n' "$file"; fi
    done
}

# apt-get source needs deb-src entries. Where the machine has none, they are added for the
# Debian archives it already uses for binary packages (the same mirrors and suites).
add_source_lines() {
    local stanzas lines
    stanzas=$(existing_files /etc/apt/sources.list.d/*.sources | xargs -r cat | awk '
        function flush() {
            if (stanza != "" && isDeb && isDebian) printf "%s\n", stanza
            stanza = ""; isDeb = 0; isDebian = 0
        }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ { isDeb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/); stanza = stanza "Types: deb-src\n"; next }
        /^URIs:/ { isDebian = ($0 ~ /debian/) }
        { stanza = stanza $0 "\n" }
        END { flush() }')
    lines=$(existing_files /etc/apt/sources.list /etc/apt/sources.list.d/*.list | xargs -r cat |
        sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p')

    if [ -n "$stanzas" ]; then
        printf '%s\n' "$stanzas" | run_as_root tee /etc/apt/sources.list.d/orvo-deb-src.sources >/dev/null
    fi
    if [ -n "$lines" ]; then
        printf '%s\n' "$lines" | run_as_root tee /etc/apt/sources.list.d/orvo-deb-src.list >/dev/null
    fi
    if [ -z "$stanzas$lines" ]; then
        echo "No Debian archive found in the apt sources to take source packages from" >&2
        exit 1
    fi
    run_as_root apt-get update -qq
}

# Unpacks the newest version of a source package that the archive can deliver: a mirror
# may list a version in its index before the files themselves arrive.
fetch_source() {
    local package=$1 into=$2 version
    rm -rf "$into"
    mkdir -p "$into"
    for version in $(apt-cache madison "$package" | awk -F'|' '$3 ~ /Sources/ { gsub(/ /, "", $2); print $2 }'); do
        if (cd "$into" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
            find "$into" -mindepth 1 -maxdepth 1 -type d
            return 0
        fi
        echo "$package $version could not be fetched; trying an older version" >&2
        rm -rf "${into:?}"/*
    done
    echo "No source of $package could be fetched" >&2
    return 1
}

configure_and_install() {
    local source=$1 build=$2
    mkdir -p "$(dirname "$build")"
    shift 2
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_C_COMPILER_LAUNCHER="$(command -v ccache || true)" \
        "$@" >"$build.log" 2>&1 || { cat "$build.log" >&2; return 1; }
    cmake --build "$build" --target install >>"$build.log" 2>&1 || { cat "$build.log" >&2; return 1; }
}

if ! has_source_lines; then
    add_source_lines
elif [ -z "$(apt-cache madison libpng1.6 | awk -F'|' '$3 ~ /Sources/')" ]; then
    run_as_root apt-get update -qq
fi

rm -rf "$prefix"
png=$(fetch_source libpng1.6 "$folder/src/png")
jpeg=$(fetch_source libjpeg-turbo "$folder/src/jpeg")

configure_and_install "$png" "$folder/build/png" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=ON \
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include -DZLIB_LIBRARY="$zlib"

# The SIMD code needs nasm and buys nothing for the few images the editor decodes.
configure_and_install "$jpeg" "$folder/build/jpeg" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF

# JUCE's loader includes jpeglib.h with JPEG_INTERNALS set, which pulls in jpegint.h;
# the library's own install leaves that header out, Debian's package installs it too.
cp "$jpeg/jpegint.h" "$prefix/include/"

# jconfig.h declares "boolean" only when Windows' rpcndr.h has not declared it before. JUCE
# includes jpeglib.h inside a namespace of its own, after windows.h, and needs the name in
# that namespace, so the declaration is made unconditional (the same type, so harmless
# wherever rpcndr.h's stands beside it).
sed -i '/^#ifndef __RPCNDR_H__/{N;N;s/^#ifndef __RPCNDR_H__[^\n]*\n\(typedef unsigned char boolean;\)\n#endif/\1/}' \
    "$prefix/include/jconfig.h"
grep -q '^typedef unsigned char boolean;' "$prefix/include/jconfig.h"

printf '%s\n%s\n' "$(basename "$png")" "$(basename "$jpeg")" >"$stamp"
