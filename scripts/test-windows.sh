#!/usr/bin/env bash
# Builds the Windows deliverables with their test hosts (scripts/build-windows.sh) and runs
# the host tests under Wine: the VST3 bundle through JUCE's VST3 hosting, Orvo.dll through
# the independent VST 2.4 host. Each test program runs in a fresh, temporary Wine prefix
# (scripts/run-under-wine.sh), headless under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-windows.sh
cmake --build build-windows --parallel "$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build-windows --output-on-failure --parallel 2
