#!/usr/bin/env bash
# Runs a Windows program under Wine in a fresh Wine prefix of its own, deleted afterwards:
# whatever the program reads or writes on drive C: (C:\ProgramData, where the plug-ins
# keep their data tree, included) belongs to this run only, never to the user's ~/.wine.
# It runs headless, on an Xvfb server of its own, where plug-in editors can open windows.
#
# The cross build uses it as CMAKE_CROSSCOMPILING_EMULATOR, so CTest runs the Windows
# test programs through it.
#
# Usage: scripts/run-under-wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail

if [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
    wineserver=/usr/lib/wine/wineserver
else
    wine=$(command -v wine64 || command -v wine)
    wineserver=$(command -v wineserver)
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvo-wine-XXXXXX")
export WINEPREFIX="$scratch/prefix"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: nothing here needs .NET or HTML, and Wine would offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb=
cleanup() {
    "$wineserver" -k >/dev/null 2>&1 || true
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients, so
# runs side by side never race for one (as xvfb-run -a can).
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
display=
read -r display <"$scratch/display" || true
if [ -z "$display" ]; then
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

# Making the prefix takes most of the time of a run. wineserver -w returns once every
# process that set it up has ended, so the program starts in a finished prefix.
if ! "$wine" wineboot --init >"$scratch/wineboot.log" 2>&1; then
    cat "$scratch/wineboot.log" >&2
    exit 1
fi
"$wineserver" -w

# Tells the test programs that C:\ProgramData is this throwaway prefix's.
export ORVO_DISPOSABLE_PROGRAMDATA=1

status=0
"$wine" "$@" || status=$?
exit "$status"
