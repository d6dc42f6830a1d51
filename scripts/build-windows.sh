#!/usr/bin/env bash
# Builds the 64-bit Windows deliverables on Debian, Release, in build-windows/: the VST3
# bundle Orvo.vst3, the VST 2.4 plug-in Orvo.dll, the data tree, and the release archive
# build-windows/Orvo-1.0.2-win64.zip. Cross-compiled with MinGW-w64 (posix threads),
# linked statically so no MinGW DLL has to ship beside the plug-ins.
#
# The data generators run on this machine: they come from the native build in build/
# (configured here if need be, built only as far as the generators need), so a native
# build that scripts/test.sh made is reused.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh \
    mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev \
    googletest dpkg-dev zip \
    wine64 xvfb

# File times in the binaries and the archive follow the last commit, so that the same
# sources give the same archive.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH

jobs=$(nproc 2>/dev/null || echo 2)

# Configuring the native build also records where it puts the generators.
if [ -f build/CMakeCache.txt ]; then
    cmake build >/dev/null
else
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi

scripts/build-windows-image-libraries.sh build-windows/image-libraries

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DORVO_HOST_BUILD_DIR="$PWD/build"
cmake --build build-windows --parallel "$jobs" --target orvo_windows_release
