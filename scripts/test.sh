#!/usr/bin/env bash
# Installs the build dependencies, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

# A FAT image mounted through FUSE gives the preset tests a folder that ignores letter case.
scripts/install-dependencies.sh fusefat dosfstools
scripts/configure.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
