#!/usr/bin/env bash
# Installs the build dependencies, builds Release and installs the plug-ins where hosts
# look for them (~/.vst3) and the data tree under the XDG data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/configure.sh
cmake --install build
