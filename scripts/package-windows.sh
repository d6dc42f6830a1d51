#!/usr/bin/env bash
# Packs the Windows release archive: the VST3 bundle, the VST 2.4 DLL and the app-data tree,
# laid out as they go on a Windows machine (see the INSTALL.txt inside). The plug-ins are
# stripped of their symbols. File times (SOURCE_DATE_EPOCH, else the last commit's time),
# modes and order are fixed and zip adds no extra fields, so the same build gives the same
# archive byte for byte. The cross build runs it as the target orvo_windows_release.
#
# Usage: scripts/package-windows.sh ZIP VST3_BUNDLE VST2_DLL APPDATA_STAGE INSTALL_TEXT VERSION STRIP
set -euo pipefail

if [ $# -ne 7 ]; then
    sed -n 's/^# Usage: //p' "$0" >&2
    exit 2
fi
zip=$(realpath -m "$1")
bundle=$2 dll=$3 appdata=$4 text=$5 version=$6 strip=$7
source_dir=$(cd "$(dirname "$0")/.." && pwd)

name=$(basename "$zip" .zip)
stage="$(dirname "$zip")/package"
root="$stage/$name"
rm -rf "$stage"
mkdir -p "$root/VST3" "$root/VST2" "$root/ProgramData/Brennholt/Orvo"

cp -R "$bundle" "$root/VST3/"
cp "$dll" "$root/VST2/"
cp -R "$appdata/." "$root/ProgramData/Brennholt/Orvo/"
sed -e "s/@ORVO_VERSION@/$version/" -e 's/$/\r/' "$text" >"$root/INSTALL.txt"

# strip stamps the PE header with the current time unless SOURCE_DATE_EPOCH says otherwise.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || date +%s)}
epoch=$SOURCE_DATE_EPOCH
"$strip" --strip-unneeded "$root/VST2/$(basename "$dll")"
find "$root/VST3" -type f -name '*.vst3' -exec "$strip" --strip-unneeded {} +

find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
find "$root" -exec touch -h -d "@$epoch" {} +

rm -f "$zip"
(cd "$stage" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q -@ "$zip")
echo "Packed $zip"
